// The main menu's online page: the player's record, what the tables pay, and the way in.
#include "scenes/online/online_pages.h"

#include "menus/main_menu.h"
#include "menus/unlock_popup.h"
#include "online/lobby.h"
#include "platform/storage/preferences.h"
#include "scenes/live_text.h"
#include "scenes/menu/menu_scene.h"
#include "shell/wallet.h"

namespace ib {
namespace {

// The key is both the panel's name and the label's text key. storedKey is captured as a bare
// pointer, so the string behind it must outlive the page. The number is read from the preferences
// as the text refreshes, so it follows matches played later.
void addFigure(Object& panel, const char* key, float x, const char* storedKey) {
    Object& well = kit::panel(panel, key, {{x, -84}, {224, 96}, kit::Surface::Inset}).object();
    live(kit::text(well, "Figure", "", {.at = {0, 14}, .size = {200, 0}, .style = theme::Title, .color = theme::Cyan}),
         [storedKey] { return std::to_string(prefs().getInt(storedKey)); });
    kit::label(well, key, {.at = {0, -28}, .size = {200, 0}, .style = theme::Caption});
}

// The two figures are 224 wide at -120 and 120. They leave 16 between them and together span 464,
// the width of the text above and the button below.
void addIntroduction(Object& page, gameSelection& menu) {
    Object& panel =
        kit::panel(page, "Introduction", {.at = {-252, -44}, .size = {528, 504}, .accent = theme::Cyan}).object();
    kit::slideIn(panel, {-120, 0});
    kit::rays(panel, {0, 164}, 220, theme::Cyan);
    kit::icon(panel, "globe", {0, 164}, 112, theme::Cyan);
    kit::label(panel, "online explained", {.at = {0, 32}, .size = {464, 112}});
    addFigure(panel, "online matches", -120, storeManager::Totalmultiplayermatchedplayed);
    addFigure(panel, "matches won", 120, storeManager::Totalmultiplayermatchewon);
    kit::button(panel, "find a match", {.at = {0, -192}, .size = {464, 72}, .look = kit::Primary, .icon = "versus"},
                HANDLER(menu, Multiplayerclick));
}

// Shows the tables for information, so the plates get a fee caption and no tap handler. Steps of
// 104 under plates 88 high leave 16 between them; the five run from 164 down to -252.
void addTableTerms(Object& page) {
    float y = 164;
    for (const OnlineTable& table : kOnlineTables) {
        Object& plate = *addTablePlate(page, table, {{284, y}, {464, 88}}).object().parent();
        kit::slideIn(plate, {120, 0});
        addFeeCaption(plate, table, 464);
        y -= 104;
    }
}

} // namespace

void addOnlinePage(MenuScene& scene) {
    gameSelection& menu = scene.menu;
    Object& page = kit::page(scene.pages, "MultiplayerPage");
    auto& online = page.add<MultiplayerPage>();
    online._gameselection = menu;
    kit::dim(page, 0.6f);
    const kit::Header header = kit::header(page, "multiplayer", HANDLER(online, backBtnClick));
    online.goldCount = kit::chip(header.right, "Gold", "coin", {-84, 0});
    online.diamondsCount = kit::chip(header.right, "Diamonds", "diamond", {-236, 0}, 112);
    addIntroduction(page, menu);
    addTableTerms(page);

    // The tile itself goes straight to the tables.
    if (!isUnlocked(Mode::Online)) return;
    // The page above is built even while the mode is locked; just this button is left out. It
    // hangs on the tile, so Multiplayerbtn must be set before this function runs.
    kit::iconButton(menu.Multiplayerbtn->object(), "info", {.at = {-78, 26}, .size = 56, .look = kit::Quiet},
                    HANDLER(menu, MultiplayerBtnClick));
}

} // namespace ib
