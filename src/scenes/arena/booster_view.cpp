/*
 * Builds the hidden popup that sells boosters, one card per booster, before the fight. Its
 * purchase component gets the buy buttons and prices, and closing goes through the versus page.
 */
#include "match/versus_page.h"
#include "scenes/arena/arena_parts.h"

namespace ib {

Object& buildBoosterPage(Object& canvas, Versuspage& versus) {
    // The index into this array also picks the look from kBoosterLooks, so both must keep the same
    // order.
    constexpr std::array kChoices{Powerupadd::kPowerPunch, Powerupadd::kShield, Powerupadd::kHealthKit};

    Object& popup = kit::popup(canvas, "Upgradeset", "boosters", {.size = {944, 536}, .accent = theme::Amber});
    auto& page = popup.add<Powerupadd>();
    kit::closeButton(popup, HANDLER(versus, Hideupgradeset));
    for (std::size_t booster = 0; booster < kChoices.size(); ++booster) {
        const PowerLook& look = kBoosterLooks[booster];
        // Cards 0, 1 and 2 stand at x -296, 0 and 296; being 280 wide, they leave gaps of 16.
        const Vec2 at{296 * (float(booster) - 1), -8};
        Object& card = kit::panel(popup, look.name,
                                  {.at = at, .size = {280, 360}, .surface = kit::Surface::Inset, .accent = look.color})
                           .object();
        kit::glow(card, {{0, 96}, {240, 200}}, withAlpha(look.color, 0.4f));
        kit::icon(card, look.icon, {0, 96}, 112, look.color);
        kit::label(card, look.name, {.at = {0, 12}, .size = {248, 0}, .style = theme::Heading});
        kit::label(card, look.effect, {.at = {0, -48}, .size = {248, 76}, .fontSize = 20});
        const auto buy =
            kit::priceButton(card, "buy", {.at = {0, -128}, .size = {248, 64}, .look = kit::Primary, .icon = "coin"},
                             HANDLER_WITH(page, Purchaseupgrade, kChoices[booster]));
        // Button and price are pushed together, so one index means the same booster in both lists.
        page.Allbtns.push_back(buy.button);
        page.Powerupcosts.push_back(buy.price);
    }
    kit::label(popup, "one booster at a time",
               {.at = {0, -228}, .size = {880, 0}, .color = theme::Muted, .fontSize = 20});
    popup.hide();
    return popup;
}

} // namespace ib
