// The lobby, the fight and the rematch against a peer that is late, absent or up to no good.
#include "online/online_play.h"

#include "accounts/backend_connection.h"
#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "match/versus_page.h"
#include "menus/level_select.h"
#include "online/coordinator.h"
#include "online/friends.h"
#include "online/lobby.h"
#include "platform/motion/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text_field.h"
#include "services/social_util.h"
#include "shell/wallet.h"
#include "support/touch_fighter.h"

namespace ib::test {
namespace {

// Both flags are needed: the automatic opponent is active, and the match no longer counts as one
// between two devices.
bool isAgainstFallback() {
    return AIplayercontroller::IsautoAIactive && !storeManager::isMultiPlayer;
}

// Valid only while a fight scene is loaded, as it goes through Leveltarget::Obj.
Playermovement& player() {
    return *Leveltarget::Obj->_playermovement;
}

TEST_F(OnlinePlay, ATableTakesItsFeeOnceAndOnlyFromAWalletThatHoldsIt) {
    preset("ROBOGOLD", 500);
    openTables();
    // Table 4 costs more than the 500 gold, so the tap changes nothing. Table 3 takes exactly all
    // of it.
    tap("Hidelist(4)");
    EXPECT_EQ(gold(), 500);
    tap("Hidelist(3)");
    EXPECT_EQ(gold(), 0);
    // Once a table is taken the others stop reacting, so a second tap cannot charge a second fee.
    EXPECT_FALSE(canTap("Hidelist(1)"));
    run(3);
    EXPECT_EQ(textOf("Cashtext"), "0");
    EXPECT_THAT(textOf("roomName"), testing::MatchesRegex("ROOM NAME Tester0[0-9]{3}"));
    EXPECT_FALSE(shows("loading"));

    press(Key::Escape);
    until([] { return scenes().currentName() == "gameSelection"; }, "the menu");
    run(1);
    // Leaving has to take down both the screen object and the room, or the next visit would start
    // with leftovers.
    EXPECT_FALSE(GameScreen::Instance);
    EXPECT_FALSE(TGameClient::mee->currentRoom());
}

TEST_F(OnlinePlay, WithoutAServerTheFallbackOpponentFightsForThePrize) {
    peer.disconnect();
    server.stop();
    preset("Selectedcharacterbyuser", 5);
    openTables();
    EXPECT_TRUE(shows("no connection"));
    tap("Hidelist(1)");
    waitFor("Heavy");
    EXPECT_TRUE(isAgainstFallback());
    EXPECT_EQ(Versuspage::mee->_Assignedreward, 100);
    // A match against the fallback opponent counts as a multiplayer match too.
    EXPECT_EQ(prefs().getInt("Totalmultiplayermatchedplayed"), 1);
}

TEST_F(OnlinePlay, EachSideShowsItsOwnFiguresAlsoAfterAFallbackMatch) {
    // The page shows the power as ten times the damage figure, 5400 beside 540 for example, which
    // appending a "0" to the text checks. The number returned is the damage figure, which equals
    // the opponent's health.
    const auto shownHealth = [] {
        const Versuspage& page = *Versuspage::mee;
        const std::string damage = page.AI_Assignplayerdamage->text;
        EXPECT_EQ(page.AI_Assignplayerpower->text, damage + "0");
        return std::stoi(damage);
    };
    peer.disconnect();
    server.stop();
    preset("Levelsunlocked", 8);
    openTables();
    tap("Hidelist(1)");
    until([] { return isAgainstFallback(); }, "the fallback opponent");
    // Compared on the versus page first and again in the fight, so that the figures shown are
    // those fought with.
    EXPECT_EQ(shownHealth(), Selectlevel::AIhealth);
    untilTappable("Heavy");
    EXPECT_EQ(Leveltarget::Obj->_AIplayercontroller->AIplayerhealthvalue, Selectlevel::AIhealth);
    TouchFighter(*driver).loseMatch();
    tapWhenReady("Homebtnclicked");

    // A campaign level after the fallback match has to show its own 540 and nothing left over from
    // that match.
    openMap();
    tap("Level8");
    tapWhenReady("GotoUpgrade");
    waitFor("Gotoingame");
    EXPECT_EQ(shownHealth(), 540);
    EXPECT_EQ(shownHealth(), Selectlevel::AIhealth);
}

TEST_F(OnlinePlay, ATablePickedWhileDisconnectedStartsItsRoomOnceConnected) {
    // The two flags differ, so a mix-up of the sides would show.
    constexpr int kOwnFlag = 12, kPeersFlag = 5;
    preset("countryIndex", kOwnFlag);
    openTables();
    peer.host(7, kPeersFlag);
    // The connection is cut after the tables have opened and before one is picked, so the pick has
    // to be remembered until the client is connected again.
    TGameClient::mee->disconnect();
    joinPeer();
    EXPECT_EQ(textOf("AIplayername"), "Peerless");
    const auto& flags = Versuspage::mee->_Allcountryflagimages;
    EXPECT_EQ(Versuspage::mee->AIplayerflagimage->picture, flags.at(kPeersFlag));
    // What the other device shows of this player.
    const wire::Table& board = peer.currentRoom()->properties;
    // The host has place 0 and the joiner place 1, hence the suffix on this player's properties.
    EXPECT_EQ(wire::valueOf<std::string>(board, "playerName1"), "Tester");
    EXPECT_EQ(wire::valueOf<int>(board, "countryIndx1"), kOwnFlag);

    startFight();
    EXPECT_EQ(UIcontrol::Obj->AIplayerflagimg->picture, flags.at(kPeersFlag));
    EXPECT_EQ(textOf("opponentName"), "Peerless");
}

// One way in which a host fails the joiner. The type differs only by a capital letter from the
// fixture LetDown, which takes it as its parameter.
struct Letdown {
    const char* name;
    int robotSlot;
    bool saysGo;
    bool leaves;
};
struct LetDown : OnlinePlay, testing::WithParamInterface<Letdown> {};

TEST_P(LetDown, AJoinerGetsTheFallbackOpponent) {
    openTables();
    peer.host(GetParam().robotSlot);
    joinPeer();
    // The go comes before the leaving, so that the host disappears from a match that has already
    // been agreed on.
    if (GetParam().saysGo) peer.say(MatchEvent::GoInGame, {{"goInGame", true}});
    if (GetParam().leaves) peer.leaveRoom();
    untilTappable("Heavy");
    EXPECT_TRUE(isAgainstFallback());
    EXPECT_FALSE(shows("Peerless"));
    EXPECT_LT(TGameClient::mee->playerCount(), 2);
    // The fee is paid once: the change of opponent neither returns it nor charges it again.
    EXPECT_EQ(gold(), kFirstGold - kFee);
}
// The first host stays but never gives the go, the second gives it and leaves, and the third names
// robot slot 45, which does not exist.
INSTANTIATE_TEST_SUITE_P(OnlinePlay, LetDown,
                         testing::Values(Letdown{"NoGoInGame", 7, false, false},
                                         Letdown{"LeavesInTheCountdown", 7, true, true},
                                         Letdown{"NoSuchRobot", 45, true, false}),
                         [](const auto& test) { return test.param.name; });

// Sends wrong, untimely and mistyped messages into a running fight, and checks at the end that
// only the sound ones had an effect. Sound messages are mixed in to prove that the channel works,
// as otherwise silence would look like a refusal.
TEST_F(OnlinePlay, NothingThatThePeerOrTheDebugKeysDoUpsetsARunningFight) {
    fightInPeersRoom();
    Animator& remote = *Leveltarget::Obj->_AIplayercontroller->AIplayeranim;
    EXPECT_EQ(Leveltarget::Obj->_AIplayercontroller->AIplayerhealthvalue, 800);

    // A punch numbered as a kick, and a kick that does not exist.
    peer.say(MatchEvent::Actions, tableOf({.actions = {"-1", "7", "6", "-1", "-1", "-1"}}));
    // Long enough for a pump after the packet has certainly arrived.
    run(1.5f);
    EXPECT_THAT(std::string(remote.stateName()), testing::Not(testing::StartsWith("replay")));
    // The same slot with a number that fits it is replayed, so the two packets before it were
    // refused for their content.
    peer.say(MatchEvent::Actions, tableOf({.actions = {"-1", "2", "-1", "-1", "-1", "-1"}}));
    // The game's pump may come before the packet on a busy machine: its next one takes it.
    until([&] { return remote.stateName() == "replay2"; }, "the cross replayed");

    // This packet is sound and sets the player's health to 200. The next two both carry a health
    // of 1, one with a number where text belongs and one without any actions. Each has to be
    // refused as a whole, so the health is still 200 at the end.
    peer.say(MatchEvent::Actions, tableOf({.health = "200"}));
    wire::Table mistyped = tableOf({.health = "1"});
    mistyped["action2"] = 3;
    peer.say(MatchEvent::Actions, mistyped);
    peer.say(MatchEvent::Actions, {{"health", std::string("1")}});
    // A go and a rematch answer have no meaning in the middle of a fight, and the new room
    // properties name a place and a robot that must not replace those in use.
    peer.say(MatchEvent::GoInGame, {{"goInGame", true}});
    peer.say(MatchEvent::ReMatchAccept);
    peer.setRoomProperties({{"pos0", 0}, {"1st", false}});
    peer.setRoomProperties({{"pos0", 77}, {"AIIndx0", 44}});
    run(1);
    for (const Key key : {Key::Q, Key::W, Key::Space}) press(key);
    // Leaves time for a delayed effect, such as a waiting page or a change to the fallback
    // opponent, to show itself.
    run(12);

    EXPECT_EQ(player()._playerhitcontroller->Health, 200);
    EXPECT_EQ(player().Powerpunch, 1);
    EXPECT_EQ(Leveltarget::Obj->_AIplayercontroller->_AIhitcontroller->Health, 800);
    EXPECT_EQ(Leveltarget::AIplayerselected, 2);
    EXPECT_FALSE(Versuspage::mee->Waitingset->isShown());
    EXPECT_FALSE(isAgainstFallback());
    EXPECT_TRUE(canTap("Heavy"));

    // Gone, the peer has lost.
    peer.leaveRoom();
    // The fee was paid at the start, so the winner ends with the first gold less the fee plus the
    // prize.
    until([&] { return gold() == kFirstGold - kFee + kPrize; }, "the prize");
    EXPECT_TRUE(shows("YOU WON!"));
}

TEST_F(OnlinePlay, AnEarlyRematchRequestWaitsForTheResultAndAnUnansweredOneEndsInTheFallback) {
    fightInPeersRoom();
    // Two lost rounds lose the match.
    loseRound();
    loseRound();
    // Sent before the result is on the screen. The request has to be kept until then, when the
    // button to decline it appears.
    peer.say(MatchEvent::ReMatch, {{"rematch", std::string("true")}});
    untilTappable("noClick");
    tap("noClick");
    // The player has asked for nothing yet, so this acceptance must not start a match.
    peer.say(MatchEvent::ReMatchAccept);
    run(2);
    EXPECT_TRUE(peer.hasHeard(MatchEvent::ReMatchDeny));

    tapWhenReady("reMatch");
    // Outlasts the wait for an answer. The peer is then told that the fallback match has begun,
    // and its acceptance after that comes too late.
    run(10.5f);
    EXPECT_TRUE(peer.hasHeard(MatchEvent::ReMatch));
    EXPECT_TRUE(peer.hasHeard(MatchEvent::StartedAI));
    peer.say(MatchEvent::ReMatchAccept);
    untilTappable("Heavy");
    EXPECT_TRUE(isAgainstFallback());
    // The rematch costs a second fee, also against the fallback opponent, and the lost match
    // brought no prize.
    EXPECT_EQ(gold(), kFirstGold - 2 * kFee);
    EXPECT_EQ(prefs().getInt("Totalmultiplayermatchedplayed"), 2);
}

TEST_F(OnlinePlay, WithoutABackendIdTheRematchAsksNoOneAndStillEndsInTheFallback) {
    fightInPeersRoom();
    loseRound();
    loseRound();
    // Cleared only now, as the first match is to be played as usual. With no id to send, the peer
    // hears neither the request nor the start of the fallback match, but the player's side runs
    // the same course and pays the same fee.
    playfab_obj::PlayFabId.clear();

    tapWhenReady("reMatch");
    run(10.5f);
    EXPECT_FALSE(peer.hasHeard(MatchEvent::ReMatch));
    EXPECT_FALSE(peer.hasHeard(MatchEvent::StartedAI));
    untilTappable("Heavy");
    EXPECT_TRUE(isAgainstFallback());
    EXPECT_EQ(gold(), kFirstGold - 2 * kFee);
}

TEST_F(OnlinePlay, AFriendIsKeptAtTheBackendAndRemovedById) {
    const auto openFriends = [&] {
        openTables();
        tap("friendClick");
        run(1);
    };
    openFriends();
    // The peer's id is added twice but kept once. An id that nobody has is kept as well, and its
    // plate reads offline.
    for (const std::string& id : {peer.id, peer.id, std::string("nobody")}) {
        fill("FriendInputField", id);
        tap("AddNewFriend");
    }
    until([&] { return shows("Peerless") && shows("offline"); }, "both plates");
    EXPECT_THAT(FriendListGUI::Friends, testing::ElementsAre(peer.id, "nobody"));

    // Opening everything again shows that the list comes back from the backend and not just from
    // the page.
    openFriends();
    until([&] { return shows("Peerless"); }, "the plate");
    EXPECT_EQ(textOf("FriendCount"), "1 ONLINE");
    tap("RemoveFriend");
    run(2);
    EXPECT_FALSE(shows("Peerless"));
    EXPECT_EQ(textOf("FriendCount"), "0 ONLINE");
}

TEST_F(OnlinePlay, AFriendsFullRoomLeadsBackToTheMenuWithTheFeeGivenBack) {
    openTables();
    // The room has one place, which the peer itself takes. The sync lets the server know of it
    // before the player tries to join.
    peer.createRoom("Solo", 1, {});
    peer.sync();
    FriendListGUI::JoiningFrndRoomID = "Solo";
    world().add("button").add<selectGame>().loadInGame();
    run(1);
    untilTappable("Hidelist(1)");
    tapWhenReady("Hidelist(1)");
    untilTappable("Multiplayerclick");
    // The id is cleared after the failed attempt; otherwise the next table picked would lead to
    // the same full room.
    EXPECT_EQ(FriendListGUI::JoiningFrndRoomID, "");
    EXPECT_EQ(gold(), kFirstGold);
}

TEST_F(OnlinePlay, SocialFriendsWhoPlayCanBeInvited) {
    openTables();
    // Of the three entries only the first is listed: the second has the name Null in spite of its
    // matching social id, and the third has no social id at all.
    TGameClient::mee->friendList = {{"a1", true, "", "Social Sam", "77"}, {"Null", true, "", "Nobody", "77"}, {"b2"}};
    kestro::Util::PlayingFriendsIds = {"77"};
    // The scene is loaded after the lists are filled, so that its friends page finds them.
    driver->loadScene("Theme2");
    run(1);
    TGameClient::mee->connectToRoom = false;
    tap("friendClick");
    run(1);
    EXPECT_TRUE(shows("Social Sam"));
    EXPECT_FALSE(shows("Nobody") || shows("b2"));
    inspect("invite");

    // The invitation needs a ticked friend, and once sent it cannot be sent again.
    EXPECT_FALSE(canTap("inviteClick"));
    driver->hold(driver->locate("Invited"), 0);
    tap("inviteClick");
    run(1);
    EXPECT_TRUE(Versuspage::mee->Waitingset->isShown());
    EXPECT_FALSE(canTap("inviteClick"));
}

TEST_F(OnlinePlay, TheFriendsPopupListsThePlayersFriendsAndItsInvitePaysTheFirstTableOnce) {
    openTables();
    tap("friendClick");
    run(1);
    tap("openFriendsPopup");
    wait(0.5f);
    // Without friends the popup has no row to tick.
    EXPECT_FALSE(canTap("Invited"));
    tap("hidePage");
    wait(0.5f);
    fill("FriendInputField", peer.id);
    tap("AddNewFriend");
    until([&] { return shows("Peerless"); }, "the friend's plate");

    tap("openFriendsPopup");
    wait(0.5f);
    inspect("friends_popup");
    // The friend's row, and no other.
    EXPECT_EQ(friendsList::mee->object().allBelow<FriendDetails>().size(), 1U);
    EXPECT_TRUE(shows("Peerless"));
    // Until a friend is ticked.
    EXPECT_FALSE(canTap("inviteClick"));
    tap("Invited");
    // Two taps in a row, before the room exists, must take the fee once.
    tap("inviteClick");
    tap("inviteClick");
    until([] { return TGameClient::mee->currentRoom() != nullptr; }, "the room");
    EXPECT_EQ(gold(), kFirstGold - kFee);
    EXPECT_EQ(Versuspage::mee->_Multiplayerlevel, 1);
    // The friend's list shows the room to join.
    peer.findFriends({playfab_obj::PlayFabId});
    peer.sync();
    ASSERT_EQ(peer.friendList.size(), 1U);
    EXPECT_FALSE(peer.friendList[0].Room.empty());

    // Backing out before anyone came gives the fee back.
    press(Key::Escape);
    until([] { return scenes().currentName() == "gameSelection"; }, "the menu");
    run(1);
    EXPECT_EQ(gold(), kFirstGold);
}

TEST_F(OnlinePlay, TheAvatarPanelTakesAFaceAndANameAndThePlateShowsTheFace) {
    openTables();
    tap("friendClick");
    run(1);
    EXPECT_FALSE(canTap("PickAvatar(2)"));
    tap("AvatarMenuToggle");
    wait(0.5f);
    inspect("avatar_panel");
    // No face has been picked yet, so the panel stays open and shows the hint, which the pick then
    // removes.
    tap("sendLogin");
    EXPECT_TRUE(shows("choose an avatar"));
    tap("PickAvatar(2)");
    EXPECT_FALSE(shows("choose an avatar"));
    const FriendListGUI& list = *FriendListGUI::mee;
    EXPECT_EQ(list.AvatarSlot->picture, list.Avatar[2]);
    // Without two different pictures the check above would prove nothing.
    EXPECT_NE(list.Avatar[2], list.Avatar[0]);

    // An empty name keeps the panel open, even with a face picked.
    fill("LoginInputField", "");
    tap("sendLogin");
    EXPECT_TRUE(canTap("PickAvatar(2)"));
    fill("LoginInputField", "Tester");
    tap("sendLogin");
    wait(0.5f);
    EXPECT_FALSE(canTap("PickAvatar(2)"));
    EXPECT_EQ(list.AvatarSlot->picture, list.Avatar[2]);
}

TEST_F(OnlinePlay, TheAvatarPanelKeepsTheNameUntilAnAvatarIsPickedAndOffersItAgain) {
    openTables();
    tap("friendClick");
    run(1);
    tap("AvatarMenuToggle");
    // With the name that it offers.
    tap("sendLogin");
    EXPECT_TRUE(shows("choose an avatar"));
    tap("PickAvatar(1)");
    tap("sendLogin");
    wait(0.5f);
    EXPECT_FALSE(canTap("PickAvatar(1)"));
    // At the second opening the face picked before still counts, so sending at once closes the
    // panel.
    tap("AvatarMenuToggle");
    wait(0.5f);
    tap("sendLogin");
    wait(0.5f);
    EXPECT_FALSE(canTap("PickAvatar(1)"));
}

TEST_F(OnlinePlay, TheLoginPanelWantsAnAvatarAndAName) {
    openTables();
    // The panel is put together by hand and borrows its input field, text and picture from the
    // friends page, which therefore has to be open.
    Object& object = world().add("panel");
    auto& panel = object.add<FriendListJoinServer>();
    panel.LoginInputField = FriendListGUI::mee->FriendInputField;
    panel.LoginPlaceholder = FriendListGUI::mee->PlayerNameTop;
    panel.NotChosenText = object.addChild("hint");
    panel.Avatars.fill(FriendListGUI::mee->Avatar[3]);
    wait(0.1f);

    // A name without an avatar brings up the hint.
    panel.LoginInputField->onSubmit("Name");
    EXPECT_TRUE(panel.NotChosenText->isActive());
    panel.PickAvatar(1);
    EXPECT_EQ(FriendListGUI::mee->AvatarSlot->picture, panel.Avatars[1]);
    // The placeholder's own text does not count as a name, so the panel stays although an avatar
    // has been picked.
    panel.LoginInputField->onSubmit(panel.LoginPlaceholder->text);
    EXPECT_TRUE(object.isShown());
    panel.LoginInputField->onSubmit("Name");
    EXPECT_FALSE(object.isShown());
}

// The parameter is the language, which also begins the name of each page inspected, so that the
// runs stay apart.
struct OnlineLooks : OnlinePlay, testing::WithParamInterface<const char*> {
    void look(const char* page) { inspect(fmt::format("{}-{}", GetParam(), page)); }
};

TEST_P(OnlineLooks, EveryTextFits) {
    // Set before the game starts, so that the first page already appears in this language.
    options.game.language = GetParam();
    startInMenu();
    look("menu");
    tapWhenReady("MultiplayerBtnClick");
    run(1);
    look("page");
    press(Key::Escape);
    tapWhenReady("MultiplayerBtnClick");
    tapWhenReady("find a match");
    untilTappable("Hidelist(1)");
    run(1);
    look("tables");
    tap("friendClick");
    run(1);
    look("no-friends");
    FriendListGUI::mee->AddNewFriend(peer.id);
    // An id that belongs to no one, so that the list also shows a plate without a known player.
    FriendListGUI::mee->AddNewFriend("0123456789abcdef");
    run(3);
    look("friends");
    tap("AvatarMenuToggle");
    tap("sendLogin");
    wait(0.5f);
    look("avatar");
    tap("AvatarMenuToggle");
    tap("openFriendsPopup");
    wait(0.5f);
    look("friends-popup");
    tap("hidePage");
    wait(0.5f);

    tap("tablesClick");
    tapWhenReady("Hidelist(2)");
    // Short enough to catch the coins while they are still on their way.
    wait(0.25f);
    look("coins");
    until([&] { return Versuspage::mee->Waitingset->isShown(); }, "the room");
    run(1);
    look("waiting");
    // This time the player hosts. The peer looks for a room of type 2, as table 2 was picked, and
    // has to be inside before it can set its properties, which carry the joiner's suffix 1.
    peer.joinRandomRoom({{"roomTyp", 2}});
    peer.sync();
    peer.setRoomProperties({{"pos1", 2}, {"AIIndx1", 19}, {"playerName1", peer.nickName()}, {"countryIndx1", 5}});
    run(2.5f);
    look("countdown");

    loseRound();
    loseRound();
    untilTappable("reMatch");
    run(2);
    look("loss");
    peer.say(MatchEvent::ReMatch);
    run(1.5f);
    look("rematch-offer");
    // Declining the peer's offer makes room for the player's own request, so that both the offer
    // and the wait for an answer are seen in one run.
    tap("noClick");
    tap("reMatch");
    run(0.5f);
    look("rematch-wait");
    peer.say(MatchEvent::ReMatchAccept);
    run(2);
    look("rematch");
}
INSTANTIATE_TEST_SUITE_P(OnlinePlay, OnlineLooks,
                         testing::Values("English", "French", "German", "Spanish", "Portuguese", "Russian"));

} // namespace
} // namespace ib::test
