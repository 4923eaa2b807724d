/*
 * Fills the menu scene with the game mode pages by calling each page's builder in turn, and holds
 * the helpers those builders share. Some turn a tournament's number into its look, levels and
 * prize; others build the number displays for headers and panels. addSideStage makes a hidden
 * camera with a set of its own, and SideCamera fills that set once, then shows and hides it along
 * with the camera.
 */
#include "scenes/modes/mode_pages.h"

#include "menus/level_map.h"
#include "menus/level_select.h"
#include "modes/tournament_run.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "scenes/camera_fit.h"
#include "shell/wallet.h"

#include <numeric>

namespace ib {
namespace {

class SideCamera : public Component {
public:
    SideCamera(Object& set, Blueprint scenery) : set_(set), scenery_(std::move(scenery)) {}

private:
    // The scenery is spawned inside the set and must contain a Lighting, which this camera then
    // uses.
    void created() override {
        object().get<Camera>()->lighting = world().spawn("Scenery", scenery_, set_).get<Lighting>();
    }
    void shown() override { set_->show(); }
    // The set may already be gone when the camera is hidden, so the reference is tested first.
    void hidden() override {
        if (set_) set_->hide();
    }

    Ref<Object> set_;
    Blueprint scenery_;
};

} // namespace

void addModePages(MenuScene& scene) {
    addChampionshipPage(scene);
    addTournamentPage(scene);
    addDailyChallengePage(scene);
    addDuelWarPage(scene);
    addFightZone(scene);
    addDuelPreview();
    addDailyCoins(scene);
}

TournamentLook lookOfTournament(int tournament) {
    const std::array<TournamentLook, kTournamentCount> looks{{{"robotic cup", theme::Green},
                                                              {"challenger cup", theme::Cyan},
                                                              {"grand bot", theme::Red},
                                                              {"smackdown", theme::Violet},
                                                              {"world title", theme::Amber}}};
    return looks.at(tournament);
}

std::vector<int> levelsOfTournament(int tournament) {
    // In the level data they follow the campaign's.
    std::vector<int> levels(Checktournament::kMatches + 1);
    // Each tournament takes four consecutive levels: number 0 gets the campaign's count plus 1 to
    // 4, number 1 plus 5 to 8.
    std::iota(levels.begin(), levels.end(), Levelshandler::kCampaignLevels + 1 + tournament * int(levels.size()));
    return levels;
}

int prizeOfTournament(int tournament) {
    // The final is the third entry; the last one is the other finalist's level, not a match.
    return Selectlevel::prizeOf(levelsOfTournament(tournament)[Checktournament::kMatches - 1]);
}

Text& addGoldChip(const kit::Header& header) {
    return live(kit::chip(header.right, "Gold", "coin", {-84, 0}),
                [] { return std::to_string(storeManager::getGold()); });
}

Text& addDiamondChip(const kit::Header& header) {
    return kit::chip(header.right, "Diamonds", "diamond", {-244, 0}, 128);
}

Text& addAmount(Object& parent, std::string name, Vec2 at, float fontSize, std::string_view icon) {
    // At font size 24 the icon is 26.4 wide and the gap 6, so the text moves right by half of 32.4
    // to centre the pair.
    const float iconSize = fontSize * 1.1f, lead = iconSize + fontSize / 4;
    Text& amount = kit::text(parent, std::move(name), "0",
                             {.at = at + Vec2{lead / 2, 0},
                              .size = {fontSize * 6, 0},
                              .style = theme::Number,
                              .color = theme::Amber,
                              .fontSize = fontSize});
    Object& coin = kit::icon(amount.object(), icon, {}, iconSize).object();
    // Repeated while shown, because the number's left edge moves with its length.
    coin.add<WhileShown>([=, &coin, &amount] { coin.localPosition.x = amount.bounds().min.x - lead + iconSize / 2; });
    return amount;
}

SideStage addSideStage(const std::string& name, Blueprint scenery) {
    Object& eye = world().add(name + " camera");
    Object& set = world().add(name + " set");
    set.layer = kSideStageLayer;
    // Hidden before SideCamera is added, so the scenery is not spawned until the stage is first
    // shown.
    hideAll({eye, set});
    auto& camera = eye.add<Camera>();
    camera.order = 1;
    camera.cullingMask = kSideStageLayer;
    eye.add<SideCamera>(set, std::move(scenery));
    fitToCanvas(camera, 40);
    return {camera, set};
}

} // namespace ib
