/*
 * Builds the guided tours of the menu, the map and the versus page, and the arrow that they point
 * with. Each tour function gives `addTour` one list of targets for each step, and hands the tour
 * its controls as gathered by `controlsBelow`. From then on every pointer follows its targets by
 * itself. Pages must be complete before their tour is added, because targets and controls are
 * looked up at once.
 */
#include "scenes/guides.h"

#include "match/versus_page.h"
#include "menus/garage.h"
#include "menus/guided_tour.h"
#include "menus/main_menu.h"
#include "scenes/live_text.h"
#include "scenes/menu/menu_scene.h"

namespace ib {
namespace {

/// Over pages and popups, under loading screens.
constexpr int kTourOrder = 40;

Showcharacterhelp& addTour(Showcharacterhelp::Scenes scene, const std::vector<ObjectRefs>& targetsByStep) {
    Object& canvas = addCanvas("Guided tour", kTourOrder);
    auto& tour = canvas.add<Showcharacterhelp>();
    tour._Currentscene = scene;
    tour._Arrowcontainer = kit::group(canvas, "Arrows");
    // One pointer for each step, in step order, so an arrow's index is its step.
    for (const ObjectRefs& targets : targetsByStep)
        tour._Allarrows.push_back(addPointer(*tour._Arrowcontainer, targets));
    return tour;
}

/// The objects of the controls below `root`, with `chosen` at the given places of the list.
ObjectRefs controlsBelow(Object& root, std::initializer_list<std::pair<int, Object*>> chosen = {}) {
    ObjectRefs controls;
    for (Button* button : root.allBelow<Button>()) {
        // Judged once, when the tour is built: a button enabled later is not in the list.
        if (button->isEnabled()) controls.push_back(button->object());
    }
    // Swapping keeps every control in the list: placing E at 0 in A B C D E gives E B C D A. Each
    // chosen object must be an enabled button below `root`, and each place must lie within the
    // list.
    for (const auto& [place, object] : chosen)
        std::iter_swap(controls.begin() + place, std::find(controls.begin(), controls.end(), object));
    return controls;
}

} // namespace

Object& addPointer(Object& parent, ObjectRefs targets) {
    Object& pointer = kit::group(parent, "Pointer");
    Object& turn = kit::group(pointer, "Turn");
    Object& arrow = kit::group(turn, "Arrow", {0, 80});
    kit::disc(arrow, "Plate", {}, 60, theme::Amber).shadow = {20, withAlpha(theme::Amber, 0.7f)};
    kit::icon(arrow, "down", {}, 40, theme::Night);
    kit::bob(arrow, {0, 10}, 0.7f);

    // The callback sits on the pointer and hides `turn` below it. On `turn` itself it would stop
    // with the first hiding and never bring the arrow back.
    pointer.add<WhileShown>([&turn, targets = std::move(targets)] {
        const auto target = std::ranges::find_if(targets, [](const Object* next) { return next && next->isActive(); });
        turn.setShown(target != targets.end());
        if (target == targets.end()) return;
        turn.setPosition((*target)->position());
        // The arrow stands 80 above its target, or 80 below when turned. A target at y = 200 has
        // it at 120, one at -200 has it at -120. The position is read after the move, so it is the
        // target's.
        turn.localRotation = fromEuler({0, 0, turn.position().y > 0 ? 180.f : 0.f});
    });
    return pointer;
}

void addMenuTour(MenuScene& scene, UpgradePage& garage) {
    Object& garageButton = scene.garageButton->object();
    Object& campaignButton = scene.campaignButton->object();
    Object& grid = *garage._Roboparentobj;
    auto& tour =
        addTour(Showcharacterhelp::Scenes::Gameselection,
                {{garageButton}, {grid.child(1)}, {garage.Buybtn}, {garage.Selectbtn}, {campaignButton.find("play")}});
    // Place 4 needs at least five enabled controls below the menu.
    tour._Allgameselectbtns = controlsBelow(scene.menu.object(), {{0, &garageButton}, {4, &campaignButton}});
    tour._AllUpgradbtns = controlsBelow(garage.object(), {{0, garage.Selectbtn}, {1, garage.Buybtn}});
    tour._Contentofupgrade = grid;
    tour._Scrollrect = grid.getAbove<ScrollView>();
}

// A single step with two targets: the arrow prefers the continue button and falls back to the
// first level while that button is inactive.
void addMapTour(Object& frame, Object& firstLevel, Object& continueButton) {
    addTour(Showcharacterhelp::Scenes::Levelselection, {{continueButton, firstLevel}})._Alllevlsecionbtns =
        controlsBelow(frame);
}

void addArenaTour(Versuspage& versus) {
    ObjectRefs locked = controlsBelow(*versus.Versussetup);
    // The fight button is the tour's target, so it must stay out of the locked controls.
    std::erase(locked, versus.fightBtn.get());
    addTour(Showcharacterhelp::Scenes::Ingame, {{versus.fightBtn}})._Allingamebtns = std::move(locked);
}

} // namespace ib
