/*
 * Builds the menu scene by passing one MenuScene from builder to builder, each adding objects and
 * filling in pointers that later ones read. The stage comes first, because the garage page takes
 * its camera and sceneries, and the main page comes before anything that asks for a shortcut spot.
 * The work that can be done ahead, two stages and the selected robot, is returned beside the
 * builder as separate steps.
 */
#include "scenes/menu/menu_scene.h"

#include "art/arenas.h"
#include "art/robots.h"
#include "menus/main_menu.h"
#include "scenes/accounts/account_pages.h"
#include "scenes/guides.h"
#include "scenes/modes/mode_pages.h"
#include "scenes/more_games.h"
#include "scenes/online/online_pages.h"
#include "scenes/shell_parts.h"
#include "shell/robot_slot.h"

namespace ib {
namespace {

constexpr int kPopupOrder = 10;

void buildMenuScene() {
    addPageStack();
    Object& pages = addCanvas("Menu pages");
    Object& popups = addCanvas("Menu popups", kPopupOrder);
    // A local that ends with this function: builders may keep the objects it refers to, but not a
    // reference to the struct.
    MenuScene scene{pages, popups, kit::group(pages, "Mainmenu").add<gameSelection>()};

    addMenuStage(scene);
    addMainPage(scene);
    UpgradePage& garage = addGaragePage(scene);
    addOptionsPage(scene);
    addOnlinePage(scene);
    addMenuPopups(scene);
    addAccountPages(scene);
    scene.menu._Loadingset = addLoadingSet();
    addModePages(scene);
    if (hasMoreGames()) addMoreGames(addShortcutSpot(scene));

    // Last, for it locks every control of the main page.
    addMenuTour(scene, garage);
}

SceneDefinition::Steps prepareMenuScene() {
    return {[] { prepareStage(Stage::Menu); }, [] { prepareStage(Stage::Garage); },
            [] { art::prepareRobot(selectedRobotSlot()); }};
}

} // namespace

SceneDefinition menuScene() {
    return {buildMenuScene, prepareMenuScene};
}

} // namespace ib
