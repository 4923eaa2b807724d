// The duel war's fight zone: the choice of a side, and the chat, score and punches around the show fight.
#include "scenes/modes/mode_pages.h"

#include "art/robots.h"
#include "fight/robot_sounds.h"
#include "modes/duel_cards.h"
#include "modes/duel_zone.h"
#include "scenes/live_text.h"
#include "scenes/robot_pictures.h"
#include "services/ad_facade.h"
#include "shell/localisation.h"
#include "shell/wallet.h"

namespace ib {
namespace {

using Zone = Selectplayerforduelwar;

/// Either gold punch buys two thirds of a point a gold, so a won event stakes 3,000 or 4,500 gold.
constexpr std::array kPrices{0, 150, 0, 1500};
// The zone is handed the strings "cheer 1" to "cheer 8", built by number in addFightZone, so a
// higher count needs a text for every new number.
constexpr int kCheerCount = 8;
constexpr Vec2 kSidePanelSize{264, 288};
// Distance from a screen edge to a side panel's centre: half the width, 132, on top of the margin
// leaves just the margin free outside. The chat adds it to the left edge and the score subtracts
// it from the right, which keeps the two symmetrical.
constexpr float kSidePanelX = theme::Margin + kSidePanelSize.x / 2;
constexpr float kSidePanelY = -48;

/// `side` is 1 or 2. Answers the portrait.
Image& addSideCard(Object& set, Zone& zone, int side) {
    const bool first = side == 1;
    const Color color = first ? theme::Cyan : theme::Red;
    Object& card = kit::panel(set, "Side", {{first ? -376 : 376, -44}, {400, 560}, kit::Surface::Lit, color}).object();
    kit::glow(card, {{0, 80}, {400, 400}}, withAlpha(color, 0.4f));
    Image& figure = kit::picture(card, "Figure", nullptr, {{0, 84}, {282, 376}});
    Image& portrait = kit::framedPicture(card, "Portrait", nullptr, {{-140, -140}, {72, 72}}, color);
    figure.mirrored = !first;
    Text& team =
        kit::text(card, "Team", "",
                  {.at = {-88, -124}, .size = {264, 0}, .style = theme::Title, .align = Align::Left, .fontSize = 32});
    Text& robot = kit::text(
        card, "Robot", "", {.at = {-88, -160}, .size = {264, 0}, .align = Align::Left, .color = color, .fontSize = 20});
    kit::button(card, "back this robot", {.at = {0, -228}, .size = {352, 64}, .look = kit::Primary},
                HANDLER_WITH(zone, Playerselected, side));
    // `first` is copied because it is a local that ends with this function. The other captured
    // names are references to objects in the scene, which have to live as long as the card.
    card.add<WhileShown>([&, first] {
        // Read anew at each refresh, so another event appears without rebuilding the page.
        // Contentobj must point at an event whenever the card is shown, because it is dereferenced
        // at once.
        const Duelwarcontent& event = *zone.Contentobj;
        const int slot = first ? event.Getplayerindexvalue() : event.GetAIplayerindexvalue();
        figure.picture = art::robotFigure(slot);
        team.text = first ? event._Teamonetext : event._Teamtwotext;
        robot.text = fullNameOfSlot(slot);
    });
    kit::slideIn(card, {first ? -120 : 120, 0});
    return portrait;
}

// The cards refresh their own figures and names. The portraits, the event title and the win amount
// are only created here and handed to the zone to fill.
void addSideChoice(Zone& zone) {
    Object& set = kit::group(zone.object(), "Selectplayerset");
    kit::backdrop(set, theme::Red);
    kit::rays(set, {0, 8}, 420, withAlpha(theme::Amber, 0.7f));
    zone.SelectPlayer1 = addSideCard(set, zone, 1);
    zone.SelectPlayer2 = addSideCard(set, zone, 2);
    kit::label(set, "choose your side", {.at = {0, 200}, .size = {320, 0}, .style = theme::Heading});
    zone._SelectTeamText = kit::text(set, "Event title", "", {.at = {0, 160}, .size = {320, 0}, .color = theme::Muted});
    kit::text(set, "VS", "VS", {.at = {0, 8}, .size = {240, 0}, .style = theme::Display, .fontSize = 112});
    kit::label(set, "a win pays your stake", {.at = {0, -176}, .size = {320, 0}, .style = theme::Caption});
    zone._SelectwinrewardText = addAmount(set, "Multiplier", {0, -224}, 52);
    zone.Selectplayerset = set;
}

struct Fighter {
    Image& portrait;
    Image& bar;
    Text& team;
};

// `side` is a sign, -1 or 1, that multiplies each x, so both fighters share one set of distances.
// The bar, 408 wide around 316, runs from 112 to 520, where the team name is placed, and the
// portrait begins at 536.
Fighter addFighter(Object& top, float side, Color color) {
    const Align outward = side < 0 ? Align::Left : Align::Right;
    Image& portrait = kit::framedPicture(top, "Portrait", nullptr, {{side * 572, 0}, {72, 72}}, color);
    portrait.mirrored = side > 0;
    Image& bar = kit::bar(top, "Strength", {{side * 316, 16}, {408, 26}}, color);
    // Filled from its outer end, the right bar shrinks towards its own portrait and loses strength
    // on the clock's side.
    if (side > 0) bar.fill = Image::Fill::FromRight;
    return {portrait, bar,
            kit::text(top, "Team", "",
                      {.at = {side * 520, -20}, .size = {300, 0}, .style = theme::Overlay, .align = outward})};
}

void addFighters(Object& set, Zone& zone) {
    Object& top = kit::group(kit::anchor(set, kit::Top), "Fighters", {0, -kit::kHeaderHeight - 52});
    const Fighter own = addFighter(top, -1, theme::Cyan), other = addFighter(top, 1, theme::Red);
    zone.Fightzoneplayer1 = own.portrait;
    zone.Fightzoneplayer2 = other.portrait;
    zone.Playerhealthbar = own.bar;
    zone.AIplayerhealthbar = other.bar;
    zone._Teamonetext = own.team;
    zone._Teamtwotext = other.team;
    Object& clock = kit::panel(top, "Clock", {{0, 12}, {184, 52}, kit::Surface::Glass}).object();
    live(kit::text(clock, "Zone timer", "", {.size = {168, 0}, .style = theme::Number, .fontSize = 32}),
         [&zone] { return hoursMinutesAndSeconds(zone.Contentobj->timeLeft()); });
    zone._FightzoneTeamText = kit::text(
        kit::anchor(set, kit::Top), "Event title", "",
        {.at = {60, -kit::kHeaderHeight / 2}, .size = {360, 0}, .style = theme::Strong, .color = theme::Muted});
}

void addChat(Object& set, Zone& zone) {
    constexpr Vec2 kView{232, 228};
    // Far taller than a chat will get, so the text's own box does not cut it short and the scroll
    // area alone decides what is seen.
    constexpr float kUnbounded = 1e6f;
    Object& panel = kit::panel(kit::anchor(set, kit::Left), "Chat",
                               {{kSidePanelX, kSidePanelY}, kSidePanelSize, kit::Surface::Glass})
                        .object();
    kit::section(panel, "chat", {0, 120}, kView.x);
    Text& hint = kit::label(panel, "throw a punch to cheer",
                            {.at = {0, -12}, .size = {kView.x, 96}, .color = theme::Muted, .fontSize = 18});
    ScrollView& view = kit::scrollArea(panel, "Lines", {{0, -16}, kView});
    Text& lines = kit::text(*view.content, "Chat lines", "",
                            {.size = {kView.x - 8, kUnbounded}, .align = Align::Left, .fontSize = 16});
    // Hung from its top left corner, the text grows downwards from y 0, so its lowest bound is
    // minus its height. The content size below relies on this.
    lines.pivot = {-1, 1};
    lines.verticalAlign = VerticalAlign::Top;
    zone._Contentext = lines;
    // `followed` keeps the last text handled, so the view moves only when the lines change and the
    // player can scroll back in between. It starts as "?" so that an empty chat still counts as a
    // change on the first run; starting it empty would return early, with the hint and the content
    // size not yet set.
    panel.add<WhileShown>([&, followed = std::string("?")]() mutable {
        if (followed == lines.text) return;
        followed = lines.text;
        hint.object().setShown(followed.empty());
        // Lines that reach down to -300 give a content height of 300 in a view 228 high. The size
        // is set before scrollTo because range() is read right after it.
        view.contentSize = {kView.x, -lines.bounds().min.y};
        view.scrollTo(view.range());
    });
}

void addScore(Object& set, Zone& zone) {
    constexpr float kWidth = 232;
    Object& panel = kit::panel(kit::anchor(set, kit::Right), "Score",
                               {{-kSidePanelX, kSidePanelY}, kSidePanelSize, kit::Surface::Glass})
                        .object();
    kit::section(panel, "points", {0, 120}, kWidth);
    Text& points = kit::text(panel, "Zone points", "",
                             {.at = {0, 76}, .size = {kWidth, 0}, .style = theme::Number, .fontSize = 32});
    Image& bar = kit::bar(panel, "Points", {{0, 40}, {kWidth, 16}}, theme::Green);
    Text& state =
        kit::text(panel, "Target", "", {.at = {0, 8}, .size = {kWidth, 0}, .style = theme::Strong, .fontSize = 16});
    kit::divider(panel, {0, -24}, kWidth);

    // Key and value meet at x -4: the key is aligned right to it and the value starts from it.
    // That is why the stake's text opens with " : ".
    const auto addRow = [&](const char* key, const char* name, float y, Color color) -> Text& {
        kit::label(panel, key, {.at = {-4, y}, .size = {112, 0}, .style = theme::Caption, .align = Align::Right});
        kit::icon(panel, "coin", {104, y}, 24);
        return kit::text(panel, name, "",
                         {.at = {-4, y},
                          .size = {94, 0},
                          .style = theme::Number,
                          .align = Align::Left,
                          .color = color,
                          .fontSize = 24});
    };
    Text& stake = addRow("stake", "Stake", -60, theme::Bright);
    zone._FightzoneRewardText = addRow("payout", "Payout", -104, theme::Amber);
    panel.add<WhileShown>([&] {
        const Duelwarcontent& event = *zone.Contentobj;
        // Falls below zero once the points pass the target, so the tests ask for more than zero:
        // 250 of 300 reads "50 more to win", while 300 and 350 both read "Target reached".
        const int missing = event.target() - event.points();
        points.text = fmt::format("{} / {}", event.points(), event.target());
        // Cast before dividing, since whole numbers would give 0 until the target is reached; 250
        // of 300 has to fill about 0.83.
        bar.fillAmount = float(event.points()) / float(event.target());
        state.text = missing > 0 ? localised("{} more to win", missing) : localised("Target reached");
        state.color = missing > 0 ? theme::Muted : theme::Green;
        stake.text = fmt::format(" : {}", event.stake());
    });
}

struct PunchLook {
    const char* key;
    const char* icon;
    Color color;
    int points;
    Handler handler;
};

// `index` places the tile, picks its price from kPrices and chooses its slot in
// zone._Allpricetexts, so all three must keep one order. The centres fall at -462, -154, 154 and
// 462, and tiles 292 wide leave gaps of 16.
void addPunch(Object& row, Zone& zone, int index, const PunchLook& look) {
    constexpr Vec2 kSize{292, 104};
    Object& tile =
        kit::panel(row, look.key, {{308 * (float(index) - 1.5f), 0}, kSize, kit::Surface::Lit, look.color}).object();
    Button& button = kit::tappable(tile, kSize, look.handler);
    kit::icon(tile, look.icon, {-100, 14}, 48, look.color);
    kit::text(tile, "Points", fmt::format("+{}", look.points),
              {.at = {-100, -30}, .size = {80, 0}, .style = theme::Number, .color = look.color, .fontSize = 20});
    kit::label(tile, look.key, {.at = {42, 24}, .size = {188, 0}, .style = theme::Heading, .fontSize = 22});
    Object& well = kit::panel(tile, "Cost", {{42, -20}, {184, 40}, kit::Surface::Inset}).object();
    const int price = kPrices[index];
    // A price of 0 marks a punch that costs no gold, so its text gets no coin and starts empty.
    Text& cost = price > 0 ? addAmount(well, "Price", {}, 24)
                           : kit::text(well, "Price", "", {.size = {176, 0}, .style = theme::Strong, .fontSize = 18});
    zone._Allpricetexts[index] = cost;

    // The video punch is recognised by its points, which works as long as no other punch is worth
    // the same number.
    const bool isVideo = look.points == Zone::Addultrapunchvalue;
    tile.add<WhileShown>([&, price, isVideo] {
        const bool affordable = isVideo ? admanager::isRewardedVideoReady() : storeManager::getGold() >= price;
        const bool open = zone.Contentobj->takesPunches();
        // The tile turns grey when the punch cannot be had or time is up, but the button is
        // switched off by time alone. A tap on a grey tile can therefore still reach the handler,
        // which has to cope with too little gold or a video that is not ready.
        tile.tint = affordable && open ? kWhite : rgb(0x737373);
        // Once time is up a punch has nothing to land on.
        button.interactable = open;
    });
}

void addPunches(Object& set, Zone& zone) {
    // Listed in the order of kPrices: 0, 150, 0 and 1500 gold. The array ends with this function,
    // so addPunch's refresh copies the values it needs and keeps no reference to a look.
    const std::array<PunchLook, 4> looks{{
        {"punch", "punch", theme::Cyan, Zone::Addpunchvalue, HANDLER(zone, Punch)},
        {"super punch", "power", theme::Amber, Zone::Addsuperpunchvalue, HANDLER(zone, Superpunch)},
        {"ultra punch", "video", theme::Violet, Zone::Addultrapunchvalue, HANDLER(zone, Ultrapunch)},
        {"mega punch", "fire", theme::Red, Zone::Addsuperultrapunch, HANDLER(zone, SuperUltrapunch)},
    }};
    Object& row = kit::group(kit::anchor(set, kit::Bottom), "Punches", {0, 80});
    for (int index = 0; index < std::ssize(looks); ++index) addPunch(row, zone, index, looks[index]);
    kit::slideIn(row, {0, -100});
}

/// Coins that fly up from the punches; the zone tilts them towards the one that was bought.
Object& addCash(Object& set) {
    Object& cash = kit::group(set, "Cashobj", {0, 96});
    for (int coin = 0; coin < 7; ++coin) {
        // Multiples of 53 modulo 120 scatter the coins the same way each time: x runs -60, -7, 46,
        // -21, 32, -35, 18, and each coin sits 22 lower than the one before.
        const Vec2 at{float(coin * 53 % 120 - 60), -22.f * float(coin)};
        // The offset cancels the coin's own x, so they all set out from one point below and fan
        // out on the way. Sizes fall from 44 to 26.
        kit::slideIn(kit::icon(cash, "coin", at, 44 - 3 * float(coin)).object(), {-at.x, -220}, 0.03f * float(coin));
    }
    cash.add<Disableit>(0.5f);
    cash.hide();
    return cash;
}

void addTimeUp(Object& set, Zone& zone) {
    Object& band = kit::banner(set, "Time up", {{0, -40}, {640, 136}});
    kit::label(band, "time is up",
               {.at = {0, 20}, .size = {520, 0}, .style = theme::Display, .color = theme::Amber, .fontSize = 56});
    kit::label(band, "go back for the result", {.at = {0, -38}, .size = {520, 0}, .style = theme::Overlay});
    kit::slideIn(band, {240, 0});
    // The refresh belongs to `set` and not to the band: once hidden, the band would no longer run
    // a refresh of its own and could not come back.
    set.add<WhileShown>([&] { band.setShown(!zone.Contentobj->takesPunches()); });
}

} // namespace

// One page holds two views: the side choice, visible from the start, and the fight set, which
// stays hidden until it is shown through zone.Fightzoneset. The zone is added first because the
// builders store their widgets in it and bind their buttons to it.
void addFightZone(MenuScene& scene) {
    Object& root = kit::page(scene.pages, "Fightzone");
    auto& zone = root.add<Zone>();
    // The tiles read the same table, so the prices they show as affordable and those the zone
    // holds cannot drift apart.
    zone.Pricevalues = kPrices;
    for (int cheer = 1; cheer <= kCheerCount; ++cheer) zone._Playertexts.push_back(fmt::format("cheer {}", cheer));
    addSideChoice(zone);
    addGoldChip(kit::header(root, "duel war", HANDLER(zone, backBtnClick)));

    Object& set = kit::group(root, "Fightzoneset");
    set.hide();
    addFighters(set, zone);
    addChat(set, zone);
    addScore(set, zone);
    addPunches(set, zone);
    zone.Cashobj = addCash(set);
    addTimeUp(set, zone);
    zone.Fightzoneset = set;
}

} // namespace ib
