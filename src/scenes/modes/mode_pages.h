// The menu scene's pages for tournaments, daily play and the duel war, and what they share.
#pragma once

#include "scenes/menu/menu_scene.h"

namespace ib {

class Selectplayerforduelwar;

void addModePages(MenuScene& scene);

// One file each.

void addChampionshipPage(MenuScene& scene);
void addTournamentPage(MenuScene& scene);
void addDailyCoins(MenuScene& scene);
void addDailyChallengePage(MenuScene& scene);
void addDuelWarPage(MenuScene& scene);
void addFightZone(MenuScene& scene);
void addDuelPreview();

struct TournamentLook {
    const char* key;
    Color color;
};
TournamentLook lookOfTournament(int tournament);
/// Its three matches, and the level of the other half's finalist.
std::vector<int> levelsOfTournament(int tournament);
/// What its final pays.
int prizeOfTournament(int tournament);

/// The player's gold, always up to date, at the right end of a header.
Text& addGoldChip(const kit::Header& header);
Text& addDiamondChip(const kit::Header& header);
/// A coin and a number, centred together on `at` whatever the number's length.
Text& addAmount(Object& parent, std::string name, Vec2 at, float fontSize, std::string_view icon = "coin");

/// Neither of the menu camera's masks sees it.
inline constexpr LayerMask kSideStageLayer = 1 << 11;

/// A 3D view that takes the place of the menu's while its camera is shown. It starts hidden.
struct SideStage {
    Camera& camera;
    /// Shown and hidden with the camera.
    Object& set;
};
/// `scenery` fills the set when it is first seen.
SideStage addSideStage(const std::string& name, Blueprint scenery);

} // namespace ib
