// The tournament page: two halves of a bracket that close in on the cup, and the next match along the bottom.
#include "scenes/modes/mode_pages.h"

#include "art/flags.h"
#include "art/robots.h"
#include "menus/level_select.h"
#include "menus/main_menu.h"
#include "modes/tournament_pages.h"
#include "modes/tournament_run.h"
#include "scenes/live_text.h"
#include "shell/exit_dialogs.h"
#include "shell/localisation.h"
#include "shell/robot_slot.h"

namespace ib {
namespace {

// With rows 56 apart, plates 40 high leave 16 between neighbours in the first column.
constexpr Vec2 kCellSize{148, 40};
/// Of the right half; the left mirrors it.
constexpr std::array<float, Checktournament::kColumns> kColumnX{534, 362, 214, 80};
constexpr float kMiddleY = -8;
constexpr float kRowPitch = 56;
// Indexed by column, or by match number minus one, since matches count from 1.
constexpr std::array kRoundKeys{"qualifier", "semi-final", "final"};

// The bracket has room for eight letters.
const std::vector<std::string> kRingNames{"Boyan",   "Xmasbot",  "Cleaver", "Smasher", "Coyote",
                                          "Driller", "Headsman", "Masala",  "Gunner",  "Liberty",
                                          "Max",     "Sparrow",  "Sandman", "Sumo",    "Sunshine"};
const std::vector<std::string> kSeededNames{"Titan",  "Goliath", "Vulcan", "Rampart", "Colossus", "Bastion",
                                            "Magnus", "Tempest", "Onyx",   "Warden",  "Karbon",   "Zenith"};
const std::vector<std::string> kVeteranNames{"Rustjaw", "Bruiser",  "Camshaft", "Dozer",   "Flywheel", "Girder",
                                             "Hotwire", "Ironhand", "Junker",   "Knuckle", "Lugnut",   "Mauler"};
const std::vector<std::string> kRookieNames{"Nickel", "Oilcan", "Pinion", "Quench", "Rebar",   "Solder",
                                            "Tappet", "Uplink", "Valve",  "Widget", "Yttrium", "Zinc"};

/// `side` is -1 for the player's half and 1 for the other.
Vec2 placeOf(float side, int column, int position) {
    // The number of first-column rows that one place spans: 1, 2, 4, then 8. Column 1, position 0
    // lands at y 160, midway between the two names that feed it at 188 and 132.
    const float span = float(1 << column);
    return {side * kColumnX[column], kMiddleY + kRowPitch * (4 - span * (float(position) + 0.5f))};
}

// Gives 8, 4, 2 and 1 places, half as many in each column as in the one before.
int sizeOfColumn(int column) {
    return 8 >> column;
}

/// From a name to its place in the next column.
void addPath(Object& parent, float side, int column, int position, Color color, float width) {
    // Halving the position joins each pair: 2 and 3 both lead to 1. The last column must not be
    // passed in, as there is no next column to look up.
    const Vec2 from = placeOf(side, column, position), to = placeOf(side, column + 1, position / 2);
    // The first names lie too close for a line to pass between them.
    const float turnX = column == 0 ? (from.x + to.x) / 2 : from.x;
    // Draws a level or upright line as a block around its midpoint. Adding the width to both sides
    // lets the pieces overlap at a turn, so corners close: a run of 86 with width 2 becomes 88 by
    // 2. A slanted line would come out as a filled rectangle.
    const auto line = [&](Vec2 start, Vec2 end) {
        kit::block(parent, "Line", {(start + end) / 2.f, glm::abs(end - start) + width}, color);
    };
    // From the second column on, the turn lies at the name itself, so this piece has no length and
    // the path leaves straight up or down.
    line(from, {turnX, from.y});
    line({turnX, from.y}, {turnX, to.y});
    line({turnX, to.y}, to);
}

Text& addCell(Object& parent, Checktournament& bracket, Vec2 at, bool isLast) {
    Image& plate = kit::block(parent, "Cell", {at, kCellSize}, isLast ? rgb(0x2b2414) : rgb(0x1f2b3e));
    plate.corners = {8, 0, 8, 0};
    plate.gradient = {rgb(0xb3b3b3)};
    plate.edge = {1.5f, isLast ? theme::Amber : theme::Line};
    Object& cell = plate.object();

    Image& highlight = kit::block(cell, "Highlightimage", {{}, kCellSize}, rgb(0x11506a));
    highlight.corners = plate.corners;
    highlight.edge = {2, theme::Cyan};
    highlight.shadow = {16, withAlpha(theme::Cyan, 0.7f)};
    kit::pulse(highlight.object(), 0.05f);
    highlight.object().hide();

    Image& flag = kit::picture(cell, "Flag", nullptr, {{-51, 0}, {30, 30 / kFlagAspect}});
    // Flags are stored in the order the cells are built: column by column, 15 for the first half
    // added and then 15 for the second. Changing the order of the cells or of the halves changes
    // which flag an index means.
    bracket.TournamentPlayersFlags.push_back(flag);
    Text& name = kit::text(cell, "Name", "", {.style = theme::Strong, .fontSize = 18});
    name.tracking = 0;
    // A place that is still open has no flag, and its word takes the whole plate.
    name.object().add<WhileShown>([&name, &flag, isLast] {
        // The flag's visibility is the one sign that a place is taken, so whoever fills a cell has
        // to show its flag as well as write its name.
        const bool taken = flag.object().isShown();
        name.object().localPosition.x = taken ? 16 : 0;
        name.size.x = taken ? 112 : 140;
        name.color = taken ? theme::Bright : isLast ? theme::Amber : withAlpha(theme::Muted, 0.6f);
    });
    return name;
}

/// What a finished round leaves: the winners' paths lit, and the losers' names faded.
void addRoundResult(Object& lines, Object& marks, float side, int column, ObjectRefs& shown) {
    // The two groups go to different parents, the lit paths beside the plain lines and the fading
    // plates among the cells, and both are added to `shown` so that a round's result can be
    // switched as one.
    Object& paths = kit::group(lines, "Won paths");
    Object& losers = kit::group(marks, "Losers");
    // In each pair the even position is drawn as the winner and the odd one as the loser. The
    // names must be placed to suit: with 0 and 1 paired, 0 moves on and 1 is faded.
    for (int position = 0; position < sizeOfColumn(column); position += 2) {
        // The player sits at the top of the left half, and 0 halved stays 0, so the player's path
        // is position 0 in each round.
        const bool isPlayer = side < 0 && position == 0;
        addPath(paths, side, column, position, isPlayer ? theme::Cyan : theme::Muted, 3);
        kit::block(losers, "Out", {placeOf(side, column, position + 1), kCellSize + 2.f},
                   withAlpha(theme::Night, 0.66f))
            .corners = {8, 0, 8, 0};
    }
    shown.insert(shown.end(), {paths, losers});
}

// Builds one half column by column, storing each name's text in `half` under its column and
// position. Results are drawn for the first two rounds, each into its own list in the bracket.
void addHalf(Checktournament& bracket, Checktournament::Half& half, float side) {
    Object& lines = kit::group(bracket.object(), "Lines");
    Object& cells = kit::group(bracket.object(), "Cells");
    for (int column = 0; column < Checktournament::kColumns; ++column) {
        const bool isLast = column == Checktournament::kMatches;
        for (int position = 0; position < sizeOfColumn(column); ++position) {
            half[column].push_back(addCell(cells, bracket, placeOf(side, column, position), isLast));
            if (!isLast) addPath(lines, side, column, position, theme::Line, 2);
        }
        // The last column holds the half's winner. It has no path onwards and no heading, and
        // kRoundKeys has no fourth entry for it.
        if (isLast) continue;
        Text& round = kit::label(cells, kRoundKeys[column],
                                 {.at = {side * kColumnX[column], 236}, .size = {148, 0}, .style = theme::Caption});
        round.tracking = 0;
        round.object().add<WhileShown>([&round, column] {
            // Match numbers start at 1 and columns at 0, so match 2 lights the heading of column
            // 1.
            round.color = column + 1 == Selectlevel::Tournamentmatchnumber ? theme::Cyan : theme::Muted;
        });
    }
    addRoundResult(lines, cells, side, 0, bracket.Qualifiervspatches);
    addRoundResult(lines, cells, side, 1, bracket.Semifinalpathes);
}

// The picture starts empty and is returned so that the page can keep it as Cupimg and choose the
// cup.
Image& addCupAndPrize(Checktournament& bracket) {
    Object& root = bracket.object();
    kit::rays(root, {0, 140}, 380, withAlpha(theme::Amber, 0.8f));
    kit::glow(root, {{0, 132}, {280, 280}}, withAlpha(theme::Amber, 0.3f));
    Image& cup = kit::picture(root, "Cup", nullptr, {{0, 140}, {232, 232}});
    kit::label(root, "prize", {.at = {0, -88}, .size = {240, 0}, .style = theme::Caption});
    bracket.Tournamentreward = addAmount(root, "Tournamentreward", {0, -130}, 44);
    kit::label(root, "win three fights in a row",
               {.at = {0, -196}, .size = {480, 0}, .color = theme::Muted, .fontSize = 18});
    return cup;
}

void addPairing(Object& bar) {
    Image& own = kit::framedPicture(bar, "Own robot", nullptr, {{-560, 0}, {72, 72}}, theme::Cyan);
    kit::text(bar, "VS", "VS",
              {.at = {-492, 0}, .size = {56, 0}, .style = theme::Title, .color = theme::Amber, .fontSize = 28});
    Image& rival = kit::framedPicture(bar, "Opponent", nullptr, {{-424, 0}, {72, 72}}, theme::Red);
    rival.mirrored = true;
    Text& round = kit::text(
        bar, "Round", "",
        {.at = {-368, 20}, .size = {240, 0}, .style = theme::Caption, .align = Align::Left, .color = theme::Cyan});
    Text& name = kit::text(bar, "Opponent name", "",
                           {.at = {-368, -12}, .size = {240, 0}, .style = theme::Heading, .align = Align::Left});
    // Everything is read from the current selection at each refresh, so the bar follows the next
    // match by itself.
    bar.add<WhileShown>([&] {
        own.picture = art::robotPortrait(selectedRobotSlot());
        rival.picture = art::robotPortrait(slotOf(Selectlevel::AIindex, Selectlevel::AImodevalue));
        // The match number has to be 1 to 3 while the bar is shown; at() throws for anything else.
        round.text = localised(kRoundKeys.at(Selectlevel::Tournamentmatchnumber - 1));
        name.text = Selectlevel::AIplayername;
    });
}

/// The same operation behind two faces: with the fee while it is due.
void addStartButtons(Object& bar, Checktournament& bracket) {
    const kit::ButtonOptions place{.at = {432, 0}, .size = {328, 68}, .look = kit::Primary};
    // Both buttons share one place and one handler, and the refresh below shows exactly one of
    // them, depending on whether the run is paid.
    const kit::PriceButton enter = kit::priceButton(bar, "enter", place, HANDLER(bracket, GotoUpgrade));
    Button& fight =
        kit::button(bar, "fight!", {place.at, place.size, place.look, "punch"}, HANDLER(bracket, GotoUpgrade));
    Object& refusal = kit::tag(bar, "not enough gold", {{432, 50}, {280, 28}}, theme::Red).object();
    // The entrance is put on the tag's parent, the same object that the refresh shows and hides.
    kit::slideIn(*refusal.parent(), {0, -16});
    // `enter` is a local, so the closure takes a copy of it; the rest are references to objects
    // that stay in the scene.
    bar.add<WhileShown>([enter, &fight, &refusal, &bracket] {
        // Looked up while the bar is shown and not while it is built, so championshipPage::mee
        // must be set by then and Tournamentnumber must have an entry in the price list.
        const int fee = championshipPage::mee->ChampionGoldPrice.at(Selectlevel::Tournamentnumber);
        fight.object().setShown(Checktournament::isRunPaid());
        enter.button.object().setShown(!Checktournament::isRunPaid());
        enter.price.text = std::to_string(fee);
        // Gold equal to the fee is enough: with a fee of 500, 499 turns the price red and 500 does
        // not.
        enter.price.color = storeManager::getGold() < fee ? theme::Red : theme::Bright;
        refusal.parent()->setShown(bracket.Checkavailabilty);
    });
}

/// Answers the small picture of the cup.
Image& addNextMatch(Checktournament& bracket) {
    Object& bar = kit::panel(kit::anchor(bracket.object(), kit::Bottom), "Next match", {{0, 64}, {1216, 92}}).object();
    addPairing(bar);
    addStartButtons(bar, bracket);
    Object& stakes = kit::panel(bar, "Stakes", {{70, 0}, {340, 60}, kit::Surface::Inset}).object();
    Text& gold = addAmount(stakes, "Rewardamount", {-24, 0}, 24);
    Text& diamonds = addAmount(stakes, "Gemcount", {108, 0}, 24, "diamond");
    diamonds.color = theme::Cyan;
    // A prize of no diamonds shows none, and the gold takes the room.
    const float goldWithDiamonds = gold.object().localPosition.x;
    // The gold's place is always worked out from the remembered starting x. Adding 56 to the
    // current x instead would push it further right at each refresh.
    stakes.add<WhileShown>([&gold, &diamonds, goldWithDiamonds] {
        diamonds.object().setShown(Selectlevel::Gemsvalue > 0);
        gold.object().localPosition.x = Selectlevel::Gemsvalue > 0 ? goldWithDiamonds : goldWithDiamonds + 56;
    });
    bracket._Rewardamounttext = gold;
    bracket._Gemcounttext = diamonds;
    return kit::picture(stakes, "Small cup", nullptr, {{-132, 0}, {52, 52}});
}

void fillData(Checktournament& bracket) {
    // Levels and prizes are appended in step, so one tournament number serves as the index into
    // both lists.
    for (int tournament = 0; tournament < kTournamentCount; ++tournament) {
        bracket._tournamentdata.push_back({levelsOfTournament(tournament)});
        bracket._Rewardoftournament.push_back(prizeOfTournament(tournament));
    }
    bracket.Totalcharacters = kRingNames;
    bracket.Randomplayers1 = kSeededNames;
    bracket.Randomplayer2 = kVeteranNames;
    bracket.Randomplayer3 = kRookieNames;
    bracket.AllCountryFlags = allFlags();
}

// The popup hangs under the scene's popups and not under the page, but its buttons call the page,
// which must outlive it. It is built visible and hidden at the end.
Object& addLeaveQuestion(Object& canvas, tournmentPage& page) {
    Object& popup =
        kit::popup(canvas, "Leavebracket", "leave the tournament?", {.size = {640, 384}, .accent = theme::Amber});
    popup.add<Exitset>();
    kit::icon(popup, "trophy", {0, 56}, 72, theme::Amber);
    kit::label(popup, "a paid run is kept", {.at = {0, -32}, .size = {560, 64}});
    kit::button(popup, "leave", {.at = {-144, -128}, .size = {264, 64}}, HANDLER(page, Gotochampionpage));
    kit::button(popup, "stay", {.at = {144, -128}, .size = {264, 64}, .look = kit::Primary},
                HANDLER(page, Hideexitpage));
    popup.hide();
    return popup;
}

} // namespace

void addTournamentPage(MenuScene& scene) {
    Object& root = kit::page(scene.pages, "Tournamentpage");
    kit::backdrop(root, theme::Violet);
    // Before the page, which hides itself when it is created: the garage needs the bracket while it is unseen.
    auto& bracket = kit::group(root, "Bracket").add<Checktournament>();
    auto& page = root.add<tournmentPage>();

    fillData(bracket);
    bracket._Loadingset = scene.menu._Loadingset;
    page.Cupimg = addCupAndPrize(bracket);
    // The player's half has to come first, because both halves append to the same list of flags.
    addHalf(bracket, bracket.Playerround, -1);
    addHalf(bracket, bracket.AIPlayerround, 1);
    page.CupImage1 = addNextMatch(bracket);
    kit::slideIn(bracket.object(), {0, -24});
    page._Set1 = bracket.object();
    // The index into _Allcups is the tournament's number, so the pictures are added in that order.
    for (int tournament = 0; tournament < kTournamentCount; ++tournament) {
        page._Allcups.push_back(art::cupPicture(tournament));
    }

    const kit::Header header = kit::header(root, "tournaments", HANDLER(page, backBtnClick));
    // The header's title comes with a setLanguageText, which is turned off so that only the live
    // text below writes it. The title changes with the tournament chosen, whereas "tournaments" is
    // fixed.
    header.title.object().get<setLanguageText>()->setEnabled(false);
    live(header.title, [] { return localised(lookOfTournament(Selectlevel::Tournamentnumber).key); });
    page.goldCount = addGoldChip(header);
    page.diamondsCount = addDiamondChip(header);
    page.Exitset = addLeaveQuestion(scene.popups, page);
}

} // namespace ib
