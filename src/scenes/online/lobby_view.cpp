/*
 * Builds the online lobby on the right half of the screen, the wait for an opponent, the
 * countdown, and the scene that leads on to an arena. addOnlineLobby puts the parts together in an
 * order that matters, as later ones use what earlier ones stored on the page. A table's index in
 * kOnlineTables ties everything together: it sets the row's height on the screen, the entries in
 * the page's lists, the plate shown during the wait and the path of the coins. Those lists are
 * filled side by side and must stay in table order.
 */
#include "scenes/online/online_pages.h"

#include "art/arenas.h"
#include "art/robots.h"
#include "match/versus_page.h"
#include "menus/level_map.h"
#include "online/coordinator.h"
#include "online/friends.h"
#include "online/game_client.h"
#include "online/lobby.h"
#include "platform/core/clocks.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "scenes/arena/arena_parts.h"
#include "scenes/live_text.h"
#include "scenes/shell_parts.h"
#include "shell/localisation.h"
#include "shell/robot_slot.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"

namespace ib {
namespace {

// Counted from the right edge of the screen: past the margin, then half the lobby's width to reach
// its middle.
constexpr float kLobbyX = -theme::Margin - kLobbyWidth / 2;
constexpr float kTabsY = 232;
constexpr Vec2 kPlateSize{kLobbyWidth, 88};
constexpr float kFeeX = 204;

// Table 0 sits at 148, table 1 at 52 and table 4 at -236. Plates are 88 high, so a step of 96
// leaves 8 between them.
float plateY(std::size_t table) {
    return 148 - 96 * float(table);
}

/// A group in the middle of the lobby's half of the screen.
Object& addSide(Object& canvas, const char* name) {
    return kit::group(kit::anchor(canvas, kit::Right), name, {kLobbyX, 0});
}

// Call this once per table, in rising order: the lists are only appended to, so the order of the
// calls decides which entry belongs to which table.
void addTableRow(Multiplayerlist& list, Versuspage& page, std::size_t index) {
    const OnlineTable& table = kOnlineTables.at(index);
    Text& prize = addTablePlate(*list._list, table, {{0, plateY(index)}, kPlateSize});
    Object& plate = *prize.object().parent();
    // Each row starts 0.05 after the one above it, so the fifth comes in 0.2 behind the first.
    kit::slideIn(plate, {120, 0}, 0.05f * float(index));
    list.tablePlates.push_back(plate);
    kit::icon(plate, "friends", {-192, -20}, 22, theme::Muted);
    list._Allplayersonlinetexts.push_back(
        kit::text(plate, "Playersonline", "",
                  {.at = {-174, -20}, .size = {64, 0}, .style = theme::Caption, .align = Align::Left}));

    kit::label(plate, "entry fee", {.at = {kFeeX, 27}, .size = {152, 0}, .style = theme::Caption}).tracking = 0;
    // The whole plate is the button; this only looks like one.
    const kit::PriceButton fee =
        kit::priceButton(plate, "", {.at = {kFeeX, -11}, .size = {152, 50}, .look = kit::Primary, .icon = "coin"}, {});
    fee.button.setEnabled(false);
    // The handler counts tables from 1, so the first row passes 1. _Multiplayerlevel on the page
    // counts the same way.
    kit::tappable(plate, kPlateSize, withClick(HANDLER_WITH(list, Hidelist, int(index) + 1)));
    // Just the look changes; the plate keeps its tap. The gold is read once, as the row is built,
    // and an amount equal to the fee counts as enough.
    if (storeManager::getGold() < table.fee) {
        fee.price.color = theme::Red;
        plate.tint = {0.6f, 0.6f, 0.6f, 1};
    }

    // Four parallel lists: entry i of each belongs to table i. A row that skipped one of them
    // would shift the entries of the tables after it.
    page._Assignrewardvalues.push_back(table.prize);
    page._Assignmultiplayercosts.push_back(table.fee);
    page._Allmultiplayerrewardtexts.push_back(prize);
    page._Allmultiplayercosts.push_back(fee.price);
}

void addTableHint(Object& list) {
    // Asked again as the text refreshes, and the first case that holds wins. The weak condition
    // goes before the connection test, so a player without a connection isn't told to wait for
    // one. A missing client falls through to the plain request to pick a table.
    const auto hint = [] {
        const bool isWeak = GameScreen::Instance && GameScreen::Instance->isForceLoadGameInWeakCondition;
        if (isWeak) return localised("no connection: you will fight a stand-in");
        if (TGameClient::mee && !TGameClient::mee->isConnectedAndReady()) {
            return localised("connecting: a table is paid for once its room is reached");
        }
        return localised(FriendListGUI::JoiningFrndRoomID.empty() ? "pick a table"
                                                                  : "pick a table to join your friend");
    };
    kit::banner(list, "Hintplate", {{0, -312}, {kLobbyWidth, 40}});
    live(kit::text(list, "Hint", "", {.at = {0, -312}, .size = {kLobbyWidth - 48, 0}, .style = theme::Overlay}), hint);
}

/// Returns the count of friends online, on their tab.
Text& addTabs(Object& lobby, multiPlayerType& tabs) {
    constexpr Vec2 kSize{kLobbyWidth / 2 - 4, 56};
    constexpr float kX = kLobbyWidth / 4 + 2;
    kit::block(lobby, "Tabplate", {{0, kTabsY}, {kLobbyWidth, kSize.y}}, withAlpha(theme::Night, 0.9f));
    tabs.roomBtn = kit::tab(lobby, "tables", {{-kX, kTabsY}, kSize}, withClick(HANDLER(tabs, tablesClick))).button;
    const kit::Tab friends = kit::tab(lobby, "friends", {{kX, kTabsY}, kSize}, withClick(HANDLER(tabs, friendClick)));
    tabs.friendsBtn = friends.button;

    tabs.selectedTab = kit::group(lobby, "selectedTab", {0, kTabsY});
    // The friends tab's mark serves both tabs. It moves to x 150 inside a group at the middle, and
    // the group's x scale of -1 mirrors it to -150, over the tables tab. A scale of 1 puts it back
    // over the friends tab.
    friends.chosen.setParent(tabs.selectedTab, false);
    friends.chosen.localPosition = {kX, 0, 0};
    friends.chosen.show();
    tabs.selectedTab->localScale.x = -1;

    Image& badge = kit::block(lobby, "Friendsbadge", {{kLobbyWidth / 2 - 64, kTabsY + 26}, {120, 22}}, theme::Green);
    badge.slant = theme::Slant;
    return kit::text(badge.object(), "FriendCount", "",
                     {.size = {112, 0}, .style = theme::Caption, .color = theme::Night});
}

// Copies _Cashtext from the page, so that must be set before the lobby is built.
Object& addCoinPile(Object& canvas, Versuspage& page) {
    constexpr int kCoins = 7;
    // From the wallet's coin to a plate's, both from the middle of the screen's right edge.
    constexpr Vec2 kWallet{-172, 304};
    Object& holder = kit::group(kit::anchor(canvas, kit::Right), "Coinpile", kWallet);
    auto& pile = holder.add<Cashanim>();
    pile._Cashtext = page._Cashtext;
    pile.Parentobj = kit::group(holder, "Coins");
    for (int coin = 0; coin < kCoins; ++coin) kit::icon(*pile.Parentobj, "coin", {}, 44);
    for (std::size_t table = 0; table < kOnlineTables.size(); ++table) {
        const Vec2 way = Vec2{kLobbyX + kFeeX, plateY(table)} - kWallet;
        // The angle is measured from straight down, and the distance is negative to match: turn by
        // the angle, move by the distance along the turned y axis, and the coin lands on the fee.
        // A plate right below the wallet would give angle 0 and minus the plain distance.
        pile.Rotationvalues.push_back(glm::degrees(std::atan2(way.x, -way.y)));
        pile.Postionvalues.push_back(-glm::length(way));
    }
    holder.hide();
    return holder;
}

void addTables(Object& canvas, Versuspage& page) {
    Object& lobby = addSide(canvas, "Tables");
    auto& list = lobby.add<Multiplayerlist>();
    list._list = kit::group(lobby, "List");
    for (std::size_t table = 0; table < kOnlineTables.size(); ++table) addTableRow(list, page, table);
    addTableHint(*list._list);
    // The inner call runs first: the tabs make the count text that the friends list then fills.
    page.friendsList = addFriendsList(lobby, addTabs(lobby, lobby.add<multiPlayerType>()));

    list._Ignoreobj = kit::group(lobby, "Ignoreobj");
    // 560 high around the middle, this spans 280 to -280. That covers the tabs, which reach up to
    // 260, and the last plate, whose lower edge is at -280.
    list._Ignoreobj->add<Control>().size = {kLobbyWidth, 560};
    kit::spinner(*list._Ignoreobj, {40 - kLobbyWidth / 2, kTabsY}, 36);
    // addOnlineLobby later fetches the Multiplayerlist from this object, so the two must stay on
    // the same one.
    page.multiPlayerType = lobby;
}

/// Faces flick by like a reel, until one of them stops it.
void addReel(Object& panel, Vec2 at) {
    constexpr double kFacesPerSecond = 6;
    constexpr std::array kRobots{2, 4, 6, 8, 10, 11, 13, 14};
    kit::glow(panel, {at, {360, 360}}, withAlpha(theme::Red, 0.3f));
    Image& face = kit::framedPicture(panel, "Reel", nullptr, {at, {192, 192}}, theme::Red);
    face.color = rgb(0x8d6a70);
    face.mirrored = true;
    // The callback owns its running time, so after a pause the reel goes on from where it stopped.
    face.object().add<WhileShown>([&face, kRobots, seconds = 0.0]() mutable {
        seconds += frameClock().delta();
        // Six faces a second over eight robots repeat after about 1.3 seconds. At 1.5 seconds the
        // count is 9, which wraps to 1 and shows robot 4.
        face.picture = art::robotPortrait(slotOf(kRobots[std::size_t(seconds * kFacesPerSecond) % kRobots.size()], 1));
    });
    kit::pulse(kit::text(panel, "Unknown", "?", {.at = at, .size = {120, 0}, .style = theme::Display, .fontSize = 112})
                   .object(),
               0.08f);
}

void addWaitingSet(Object& canvas, Versuspage& page) {
    Object& set = addSide(canvas, "Waitingset");
    Object& panel = kit::panel(set, "Panel", {{0, -8}, {480, 464}, kit::Surface::Glass, theme::Red}).object();
    kit::slideIn(panel, {120, 0});
    addReel(panel, {0, 104});
    kit::spinner(panel, {-192, -36}, 40);
    kit::label(panel, "looking for an opponent", {.at = {20, -36}, .size = {368, 0}, .style = theme::Heading});
    page.roomName = kit::text(panel, "roomName", "", {.at = {0, -76}, .size = {432, 0}, .style = theme::Caption});

    // The plate of the table that was picked.
    ObjectRefs plates;
    // The plates of all tables are stacked on one spot, and the callback below picks the one to
    // show.
    for (const OnlineTable& table : kOnlineTables) {
        plates.push_back(addTablePlate(panel, table, {{0, -164}, {432, 88}}).object().parent());
        addFeeCaption(*plates.back(), table, 432);
    }
    // The level counts from 1 and the plates from 0: level 3 shows index 2, the city arena. The
    // plates are captured by copy because the vector is local.
    panel.add<WhileShown>([plates, &page] { showOnly(plates, page._Multiplayerlevel - 1); });

    page.waitingSetHomeBtn = kit::iconButton(set, "home", {.at = {0, -292}}, HANDLER(page, homeBtnClick)).object();
    set.hide();
    page.Waitingset = set;
}

void addCountdown(Object& canvas, Versuspage& page) {
    Object& set = kit::group(kit::anchor(canvas, kit::Bottom), "Matchstartset", {0, 72});
    kit::panel(set, "Plate", {{}, {400, 80}, kit::Surface::Lit, theme::Amber});
    kit::label(set, "the fight starts in", {.at = {-48, 0}, .size = {264, 0}, .style = theme::Heading});
    page._Matchstartcounttext =
        kit::text(set, "Matchstartcount", "",
                  {.at = {140, 0}, .size = {96, 0}, .style = theme::Display, .color = theme::Amber, .fontSize = 72});
    set.hide();
    page._Matchstartset = set;
}

void leadToOnlineArena() {
    // The other half of the loading screen's percentage is the wait for the connection.
    constexpr float kProgressLimit = 0.5f;
    // Both flags are set before the load is started, so the arena is built for online play.
    storeManager::isMultiPlayer = true;
    Levelshandler::Isnormallevels = false;
    addLoadingSet().show();
    // The timer moves the load out of this build, so the loading screen is in place before the
    // arena starts to load.
    world().add("Onlinearena").add<Component>().startTimer("load", 0, [] {
        loadScene(Scenenames::arena(rng().integer(1, kArenaCount + 1)), kProgressLimit);
    });
}

} // namespace

// Everything is placed from the left edge, so plates of different widths share one layout. The
// prize ends 414 from that edge, which still fits the narrowest use, 432. Callers reach the plate
// as the parent of the returned text, so the text must stay its direct child.
Text& addTablePlate(Object& parent, const OnlineTable& table, kit::Box box) {
    const float left = -box.size.x / 2;
    Object& plate = kit::panel(parent, table.name, {box.at, box.size, kit::Surface::Raised, table.color}).object();
    kit::glow(plate, {{left + 48, 0}, {150, 110}}, withAlpha(table.color, 0.45f));
    kit::picture(plate, "Badge", art::badgePicture(table.badge), {{left + 48, 0}, {76, 76}});
    kit::label(
        plate, table.name,
        {.at = {left + 92, 14}, .size = {184, 0}, .style = theme::Heading, .align = Align::Left, .fontSize = 26});
    kit::label(plate, "prize", {.at = {left + 348, 27}, .size = {120, 0}, .style = theme::Caption}).tracking = 0;
    kit::icon(plate, "coins", {left + 306, -11}, 36);
    return kit::text(plate, "Prize", std::to_string(table.prize),
                     {.at = {left + 330, -11},
                      .size = {84, 0},
                      .style = theme::Number,
                      .align = Align::Left,
                      .color = theme::Amber});
}

// The width has to be the plate's own: 92 - width / 2 is then 92 from the left edge, right under
// the name. For 432 that is -124.
void addFeeCaption(Object& plate, const OnlineTable& table, float width) {
    live(kit::text(plate, "Fee", "",
                   {.at = {92 - width / 2, -20}, .size = {184, 0}, .style = theme::Caption, .align = Align::Left}),
         [fee = table.fee] { return fmt::format("{} {}", localised("entry fee"), fee); });
}

void addOnlineLobby(Versuspage& page, Object& canvas, Object& popups) {
    page.gameScreenObj = page.object().addChild("GameScreen");
    page.gameScreenObj->hide();
    page.gameScreenObj->add<GameScreen>();

    addTables(canvas, page);
    addWaitingSet(canvas, page);
    addCountdown(canvas, page);
    // Needs addTables to have run, since that sets multiPlayerType and puts the Multiplayerlist on
    // it.
    page.multiPlayerType->get<Multiplayerlist>()->_Coinanimobj = addCoinPile(canvas, page);
    addSocialFriendsPopup(popups);

    Object& leave = addQuestion(popups, "Leavematch", "leave the match?", "the fee stays paid", "coin", theme::Amber);
    kit::button(leave, "leave", answer(-1, kit::Secondary), HANDLER(page, leaveMatch));
    kit::button(leave, "stay", answer(1, kit::Primary), HANDLER(page, stayForMatch));
    leave.hide();
    page.Leavematchset = leave;
}

SceneDefinition onlineArenaScene() {
    return {.build = leadToOnlineArena};
}

} // namespace ib
