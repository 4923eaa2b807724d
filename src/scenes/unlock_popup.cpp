/*
 * Builds the popup for a newly unlocked mode and hands its parts to the Enablebuttonpopup
 * component, which works with them from then on. lookOf is the one source of a mode's key, icon
 * and colour, and the emblems here draw on it.
 */
#include "scenes/unlock_popup.h"

#include "scenes/kit/kit.h"

namespace ib {
namespace {

// The emblems of all three modes are built on the same spot of the panel, and the popup holds a
// reference to each.
Object& addEmblem(Object& panel, Mode mode) {
    const ModeLook look = lookOf(mode);
    Object& emblem = kit::group(panel, look.key, {0, 40});
    kit::rays(emblem, {}, 300, look.color);
    kit::disc(emblem, "Plate", {}, 144, theme::Night).edge = {4, look.color};
    kit::icon(emblem, look.icon, {}, 88, look.color);
    return emblem;
}

} // namespace

ModeLook lookOf(Mode mode) {
    // Indexed by the mode's number, so the rows must keep the order of Mode. A number past the
    // last row makes at() throw.
    const std::array<ModeLook, 3> looks{{{"multiplayer", "globe", theme::Cyan},
                                         {"tournaments", "trophy", theme::Violet},
                                         {"duel war", "versus", theme::Red}}};
    return looks.at(int(mode));
}

Enablebuttonpopup& addUnlockPopup(Object& canvas) {
    Object& page = kit::group(canvas, "Modeunlockpopup");
    auto& popup = page.add<Enablebuttonpopup>();
    kit::dim(page);
    Object& panel = kit::panel(page, "Panel", {.size = {600, 480}, .accent = theme::Amber}).object();
    popup._popupobj = panel;
    popup._Multiplyerset = addEmblem(panel, Mode::Online);
    popup._Tournamentset = addEmblem(panel, Mode::Tournaments);
    popup._Duelwarset = addEmblem(panel, Mode::DuelWar);
    popup._Popuptext = kit::text(panel, "Title", "", {.at = {0, 188}, .style = theme::Title, .color = theme::Amber});
    popup._Unlockedbuttontypetext =
        kit::text(panel, "Mode", "", {.at = {0, -92}, .size = {540, 0}, .style = theme::Heading});
    Button& button =
        kit::button(panel, "continue", {.at = {0, -176}, .look = kit::Primary}, HANDLER(popup, Yesbtnclicked));
    // The button makes its own label, so the popup fetches it from below the button.
    popup._Buttontext = button.object().getBelow<Text>();
    page.hide();
    return popup;
}

} // namespace ib
