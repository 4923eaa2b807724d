// The scene "gameSelection": the main menu, and every page that opens from it.
#pragma once

#include "platform/core/scenes.h"
#include "scenes/kit/kit.h"

namespace ib {

class gameSelection;
class Instanceobject;
class UpgradePage;

/// What the pages of the menu scene are built into.
struct MenuScene {
    /// Canvases. A page is a child of `pages` that starts hidden; popups draw over all pages.
    Object& pages;
    Object& popups;
    gameSelection& menu;

    // The 3D view (menu_stage.cpp).
    Object* menuScenery = nullptr;
    Object* garageScenery = nullptr;

    // Places on the main page (main_page.cpp).
    Object* shortcuts = nullptr;
    /// On the name plate. It shows the chosen robot until it is given another picture.
    Image* avatar = nullptr;
    Object* goldBar = nullptr;
    Object* energyBar = nullptr;
    Object* trophyBar = nullptr;
    Button* garageButton = nullptr;
    Button* campaignButton = nullptr;
};

SceneDefinition menuScene();

/// The place of one more round, captioned button at the main page's left edge, which has room for five.
Object& addShortcutSpot(MenuScene& scene);

// The scene's pieces, one file each.

void addMenuStage(MenuScene& scene);
/// The creator of the robot on the stage.
Instanceobject& addCarousel();
void addMainPage(MenuScene& scene);
UpgradePage& addGaragePage(MenuScene& scene);
void addOptionsPage(MenuScene& scene);
void addMenuPopups(MenuScene& scene);

} // namespace ib
