// The main page's popups: a locked mode, an unlocked one, converted diamonds, and quitting.
#include "scenes/menu/menu_scene.h"

#include "menus/main_menu.h"
#include "menus/menu_popups.h"
#include "scenes/live_text.h"
#include "scenes/unlock_popup.h"
#include "shell/localisation.h"

namespace ib {
namespace {

// One popup serves three modes. It holds a heading and a condition for each of them, and its
// component gets the list of these groups to choose from.
Lockedpopup& addLockedPopup(Object& canvas) {
    Object& popup = kit::popup(canvas, "Lockedmodepopup", "locked", {.size = {600, 400}, .accent = theme::Amber});
    auto& page = popup.add<Lockedpopup>();
    kit::icon(popup, "lock", {0, 72}, 64, theme::Amber);
    // The groups lie on the same spot and none is hidden here, so showing more than one would
    // overprint the words. The order of this list becomes the index in _Unlockedbuttontypetext:
    // Online is 0, Tournaments 1 and DuelWar 2. Keep it in step with the code that picks one.
    for (const Mode mode : {Mode::Online, Mode::Tournaments, Mode::DuelWar}) {
        Object& words = kit::group(popup, "Words");
        kit::label(words, lookOf(mode).key, {.at = {0, 4}, .style = theme::Heading, .color = lookOf(mode).color});
        live(kit::text(words, "Condition", "", {.at = {0, -44}, .size = {540, 0}}),
             [mode] { return localised("Reach campaign level {} to unlock", unlockLevel(mode)); });
        page._Unlockedbuttontypetext.push_back(words);
    }
    kit::button(popup, "ok", {.at = {0, -136}}, HANDLER(page, Yesbtnclicked));
    popup.hide();
    return page;
}

// Unlike its two neighbours, this popup is neither hidden here nor handed to the menu. Its
// component, Autogemsconversion, also answers the button.
void addDiamondPopup(Object& canvas) {
    Object& popup = kit::popup(canvas, "Diamondspopup", "diamonds exchanged", {.size = {600, 400}});
    auto& page = popup.add<Autogemsconversion>();
    kit::icon(popup, "diamond", {-104, 56}, 88);
    kit::icon(popup, "forward", {0, 56}, 40, theme::Muted);
    kit::icon(popup, "coins", {104, 56}, 88);
    kit::label(popup, "diamonds exchanged text", {.at = {0, -40}, .size = {520, 64}});
    kit::button(popup, "ok", {.at = {0, -136}, .look = kit::Primary}, HANDLER(page, Yesbtnclicked));
}

// Both answers go to the menu itself, so the dialog needs no component of its own. The stressed
// button is the one that stays in the game.
Object& addQuitDialog(Object& canvas, gameSelection& menu) {
    Object& popup = kit::popup(canvas, "Quit dialog", "quit", {.size = {600, 300}, .accent = theme::Red});
    kit::label(popup, "leave ironbout?", {.at = {0, 16}, .size = {520, 0}, .style = theme::Heading});
    kit::button(popup, "no", {.at = {-136, -86}, .look = kit::Primary}, HANDLER(menu, QuitNobtnclicked));
    kit::button(popup, "yes", {.at = {136, -86}}, HANDLER(menu, QuitYesbtnclicked));
    popup.hide();
    return popup;
}

} // namespace

// Everything is built under the popup canvas, which keeps it above the pages. The menu gets the
// popups that it has to open by itself.
void addMenuPopups(MenuScene& scene) {
    scene.menu._Lockedpopup = addLockedPopup(scene.popups);
    scene.menu._Unlockbtnpopup = addUnlockPopup(scene.popups);
    addDiamondPopup(scene.popups);
    scene.menu._Gameexitset = addQuitDialog(scene.popups, scene.menu);
}

} // namespace ib
