// The daily coins: the popup that takes a claim, the page that lists the schedule, and its shortcut.
#include "scenes/modes/mode_pages.h"

#include "menus/main_menu.h"
#include "modes/daily_coins.h"
#include "scenes/live_text.h"
#include "shell/localisation.h"
#include "shell/scene_effects.h"

namespace ib {
namespace {

/// Over every page: it opens by itself, and is then the top of the page stack.
constexpr int kPopupOrder = 28;

/// More coins for each later day.
void addCoinHeap(Object& parent, Vec2 at, float size, int day) {
    // Days count from 0. The first shows a single coin, days 1 to 3 one heap and days 4 and up a
    // heap between two others.
    if (day == 0) {
        kit::icon(parent, "coin", at, size * 0.62f);
        return;
    }
    if (day >= 4) {
        for (const float side : {-1.f, 1.f})
            kit::icon(parent, "coins", at + size * Vec2{0.3f * side, 0.08f}, size * 0.7f);
    }
    // The middle heap comes last, after its neighbours, and grows with the day: from 0.745 of the
    // size on day 1 to 1.015 on day 7.
    kit::icon(parent, "coins", at, size * (0.7f + 0.045f * float(day)));
}

// Serves both the popup's strip and the schedule page. The cell is built with all its states
// stacked on one plate, and the three returned objects let show() pick the one that fits the
// current day.
dailyBonusObj_VX addDayCell(Object& parent, int day, kit::Box box) {
    Object& cell = kit::group(parent, "Day", box.at);
    const Vec2 size = box.size;
    // Sizes were chosen for a cell 176 high and scale from there: in the schedule's cells of 224
    // the unit is about 1.27, so the day number goes from 18 to 22 and the amount from 26 to 33
    // after rounding down.
    const float unit = size.y / 176;
    kit::panel(cell, "Plate", {.size = size, .surface = kit::Surface::Inset});
    Object& later = kit::panel(cell, "Later", {.size = size}).object();
    Object& next =
        kit::panel(cell, "Next", {.size = size, .surface = kit::Surface::Lit, .accent = theme::Amber}).object();
    kit::rays(next, {0, 4}, size.y * 0.9f);
    // A claimed day shows no heap: dimmed under the tick, its edges read as a smudge.
    for (Object* panel : {&later, &next}) addCoinHeap(*panel, {0, 4}, 72 * unit, day);

    live(kit::text(cell, "Day number", "",
                   {.at = {0, 66 * unit},
                    .size = {size.x - 12, 0},
                    .style = theme::Strong,
                    .fontSize = std::floor(18 * unit)}),
         [day] { return localised("Day {}", day + 1); });
    kit::text(cell, "Amount", std::to_string(QZCoins::daycoins[day]),
              {.at = {0, -60 * unit},
               .size = {size.x - 12, 0},
               .style = theme::Number,
               .color = theme::Amber,
               .fontSize = std::floor(26 * unit)});

    // Dims the day and its amount under the tick.
    Image& tick = kit::block(cell, "Claimed", {{}, size - 4.f}, withAlpha(theme::Night, 0.85f));
    tick.corners = {14, 0, 14, 0};
    kit::icon(kit::disc(tick.object(), "Tick", {0, 4}, 52 * unit, theme::Green).object(), "check", {}, 32 * unit,
              theme::Night);
    // The order matters, as the three are told apart by position alone: claimed, next, later.
    return {tick.object(), next, later};
}

Object& addFloatingCoins(Object& parent) {
    // Two small heaps that frame the amount due, clear of the claim below it.
    constexpr std::array<Vec3, 6> kCoins{
        {{-200, -62, 40}, {-258, -96, 30}, {-196, -118, 24}, {200, -62, 40}, {258, -96, 30}, {196, -118, 24}}};
    Object& coins = kit::group(parent, "Coin effect");
    // The third number is the coin's size, not a depth. It also sets the last argument of the bob,
    // 2.5, 1.875 and 1.5 within a heap, so the coins of one heap do not move alike.
    for (const Vec3 coin : kCoins) kit::bob(kit::icon(coins, "coin", Vec2{coin}, coin.z).object(), {0, 8}, coin.z / 16);
    return coins;
}

// Lives on a canvas of its own, above the pages. The DailyBonus_VX component sits on the root and
// the visible window is its child, so the frame can be handled apart from the component.
void addClaimPopup() {
    Object& root = kit::group(addCanvas("Daily coins", kPopupOrder), "Dailycoinspopup");
    auto& popup = root.add<DailyBonus_VX>();
    Object& frame = kit::popup(root, "Frame", "daily coins", {.size = {1120, 520}, .accent = theme::Amber});
    kit::closeButton(frame, HANDLER(popup, Closebtnclicked));

    Object& strip = kit::group(frame, "Strip", {0, 72});
    for (int day = 0; day < QZCoins::kClaims; ++day) {
        // Centred for eight cells: they stand from -462 to 462 with gaps of 8. They are added in
        // day order, so the index is the day.
        popup.objects.push_back(addDayCell(strip, day, {{132 * (float(day) - 3.5f), 0}, {124, 176}}));
    }
    popup.Coineffectparticle = addFloatingCoins(frame);
    Object& amount = kit::group(frame, "Due", {0, -80});
    popup.rewardTxt = addAmount(amount, "rewardTxt", {}, 56);
    // Made with an empty handler, because the real one needs an effect that can only be added once
    // the button exists.
    Button& claim =
        kit::button(frame, "claim", {.at = {0, -184}, .size = {320, 72}, .look = kit::Primary, .icon = "gift"}, {});
    // The button punches as it pays.
    claim.onClick = {"ClaimBonus", [&popup, &effect = claim.object().add<ButtonEffect>()] {
                         effect.OnButtonClicks();
                         popup.ClaimBonus();
                     }};
    popup.objectsType1 = {frame};
    popup.objectsType2 = {amount, claim.object()};
    popup.objectsType3 = {strip};
}

// The day count is checked first, as there is nothing to wait for after the last claim. Otherwise
// the wait is a full day less the time since the last claim: 5 hours after it, 19 hours remain.
std::string describeNextClaim() {
    if (QZCoins::GetCurrentDay() >= QZCoins::kClaims) return localised("All rewards collected");
    return localised("Next reward in {}", hoursMinutesAndSeconds(std::chrono::days(1) - QZCoins::GetFromLastTimer()));
}

void addSchedulePage(Object& canvas) {
    Object& root = kit::page(canvas, "Dailyrewardpage");
    auto& page = root.add<dailyRewardPage>();
    kit::backdrop(root, theme::Amber);
    addGoldChip(kit::header(root, "daily coins", HANDLER(page, backBtnClick)));

    Object& days = kit::group(root, "Days", {0, 8});
    std::vector<dailyBonusObj_VX> cells;
    for (int day = 0; day < QZCoins::kClaims; ++day) {
        // Two rows of four: day 5 is in column 1 of the lower row, at -132 and -120. The gaps are
        // 16 both ways.
        const Vec2 at{264 * (float(day % 4) - 1.5f), day < 4 ? 120 : -120};
        cells.push_back(addDayCell(days, day, {at, {248, 224}}));
    }
    kit::slideIn(days, {0, -32});

    constexpr Vec2 kFoot{0, -292};
    Text& next = kit::text(root, "Next claim", "", {.at = kFoot, .size = {900, 0}, .style = theme::Heading});
    // For a player who closed the popup without claiming: the claim itself, not the popup again.
    Button& claim = kit::button(root, "claim", {.at = kFoot, .size = {320, 72}, .look = kit::Primary, .icon = "gift"},
                                HANDLER(page, claimClick));
    // The cells are captured by value, since the local vector is gone when this first runs. The
    // state is worked out anew on each run, so a claim or the end of the wait shows without
    // reopening the page.
    root.add<WhileShown>([cells, &next, &claim] {
        for (int day = 0; day < std::ssize(cells); ++day) cells[day].show(day, QZCoins::GetCurrentDay());
        const bool due = QZCoins::CheckDailyCoins() > 0;
        // Button and text share one spot, so the text is emptied whenever the button is shown.
        claim.object().setShown(due);
        next.text = due ? "" : describeNextClaim();
    });
}

void addShortcut(MenuScene& scene) {
    Object& spot = addShortcutSpot(scene);
    kit::iconButton(spot, "gift", {.caption = "rewards"}, HANDLER(scene.menu, dailyRewardClick));
    Object& badge = kit::disc(spot, "Claim due", {24, 24}, 18, theme::Amber).object();
    kit::pulse(badge, 0.25f);
    // The watcher sits on the spot and not on the badge, which could not bring itself back once
    // hidden.
    spot.add<WhileShown>([&badge] { badge.setShown(QZCoins::CheckDailyCoins() > 0); });
}

} // namespace

void addDailyCoins(MenuScene& scene) {
    addSchedulePage(scene.pages);
    addClaimPopup();
    addShortcut(scene);
}

} // namespace ib
