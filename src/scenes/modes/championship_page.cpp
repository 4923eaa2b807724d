// The championship page: a tall card for each of the five tournaments.
#include "scenes/modes/mode_pages.h"

#include "art/robots.h"
#include "menus/level_select.h"
#include "modes/tournament_pages.h"
#include "modes/tournament_run.h"
#include "platform/storage/preferences.h"
#include "scenes/live_text.h"

namespace ib {
namespace {

// Builds the championship page: a backdrop, a row of tournament cards and a header with the gold
// and diamond chips. A card is assembled from a cup, a prize, the opponents' portraits and an
// entry area that exists in an unpaid and a paid form. The parts that change later are pushed into
// the page's lists in tournament order, so an index into those lists is the tournament's number.
// The click handlers follow the same order.
constexpr Vec2 kCardSize{232, 560};
constexpr float kCardPitch = 246;
constexpr float kInnerWidth = 200;

void addCup(Object& card, int tournament, Color color) {
    kit::rays(card, {0, 108}, 250, withAlpha(color, 0.8f));
    kit::glow(card, {{0, 100}, {220, 220}}, withAlpha(color, 0.4f));
    // Each cup stands a little taller than the last.
    const float size = 168 + 8 * float(tournament);
    // Half the size is added to the height, so all cups stand on the same line at 16 while they
    // grow from 168 for the first to 200 for the fifth.
    kit::picture(card, "Cup", art::cupPicture(tournament), {{0, 16 + size / 2}, Vec2{size}});

    // Read while the card is built. Without a win there is no plate at all, rather than one with a
    // zero.
    const int wins = prefs().getInt(storeManager::tournaments[tournament].winCount);
    if (wins <= 0) return;
    Image& plate = kit::block(card, "Wins", {{68, 36}, {72, 28}}, theme::Amber);
    plate.slant = theme::Slant;
    kit::icon(plate.object(), "crown", {-18, 0}, 20, theme::Night);
    // Capped at 999, as the text has only 36 units beside the crown.
    kit::text(plate.object(), "Wins", std::to_string(std::min(wins, 999)),
              {.at = {12, 0}, .size = {36, 0}, .style = theme::Strong, .color = theme::Night, .fontSize = 18});
}

// The list of levels must hold at least kMatches entries, as it is indexed by match. Subtracting 1
// centres three portraits, at -68, 0 and 68, which leaves gaps of 6 between them.
void addOpponents(Object& card, int tournament, Color color) {
    const std::vector<int> levels = levelsOfTournament(tournament);
    for (int match = 0; match < Checktournament::kMatches; ++match) {
        kit::framedPicture(card, "Opponent", art::robotPortrait(Selectlevel::GetAIplayernow(levels[match])),
                           {{68 * (match - 1), -116}, {62, 62}}, color);
    }
}

// The unpaid and paid groups lie on top of each other and the page must show one at a time. Both
// buttons get the same handler, so it is the handler that has to tell entering from resuming.
void addEntry(Object& card, championshipPage& page, int tournament, const Handler& choose) {
    const kit::ButtonOptions place{.at = {0, -232}, .size = {kInnerWidth, 60}};
    const kit::TextOptions caption{.at = {0, -180}, .size = {kInnerWidth, 0}, .style = theme::Caption};

    Object& unpaid = kit::group(card, "Unpaid");
    kit::label(unpaid, "entry fee", caption);
    // The button has a price in place of a caption, so it is given a name of its own.
    Button& buy = kit::button(unpaid, "", {.at = place.at, .size = place.size, .name = "Enter"}, choose);
    Text& price = addAmount(buy.object(), "Price", {}, 26);
    price.color = theme::Bright;
    Text& diamonds = addAmount(unpaid, "Diamond price", {0, -156}, 18, "diamond");
    // Reads the price now, so Championdiamondprice has to be set before the cards are built. A
    // price of 0 hides the amount, but it is still pushed below to keep the lists in step.
    diamonds.object().setShown(page.Championdiamondprice[tournament] > 0);
    page.ChampionPriceTxt.push_back(price);
    page.Championdiamondtext.push_back(diamonds);
    page._Allbuybtns.push_back(unpaid);

    Object& paid = kit::group(card, "Paid");
    kit::label(paid, "run in progress", caption).color = theme::Amber;
    kit::button(paid, "play", {.at = place.at, .size = place.size, .look = kit::Primary, .icon = "play"}, choose);
    page._Playbtns.push_back(paid);
}

void addCard(Object& row, championshipPage& page, int tournament, const Handler& choose) {
    const auto [key, color] = lookOfTournament(tournament);
    constexpr int kMiddleTournament = kTournamentCount / 2;
    // With five tournaments the middle one is number 2, and the cards stand at -492, -246, 0, 246
    // and 492, 14 apart.
    const Vec2 at{kCardPitch * float(tournament - kMiddleTournament), 0};
    Object& card = kit::panel(row, "Tournament", {at, kCardSize, kit::Surface::Lit, color}).object();
    addCup(card, tournament, color);
    kit::label(card, key, {.at = {0, 240}, .size = {208, 0}, .style = theme::Title, .fontSize = 26});
    kit::divider(card, {0, 214}, kInnerWidth, color);
    kit::label(card, "prize", {.at = {0, -12}, .size = {kInnerWidth, 0}, .style = theme::Caption});
    addAmount(card, "Prize", {0, -48}, 34).text = std::to_string(prizeOfTournament(tournament));
    addOpponents(card, tournament, color);
    addEntry(card, page, tournament, choose);
    page.Allobjs.push_back(card);
}

} // namespace

void addChampionshipPage(MenuScene& scene) {
    auto& page = kit::page(scene.pages, "Championshippage").add<championshipPage>();
    // Nothing earns diamonds, so no tournament asks for any.
    page.Championdiamondprice = {};
    kit::backdrop(page.object(), theme::Violet);

    // Lowered by half the header's height, which centres the cards in the space that the header
    // leaves free.
    Object& row = kit::group(page.object(), "Tournaments", {0, -kit::kHeaderHeight / 2});
    // The order must match the tournament numbers, since the loop picks a handler by index. A
    // tournament added without a handler makes at() throw instead of reading past the end.
    const std::array choices{HANDLER(page, roboticClick), HANDLER(page, challengerClick), HANDLER(page, grandBotClick),
                             HANDLER(page, smackDownClick), HANDLER(page, worldChampClick)};
    for (int tournament = 0; tournament < kTournamentCount; ++tournament) {
        addCard(row, page, tournament, choices.at(tournament));
    }

    const kit::Header header = kit::header(page.object(), "tournaments", HANDLER(page, backBtnClick));
    page.goldCount = addGoldChip(header);
    page.diamondsCount = addDiamondChip(header);
}

} // namespace ib
