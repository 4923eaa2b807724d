// The duel war's page: three event cards, each at a pace of its own.
#include "scenes/modes/mode_pages.h"

#include "modes/duel_cards.h"
#include "scenes/live_text.h"
#include "shell/localisation.h"

namespace ib {
namespace {

// Builds the duel war page with a row of event cards that differ in title and pace. A
// Duelwarcontent component on each card runs its event and shows or hides the parts stored in its
// fields, while small watchers keep the remaining parts in step with those. Several parts share
// one spot because they belong to different stages of an event: announced, open, running, decided,
// paid out. The helpers for a card run in one go, so a watcher may use a field that a later helper
// fills.
constexpr Vec2 kCardSize{392, 512};
constexpr float kCardPitch = 412;
constexpr float kInnerWidth = 344;

struct Pace {
    const char* key;
    // Both are in minutes: 0.25 is fifteen seconds and 8 * 60 is eight hours.
    float upcomingMinutes, ongoingMinutes;
};
/// An announcement's time only starts once it is seen, so the first card's is short: there is soon something to enter.
/// An event pays back its stake two or three times, so the shortest one still takes half an hour: all three cards
/// kept going earn about what the campaign's middle chapters do.
constexpr std::array<Pace, 3> kPaces{{{"blitz", 0.25f, 30}, {"main event", 1, 2 * 60}, {"marathon", 5, 8 * 60}}};

// The two lists have no name in common, so a pairing of one name from each cannot set a team
// against itself. A new name must keep to that.
const std::vector<std::string> kHomeTeams{"Anvils",  "Bolts",  "Dynamos", "Furnace",
                                          "Pistons", "Rivets", "Sparks",  "Titans"};
const std::vector<std::string> kAwayTeams{"Crushers", "Gears",     "Hammers",  "Magnets",
                                          "Rockets",  "Scrappers", "Turbines", "Wreckers"};

// The portraits start without a picture, as the robots are only known once the card has an event.
void addRobots(Object& root, Duelwarcontent& card) {
    card.Player1 = kit::framedPicture(root, "Player1", nullptr, {{-90, 104}, {164, 164}}, theme::Cyan);
    card.Player2 = kit::framedPicture(root, "Player2", nullptr, {{90, 104}, {164, 164}}, theme::Red);
    // Mirrored, so that the two robots face each other across the plate.
    card.Player2->mirrored = true;
    Image& plate = kit::disc(root, "Versus", {0, 64}, 60, theme::Night);
    plate.edge = {2, theme::Amber};
    kit::text(plate.object(), "VS", "VS",
              {.size = {52, 0}, .style = theme::Title, .color = theme::Amber, .fontSize = 26});
    card._Teamname =
        kit::text(root, "Teamname", "", {.at = {0, -8}, .size = {kInnerWidth, 0}, .style = theme::Heading});
}

void addStatus(Object& root, Duelwarcontent& card) {
    Object& well = kit::panel(root, "Status", {{0, -84}, {kInnerWidth, 92}, kit::Surface::Inset}).object();
    const kit::TextOptions caption{.at = {0, 26}, .size = {320, 0}, .style = theme::Caption};
    // Both captions stand above the same timer, so one of them must be shown at a time: the first
    // while the event is announced, the second while it runs.
    card.Starttext = kit::label(well, "starts in", caption).object();
    card.Endstext = kit::label(well, "ends in", caption).object();
    card.Timertext =
        kit::text(well, "Event timer", "", {.at = {0, -12}, .size = {320, 0}, .style = theme::Number, .fontSize = 40});

    // The three verdicts fill the middle of the well, where the timer stands otherwise.
    const kit::TextOptions verdict{.size = {320, 0}, .style = theme::Title};
    Text& won = kit::label(well, "you won!", verdict);
    Text& lost = kit::label(well, "you lose!", verdict);
    Text& over = kit::label(well, "time is up", verdict);
    won.color = theme::Green;
    lost.color = theme::Red;
    card.Youwintext = won.object();
    card.Youlosetext = lost.object();
    // Follows the result button, which is the sign that time has run out but the outcome has not
    // been looked at yet. The button is created later, in addActions, and is read here only when
    // the card is shown.
    well.add<WhileShown>([&over, &card] { over.object().setShown(card.Matchrewardbtn->isShown()); });
}

void addProgress(Object& root, Duelwarcontent& card) {
    // The figure reads above a slim bar, not in white over its green.
    Image& bar = kit::bar(root, "Points", {{0, -164}, {kInnerWidth, 8}}, theme::Green);
    Text& points = kit::text(root, "Event points", "", {.at = {0, -143}, .size = {300, 0}, .style = theme::Caption});
    // The captured names are references to objects that stay in the scene, so they remain valid
    // after this function returns.
    root.add<WhileShown>([&] {
        // The casts keep the fraction: 30 of 120 points fill a quarter of the bar.
        bar.fillAmount = float(card.points()) / float(card.target());
        points.text = localised("{} / {} points", card.points(), card.target());
    });
}

// All the buttons, the spinner and the lock share the bottom of the card, so just one of them may
// be visible at a time. The card's component decides on its stored objects and the lock follows
// the caption of the announcement.
void addActions(Object& root, Duelwarcontent& card) {
    const kit::ButtonOptions place{.at = {0, -206}, .size = {kInnerWidth, 60}, .look = kit::Primary};
    // Enter and fight call the same handler. The group lets the card hide both at once, while the
    // two stored buttons let it choose the wording.
    card.Enterbtn = kit::group(root, "Enterbtn");
    card.Enterbtntext = kit::button(*card.Enterbtn, "enter", place, HANDLER(card, Enterbuttonisclicked)).object();
    card.Fighttext = kit::button(*card.Enterbtn, "fight!", place, HANDLER(card, Enterbuttonisclicked)).object();
    card.Matchrewardbtn = kit::button(root, "see the result", place, HANDLER(card, Matchresultbtnclikced)).object();
    const kit::PriceButton collect = kit::priceButton(root, "claim", {place.at, place.size, kit::Positive},
                                                      HANDLER(card, ClickedonCollectrewardsbtn));
    // Asked again while it is shown, so the price on the button is the reward of the event at
    // hand.
    live(collect.price, [&card] { return std::to_string(card.Showrewardtoplayer()); });
    card.Collectrewardbtn = collect.button.object();

    card.Matchloadnow = kit::group(root, "Matchloadnow", place.at);
    kit::spinner(*card.Matchloadnow, {-144, 0}, 36);
    kit::label(*card.Matchloadnow, "next event",
               {.at = {16, 0}, .size = {272, 0}, .style = theme::Strong, .color = theme::Muted});

    Object& closed = kit::panel(root, "Closed", {place.at, place.size, kit::Surface::Inset}).object();
    kit::icon(closed, "lock", {-136, 0}, 26, theme::Muted);
    kit::label(closed, "opens soon", {.size = {232, 0}, .style = theme::Strong, .color = theme::Muted});
    // Closed has no field in the card, so it copies the visibility of the starting caption.
    root.add<WhileShown>([&closed, &card] { closed.setShown(card.Starttext->isShown()); });
}

void addCard(Object& row, int index) {
    const Pace& pace = kPaces[index];
    // Cards stand at -412, 0 and 412, which leaves 20 between them.
    Object& root =
        kit::panel(row, fmt::format("Event{}", index + 1), {{kCardPitch * float(index - 1), 0}, kCardSize}).object();
    auto& card = root.add<Duelwarcontent>();
    card.Starttimerange = card.Endtimerange = 0;
    card.StarttimeinMins = pace.upcomingMinutes;
    card.EndtimerinMins = pace.ongoingMinutes;
    card.TeamNamesOne = kHomeTeams;
    card.TeamNameTwo = kAwayTeams;
    card._Allcolors = {theme::Red, rgb(0x3f74c8), theme::Green};

    // Keeps 2 clear of the card's edge at the sides and the top: it is 388 wide inside 392 and
    // ends at 254 below the card's 256.
    Image& wash = kit::block(root, "Bgimage", {{0, 103}, {kCardSize.x - 4, 302}}, kWhite);
    wash.corners = {15, 0, 0, 0};
    wash.gradient = {.end = withAlpha(kWhite, 0), .start = withAlpha(kWhite, 0.6f)};
    card.Bgimage = wash;
    kit::label(root, pace.key,
               {.at = {-172, 222}, .size = {250, 0}, .style = theme::Title, .align = Align::Left, .fontSize = 28});
    card.Winrewardtext = kit::text(root, "Winrewardtext", "",
                                   {.at = {172, 222},
                                    .size = {64, 0},
                                    .style = theme::Title,
                                    .align = Align::Right,
                                    .color = theme::Amber,
                                    .fontSize = 34});
    // A child of the reward text, so the coin comes and goes with the number.
    kit::icon(card.Winrewardtext->object(), "coin", {-66, 0}, 30);

    addRobots(root, card);
    addStatus(root, card);
    addProgress(root, card);
    addActions(root, card);
    // The last argument grows by 0.06 per card, so they arrive one after the other from left to
    // right.
    kit::slideIn(root, {0, -48}, 0.06f * float(index));
}

} // namespace

void addDuelWarPage(MenuScene& scene) {
    Object& root = kit::page(scene.pages, "Duelwarpage");
    auto& page = root.add<Duelwarpage>();
    kit::backdrop(root, theme::Red);
    // Two steps in a fixed order: the page handles the click while it is still open and is closed
    // after that.
    const Handler back{"backBtnClick", [&page] {
                           page.backBtnClick();
                           page.Close();
                       }};
    addGoldChip(kit::header(root, "duel war", back));

    Object& row = kit::group(root, "Events", {0, -12});
    for (int index = 0; index < std::ssize(kPaces); ++index) addCard(row, index);
    kit::label(root, "duel war explained",
               {.at = {0, -312}, .size = {1180, 56}, .color = theme::Muted, .fontSize = 20});
}

} // namespace ib
