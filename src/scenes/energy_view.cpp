/*
 * Builds the energy panel with its row of cells, and the popup that explains energy and sells a
 * refill. `addEnergyPanel` creates the `Energyset` on the panel and passes it to `addPopup`, which
 * fills in the controller's popup, text and price references. Taps reach that one controller
 * through handlers, while `WhileShown` callbacks read the energy count and the gold afresh.
 */
#include "scenes/energy_view.h"

#include "modes/energy.h"
#include "scenes/kit/kit.h"
#include "scenes/live_text.h"
#include "shell/wallet.h"

namespace ib {

namespace {

/// One slanted cell for each point, lit over a dark one; returns the lit ones.
ObjectRefs addCells(Object& parent, Vec2 first, Vec2 size, float pitch) {
    ObjectRefs lit;
    for (int point = 0; point < Energyset::Totalnooflives; ++point) {
        // The dark block shares its box with the lit one, so hiding a returned cell uncovers it.
        // With a first x of -88 and a pitch of 14, point 3 is centred at -46.
        const kit::Box box{first + Vec2{pitch * float(point), 0}, size};
        kit::block(parent, "Empty", box, withAlpha(theme::Line, 0.5f)).slant = theme::Slant;
        Image& cell = kit::block(parent, "Bar", box, theme::Green);
        cell.slant = theme::Slant;
        cell.gradient = {.end = rgb(0x8fb89f)};
        lit.push_back(cell.object());
    }
    return lit;
}

void addPopup(Object& parent, Energyset& energy) {
    Object& popup = kit::popup(parent, "Energypopup", "energy", {.size = {640, 440}, .accent = theme::Green});
    auto& page = popup.add<Energypopup>();
    kit::closeButton(popup, HANDLER(page, Yesbtnclicked));

    kit::glow(popup, {{-196, 56}, {220, 220}}, withAlpha(theme::Green, 0.45f));
    kit::icon(popup, "energy", {-196, 56}, 128);
    kit::label(popup, "energy explained", {.at = {-104, 80}, .size = {384, 88}, .align = Align::Left});
    Object& next =
        kit::panel(popup, "Next", {.at = {88, -8}, .size = {384, 56}, .surface = kit::Surface::Inset}).object();
    Text& caption = kit::label(next, "next energy",
                               {.at = {-172, 0}, .size = {208, 0}, .style = theme::Caption, .align = Align::Left});
    energy.Popuptext = kit::text(next, "Popuptext", "",
                                 {.at = {172, 0}, .size = {128, 0}, .style = theme::Number, .align = Align::Right});
    // A full store has no next point to wait for: the well says so in a sentence.
    Text& full = kit::label(next, "energy full", {.size = {352, 0}, .style = theme::Strong, .color = theme::Green});
    // The caption and the number share the well with the sentence, so one or the other is shown,
    // and a count above the maximum still reads as full. The callback holds `energy` by reference
    // although it lives on the panel, under another parent: the panel must last as long as the
    // popup.
    next.add<WhileShown>([&caption, &full, &energy] {
        const bool isFull = Energyset::GetEnergies() >= Energyset::Totalnooflives;
        caption.object().setShown(!isFull);
        energy.Popuptext->object().setShown(!isFull);
        full.object().setShown(isFull);
    });

    const auto refill =
        kit::priceButton(popup, "refill", {.at = {0, -144}, .size = {400, 72}, .look = kit::Primary, .icon = "coin"},
                         HANDLER(energy, Purchaseenergies));
    energy.Purchasebtn = refill.button;
    energy.Pricetext = refill.price;
    // The controller gets the parent of what `tag` returns, so that hiding it hides the words as
    // well.
    energy._Notenoughgold = kit::tag(popup, "not enough gold", {{0, -92}, {280, 28}}, theme::Red).object().parent();
    // Gold equal to `Goldvalue` is enough; the price turns red from one coin less.
    refill.button.object().add<WhileShown>([&price = refill.price, &energy] {
        price.color = storeManager::getGold() < energy.Goldvalue ? theme::Red : theme::Bright;
    });
    energy.Energypoup = popup;
    popup.hide();
}

} // namespace

Energyset& addEnergyPanel(Object& parent, Vec2 at, Object& popupParent) {
    Object& panel =
        kit::panel(parent, "Energyset", {.at = at, .size = kEnergyPanelSize, .surface = kit::Surface::Inset}).object();
    auto& energy = panel.add<Energyset>();
    kit::tappable(panel, kEnergyPanelSize, HANDLER(energy, Showenergypopupnow));
    kit::icon(panel, "energy", {-120, 0}, 36);
    // Filled from left to right, so index 0 is the leftmost cell.
    energy.Allbars = addCells(panel, {-88, 0}, {10, 24}, 14);
    energy.Timertext = kit::text(panel, "Timertext", "", {.at = {94, 0}, .size = {88, 0}, .style = theme::Strong});
    addPopup(popupParent, energy);
    return energy;
}

} // namespace ib
