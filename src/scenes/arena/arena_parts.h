// The pieces that an arena scene is put together from, and what they share.
#pragma once

#include "fight/booster_page.h"
#include "scenes/kit/kit.h"

#include <array>

namespace ib {

class Leveltarget;
class UIcontrol;
class Versuspage;

/// The order of an arena's canvases.
enum ArenaCanvas { kPageCanvas = 10, kFightPopupCanvas = 20, kResultCanvas = 30, kOfferCanvas = 40 };

/// The player is on the left and cyan, the opponent on the right and red.
struct Corner {
    float sign; ///< Of its x coordinates.
    Color color;
    Align outward; ///< For text that starts at this side's edge.
    Align inward;
};
inline const Corner kPlayerCorner{-1, theme::Cyan, Align::Left, Align::Right};
inline const Corner kOpponentCorner{1, theme::Red, Align::Right, Align::Left};

/// How a power looks wherever it appears: on its meter, its button and its booster.
struct PowerLook {
    const char* icon;
    Color color;
    const char* name;             ///< A key of the text table.
    const char* effect = nullptr; ///< Likewise, for one that is sold as a booster.
};
inline const PowerLook kPowerPunchLook{"power", rgb(0xff8a3c), "power punch", "power punch effect"};
inline const PowerLook kShieldLook{"shield", theme::Cyan, "shield", "shield effect"};
inline const PowerLook kHealthKitLook{"health", theme::Green, "health kit", "health kit effect"};
inline const PowerLook kSpecialMoveLook{"special", theme::Violet, "special move"};
/// In the order of Powerupadd::kFlags.
inline const std::array kBoosterLooks{kPowerPunchLook, kShieldLook, kHealthKitLook};

/// The same handler, with the menus' click.
Handler withClick(Handler handler);
/// A framed flag; the picture comes later.
Image& addFlag(Object& parent, Vec2 at, float height);
/// A hidden popup with a large icon and a few words; `title` and `words` are keys.
Object& addQuestion(Object& canvas, const char* name, const char* title, const char* words, const char* icon,
                    Color color);
/// The place of one of its answers: `side` is -1, 0 or 1.
kit::ButtonOptions answer(float side, kit::Look look, std::string icon = {});

// versus_view.cpp, booster_view.cpp

/// `inGame` is what replaces the page once the fight starts.
Versuspage& buildVersusPage(Leveltarget& match, Object& inGame, int arena);
Object& buildBoosterPage(Object& canvas, Versuspage& versus);

// The HUD's parts (fight_hud.h puts them together)

void addBanners(Object& canvas, UIcontrol& hud);
void addFightPopups(Object& canvas, UIcontrol& hud);
Object& addRulesPopup(Object& canvas);
/// `fightView` makes way while the result shows.
void addResultScreen(Object& parent, UIcontrol& hud, Object& fightView);

} // namespace ib
