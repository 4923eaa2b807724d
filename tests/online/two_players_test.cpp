// Two games, each in a process of its own, play each other by touch through the real server.
#include "support/driven_game.h"
#include "support/lossy_relay.h"
#include "support/server_process.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ib::test {
namespace {

using namespace std::chrono_literals;
using Json = DrivenGame::Json;
using Condition = std::function<bool()>;

// The stored gold each game starts with. The expected balances are worked from it: a win at table
// 2 ends at 1000 - 200 + 400 = 1200, a loss at 800.
constexpr int kFirstGold = 1000;
// Of table 2.
constexpr int kFee = 200;
constexpr int kPrize = 400;
// The price of table 3, where the friends test seats both players.
constexpr int kCityArenaFee = 500;

// One game process with a simple way of playing. A test sets the tactic, and the fixture's turn()
// calls move() once a turn to act on it; nothing here waits or moves time on.
struct Player : DrivenGame {
    enum Tactic { Stand, WalkIn, Attack };

    Player(const std::string& server, const std::string& name, int robotSlot, int roomPort)
        : DrivenGame(server, robotSlot, onlinePlayer(name, robotSlot, kFirstGold), {{"roomPort", roomPort}}) {}

    Tactic tactic = Stand;
    // Counts only the turns in which a fight is on, the tactic is not Stand and no ad was closed.
    // Its parity tells finger-down turns from finger-up ones.
    int moves = 0;
    /// It takes no turns.
    bool isFrozen = false;

    int gold() { return stored("ROBOGOLD"); }
    Json fight(const char* field) { return ask("fight").at(field); }
    bool isFighting() const { return canTap("Heavy"); }
    // The text is empty until a verdict shows, so this holds for the loser as well as the winner;
    // hasWon() tells them apart.
    bool hasResult() const { return !textOf("Leveltext").empty(); }
    bool hasWon() const { return textOf("Leveltext") == "YOU WON!"; }

    /// A finger is down for one turn, and up for the next.
    void move() {
        // Ends the press of the turn before. With moves at 1 a control is pressed, at 2 it is only
        // released, at 3 one is pressed again.
        release();
        // The order matters: an ad is closed even by a player who stands, and the count rises only
        // when all the earlier conditions have let the turn through.
        if (press("closeAd") || tactic == Stand || !isFighting() || ++moves % 2 == 0) return;
        const Json now = ask("fight");
        // Index 0 is the player's own robot and index 1 the opponent's. The player walks right
        // until the gap is within 0.1 of its reach; from there WalkIn does nothing more, so it
        // takes blows without striking.
        if (now["x"][1].get<float>() - now["x"][0].get<float>() > now["reach"].get<float>() + 0.1f) {
            press("Right");
        } else if (tactic == Attack && !press("Powerpunch") && !press("Specialmove")) {
            // Reached only if neither stronger blow could be pressed. The count is odd here, so
            // the remainder is 1 or 3: Heavy at 1, 5 and 9, Light at 3, 7 and 11.
            press(moves % 4 == 1 ? "Heavy" : "Light");
        }
    }
};

/// The games take turns of a quarter of a second. Between turns they wait for the network, not for the clock, so a
/// slow machine changes nothing; the games themselves keep within the rate that the server allows.
class TwoPlayers : public testing::Test {
protected:
    /// Game seconds of a turn.
    float turnSeconds = 0.25f;

    // Declared before the players, so it is started before them and destroyed after them: the
    // games end while their server object still exists.
    ServerProcess server;
    // Empty until openTables() fills them, because a test may first have to set up the relays
    // whose ports they are given. Anything that runs a turn needs both to be filled.
    std::optional<Player> ann, bob;
    /// 0 is never.
    int turnsBetweenSyncs = 2;

    /// Ann's robot has 100 health and Bob's 600.
    void openTables(int annsPort = 0, int bobsPort = 0) {
        // The ports default to 0; a test passes a relay's port to lead that player's room traffic
        // through it.
        ann.emplace(server.url(), "Annabelle-Lee", 0, annsPort);
        bob.emplace(server.url(), "Bobby", 5, bobsPort);
        // Both games get the command before either reply is awaited, so they start up side by side
        // and not one after the other.
        for (Player* player : players()) player->send("until Multiplayerclick");
        for (Player* player : players()) player->receive();
        run(1);
        for (Player* player : players()) player->ask("tap Multiplayerclick");
        until([&] { return ann->canTap("Hidelist(1)") && bob->canTap("Hidelist(1)"); }, "the tables");
        run(1);
    }
    /// Ann's is the room, so she is its master client.
    void openRoom(int table) {
        ann->ask(fmt::format("tap Hidelist({})", table));
        // The room's name shows that the room exists. Whoever picks the same table after this
        // finds Ann's room and does not open another.
        until([&] { return !ann->textOf("roomName").empty(); }, "Ann's room");
        run(0.5f);
    }
    void pair() {
        openRoom(2);
        bob->ask("tap Hidelist(2)");
        awaitFight();
    }
    void awaitFight() {
        until([&] { return ann->isFighting() && bob->isFighting(); }, "the fight");
    }
    // Call it at the start of a fight, before a blow lands, as it expects full health. Each side
    // lists its own robot first, so the pairs are mirrored. Ann's name arrives cut to its first
    // eight characters.
    void expectEachOther() {
        EXPECT_EQ(ann->textOf("opponentName"), "Bobby");
        EXPECT_EQ(bob->textOf("opponentName"), "Annabell");
        EXPECT_EQ(ann->fight("health"), Json({100, 600}));
        EXPECT_EQ(bob->fight("health"), Json({600, 100}));
    }
    /// Returns the winner.
    Player& playMatch(Player::Tactic anns, Player::Tactic bobs) {
        ann->tactic = anns;
        bob->tactic = bobs;
        // The limit is in game seconds: 300 of them are 1200 turns of a quarter second. Both
        // verdicts are awaited, so this does not suit a match in which one side is gone or plays
        // someone else.
        until([&] { return ann->hasResult() && bob->hasResult(); }, "the result", 300);
        ann->tactic = bob->tactic = Player::Stand;
        run(2);
        EXPECT_NE(ann->hasWon(), bob->hasWon());
        const Json wins = ann->fight("wins");
        // Each game counts its own wins first, so if Ann's reads {1, 2}, Bob's must read {2, 1}.
        EXPECT_EQ(bob->fight("wins"), Json({wins[1], wins[0]}));
        // Names a true winner only if the verdicts differ. The expectation above does not stop the
        // test, and with two losers Bob would be returned.
        return ann->hasWon() ? *ann : *bob;
    }
    // Unlike a bare ask("tap ..."), this waits for the control and then lets another game second
    // pass. Where a second is too long, as during a countdown, tests ask directly.
    void tap(Player& player, const std::string& control) {
        until([&] { return player.canTap(control); }, control);
        run(1); // It may still be sliding in.
        player.ask("tap " + control);
    }
    void untilTables(Player& player) {
        until([&] { return player.textOf("Hint").starts_with("PICK A TABLE"); }, "the tables");
        run(1);
    }
    /// Both are on the friends tab, where Bob sees Ann's plate.
    /// Each adds the other: only those whom a player has added learn which room they are in.
    void makeFriends() {
        for (Player* player : {&*ann, &*bob}) player->ask("tap friendClick");
        run(1);
        // The id is read from the other game's screen, which is why both have opened the friends
        // tab first. The field is tapped before the typing, and Return hands the id in.
        for (auto [player, other] : {std::pair{&*bob, &*ann}, {&*ann, &*bob}}) {
            player->ask("tap FriendInputField");
            player->ask("text " + other->textOf("PlayerId"));
            player->ask("key Return");
        }
        until([&] { return bob->textOf("NameTxt") == "Annabelle-Lee"; }, "Ann's plate");
    }
    void expectWayHome(Player& player) {
        tap(player, "GotoHome");
        until([&] { return player.canTap("Multiplayerclick"); }, "the menu");
    }

    void run(float seconds) {
        // Rounds up to whole turns: run(1) is four turns of 0.25, and run(0.5) is two.
        for (; seconds > 0; seconds -= turnSeconds) turn();
    }
    /// For what the server decides by the clock.
    void untilInRealTime(const Condition& condition, std::string_view what, std::chrono::seconds patience) {
        // Turns take as long as the machine needs, so game seconds say nothing about the server's
        // time-outs. A steady clock measures this wait instead, and turns go on meanwhile so that
        // the games can react.
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error(fmt::format("waited in vain for {}; {}", what, describe()));
            }
            turn();
        }
    }
    void freeze(Player& player) {
        // From here players() leaves the game out, so turns neither send it commands nor wait for
        // its replies.
        player.isFrozen = true;
        player.freeze();
    }
    void thaw(Player& player) {
        // The process runs again before it rejoins the turns.
        player.thaw();
        player.isFrozen = false;
    }
    void until(const Condition& condition, std::string_view what, float seconds = 60) {
        // The condition is tested before the budget, so success in the last turn still counts, and
        // a budget of 0 means one look. The budget is game time: 20 seconds are 80 turns of 0.25
        // but 400 of 0.05.
        for (; !condition(); seconds -= turnSeconds) {
            if (seconds <= 0) throw std::runtime_error(fmt::format("waited in vain for {}; {}", what, describe()));
            turn();
        }
    }

private:
    std::vector<Player*> players() {
        // Both optionals are dereferenced, so they must be filled even if one game has since been
        // killed. Killed and frozen games are then dropped, and the other plays on alone.
        std::vector<Player*> running{&*ann, &*bob};
        std::erase_if(running, [](const Player* player) { return !player->isRunning() || player->isFrozen; });
        return running;
    }
    std::string describe() {
        std::string views;
        for (Player* player : players()) views += "\n" + player->describe();
        return views;
    }
    void both(const std::string& command) {
        // Sending to both before receiving from either lets the two games work through the same
        // stretch of time together.
        for (Player* player : players()) player->send(command);
        for (Player* player : players()) player->receive();
    }
    // Game time passes first, then the network is given its chance, and only then does each player
    // look and act. A press therefore takes effect in the next turn's wait, on the strength of a
    // fresh view.
    void turn() {
        both(fmt::format("wait {}", turnSeconds));
        // By default a sync comes every second turn, or half a game second. A test sets 0 once a
        // line is dead, and 16 to let 4 game seconds pass between syncs.
        if (turnsBetweenSyncs > 0 && ++turns_ % turnsBetweenSyncs == 0) both("sync");
        for (Player* player : players()) {
            player->look();
            player->move();
        }
    }

    int turns_ = 0;
};

TEST_F(TwoPlayers, FightAMatchAndARematchWithOppositeVerdictsAndTheRightGold) {
    openTables();
    pair();
    expectEachOther();
    // Compares addresses, to check which player won. Bob's 600 health against Ann's 100 makes him
    // the expected winner when both attack.
    EXPECT_EQ(&playMatch(Player::Attack, Player::Attack), &*bob);
    EXPECT_EQ(ann->gold(), kFirstGold - kFee);
    EXPECT_EQ(bob->gold(), kFirstGold - kFee + kPrize);
    EXPECT_FALSE(bob->canTap("reMatch"));

    tap(*ann, "reMatch");
    tap(*bob, "yesClick");
    awaitFight();
    expectEachOther();
    EXPECT_EQ(&playMatch(Player::WalkIn, Player::Attack), &*bob);
    EXPECT_EQ(ann->gold(), kFirstGold - 2 * kFee);
    // Bob has paid one fee for two matches: 1000 - 200 + 2 * 400 = 1600. Saying yes to a rematch
    // costs him nothing, while Ann, who asked, has paid twice and holds 600.
    EXPECT_EQ(bob->gold(), kFirstGold - kFee + 2 * kPrize);

    // Denied, the rematch is over and its price comes back.
    tap(*ann, "reMatch");
    tap(*bob, "noClick");
    until([&] { return ann->textOf("Waitingtext") == "PLAYER DENIED YOUR REQUEST..."; }, "the denial");
    EXPECT_EQ(ann->gold(), kFirstGold - 2 * kFee);
    expectWayHome(*bob);
    // Long enough to show that a denied request does not turn into a fight with the fallback
    // opponent, as an unanswered one does, and that no late charge follows.
    run(15);
    EXPECT_FALSE(ann->isFighting());
    EXPECT_EQ(ann->gold(), kFirstGold - 2 * kFee);
    expectWayHome(*ann);
}

TEST_F(TwoPlayers, TheWaitForARematchCanBeLeftForItsPriceAndWithdrawsTheOffer) {
    openTables();
    pair();
    EXPECT_EQ(&playMatch(Player::Attack, Player::Attack), &*bob);
    tap(*ann, "reMatch");
    until([&] { return bob->canTap("yesClick"); }, "the offer");
    // The price is taken on asking, not when the fight starts: 1000 - 2 * 200 = 600. The
    // cancellation below brings it back to 800.
    EXPECT_EQ(ann->gold(), kFirstGold - 2 * kFee);
    tap(*ann, "cancelRematch");
    until([&] { return !bob->canTap("yesClick"); }, "the offer's withdrawal");
    EXPECT_EQ(ann->gold(), kFirstGold - kFee);
    run(15);
    EXPECT_FALSE(ann->isFighting());
    EXPECT_FALSE(bob->isFighting());

    // Asked again, the offer stands as before.
    tap(*ann, "reMatch");
    tap(*bob, "yesClick");
    awaitFight();
    expectEachOther();
    EXPECT_EQ(ann->gold(), kFirstGold - 2 * kFee);
}

// Flat out, a fight of two games sends far more than the server allows a client each second of the clock.
TEST_F(TwoPlayers, GamesThatSyncEveryTenthOfASecondAreSlowedNotDropped) {
    openTables();
    pair();
    // Changed only after the pairing, so that the fight alone runs at this pace: one sync for each
    // tenth of a game second.
    turnSeconds = 0.1f;
    turnsBetweenSyncs = 1;
    EXPECT_EQ(&playMatch(Player::Attack, Player::Attack), &*bob);
    EXPECT_EQ(bob->gold(), kFirstGold - kFee + kPrize);
    // Bob's gold would be the same had Ann's game gone away, so the check that she can still ask
    // for a rematch is needed too.
    EXPECT_TRUE(ann->canTap("reMatch"));
}

TEST_F(TwoPlayers, AnUnansweredRematchAndALateYesBothEndInTheFallbackOpponent) {
    openTables();
    pair();
    EXPECT_EQ(&playMatch(Player::Attack, Player::Attack), &*bob);
    tap(*ann, "reMatch");
    until([&] { return bob->canTap("yesClick"); }, "the offer");
    until([&] { return ann->isFighting(); }, "Ann's fallback opponent", 30);
    EXPECT_NE(ann->textOf("opponentName"), "Bobby");
    // The fee for the rematch stays spent, since a fight did come of it.
    EXPECT_EQ(ann->gold(), kFirstGold - 2 * kFee);

    tap(*bob, "yesClick");
    until([&] { return bob->isFighting(); }, "Bob's fallback opponent", 30);
    EXPECT_NE(bob->textOf("opponentName"), "Annabell");
    EXPECT_TRUE(ann->isFighting());
    bob->tactic = Player::WalkIn;
    // Bob walks in but never strikes, so losing health shows that his opponent fights of its own
    // accord. His late yes is not charged either.
    until([&] { return bob->fight("health")[0] < 600; }, "a blow");
    EXPECT_EQ(bob->gold(), kFirstGold - kFee + kPrize);
}

TEST_F(TwoPlayers, TwoWhoPickATableAtOneMomentFightEachOther) {
    openTables();
    // No turn runs between the two taps, so neither player can see the other's room first. This
    // differs from pair(), where Ann's room is awaited.
    for (Player* player : {&*ann, &*bob}) player->send("tap Hidelist(2)");
    for (Player* player : {&*ann, &*bob}) player->receive();
    awaitFight();
    expectEachOther();
}

TEST_F(TwoPlayers, OneKeyPressIsOneBlowAndOneRecordOnTheLine) {
    openTables();
    pair();
    run(3); // The intro is over.
    for (const char* key : {"D", "G"}) {
        // Index 0 counts records sent and index 1 those received. Both are read afresh for each
        // key, and both players stand, so the one press must account for the whole difference.
        const Json sent = ann->fight("records")[0], received = bob->fight("records")[1];
        ann->ask(fmt::format("key {}", key));
        run(1);
        EXPECT_EQ(ann->fight("records")[0], sent.get<int>() + 1) << key;
        EXPECT_EQ(bob->fight("records")[1], received.get<int>() + 1) << key;
    }
}

TEST_F(TwoPlayers, LeavingBeforeAnOpponentComesGivesTheFeeBackAndAfterwardsAsksFirst) {
    openTables();
    openRoom(2);
    EXPECT_EQ(ann->gold(), kFirstGold - kFee);
    tap(*ann, "Gotogameselection");
    until([&] { return ann->canTap("Multiplayerclick"); }, "the menu");
    EXPECT_EQ(ann->gold(), kFirstGold);

    tap(*ann, "Multiplayerclick");
    until([&] { return ann->canTap("Hidelist(2)"); }, "the tables");
    openRoom(2);
    bob->ask("tap Hidelist(2)");
    until([&] { return !ann->textOf("Matchstartcount").empty(); }, "Ann's countdown");
    // Asked directly, because tap() would let a second of the countdown go by. With an opponent
    // present, the same control that left the room earlier now brings up a question.
    ann->ask("tap Gotogameselection");
    until([&] { return ann->canTap("stayForMatch"); }, "the question");
    ann->ask("tap stayForMatch");
    awaitFight();
    expectEachOther();
    // One fee in all: the first was returned on leaving, and staying did not charge a second time.
    EXPECT_EQ(ann->gold(), kFirstGold - kFee);
}

TEST_F(TwoPlayers, AtDifferentTablesEachGetsTheFallbackOpponent) {
    openTables();
    openRoom(1);
    bob->ask("tap Hidelist(3)");
    awaitFight();
    EXPECT_NE(ann->textOf("opponentName"), "Bobby");
    // None of these values is the other player's health, 600 for Ann's opponent or 100 for Bob's,
    // which confirms that they did not meet.
    EXPECT_THAT(ann->fight("health")[1].get<int>(), testing::AnyOf(200, 300));
    EXPECT_THAT(bob->fight("health")[1].get<int>(), testing::AnyOf(600, 900));

    ann->tactic = Player::WalkIn;
    // Only Ann's result is awaited, as Bob stands in a fight of his own. She never strikes, so she
    // is expected to lose and to be 50 gold short.
    until([&] { return ann->hasResult(); }, "the result", 300);
    EXPECT_EQ(ann->gold(), kFirstGold - 50);
    expectWayHome(*ann);
}

TEST_F(TwoPlayers, AFriendIsJoinedInTheirRoomAtItsTableForItsPrice) {
    openTables();
    makeFriends();
    EXPECT_EQ(bob->textOf("FriendCount"), "1 ONLINE");
    // Ann is online but in no room yet, so there is nothing to join.
    EXPECT_FALSE(bob->canTap("JoinFriend"));

    ann->ask("tap tablesClick");
    run(1);
    openRoom(3);
    tap(*bob, "JoinFriend");
    untilTables(*bob);
    // Only the friend's table is offered.
    for (int table : {1, 2, 4, 5}) EXPECT_FALSE(bob->canTap(fmt::format("Hidelist({})", table))) << table;
    tap(*bob, "Hidelist(3)");
    awaitFight();
    expectEachOther();
    for (Player* player : {&*ann, &*bob}) EXPECT_EQ(player->gold(), kFirstGold - kCityArenaFee);
}

TEST_F(TwoPlayers, AFriendsRoomThatClosesGivesTheFeeBackAndAFightingFriendCannotBeJoined) {
    openTables();
    makeFriends();
    ann->ask("tap tablesClick");
    run(1);
    openRoom(1);
    // Bob chooses to join while the room is still open, but picks the table only after it has
    // closed. The failed join must lead him to the menu with his gold whole.
    tap(*bob, "JoinFriend");
    // Nobody comes, and Ann's room closes for her fight with the stand-in.
    until([&] { return ann->isFighting(); }, "Ann's fallback opponent");
    untilTables(*bob);
    tap(*bob, "Hidelist(1)");
    until([&] { return bob->canTap("Multiplayerclick"); }, "the menu");
    EXPECT_EQ(bob->gold(), kFirstGold);

    tap(*bob, "Multiplayerclick");
    untilTables(*bob);
    tap(*bob, "friendClick");
    until([&] { return bob->textOf("NameTxt") == "Annabelle-Lee"; }, "Ann's plate");
    // An absence cannot be waited for, so the button gets two seconds in which it could appear.
    run(2);
    EXPECT_FALSE(bob->canTap("JoinFriend"));
}

TEST_F(TwoPlayers, AFriendRemovedInTheLobbyStaysRemovedAfterARestart) {
    openTables();
    const auto openFriends = [&] {
        tap(*bob, "friendClick");
        run(1);
    };
    const auto restartBob = [&] {
        bob->restart();
        tap(*bob, "Multiplayerclick");
        until([&] { return bob->canTap("Hidelist(1)"); }, "the tables");
        openFriends();
    };
    const auto isAnnListed = [&] { return bob->textOf("NameTxt") == "Annabelle-Lee"; };
    ann->ask("tap friendClick");
    openFriends();
    bob->ask("tap FriendInputField");
    bob->ask("text " + ann->textOf("PlayerId"));
    bob->ask("key Return");
    until(isAnnListed, "Ann's plate");

    // The first restart proves that an added friend is kept. Without it, the empty list after the
    // second would not show that the removal was what was stored.
    restartBob();
    until(isAnnListed, "Ann's plate after a restart");
    tap(*bob, "RemoveFriend");
    until([&] { return !isAnnListed(); }, "the plate's removal");

    restartBob();
    run(5);
    EXPECT_FALSE(isAnnListed());
}

// The server hears nothing from a stopped device for its time-out, and then tells the other side that it has left.
constexpr std::chrono::seconds kServerPatience{40};
constexpr auto kNotAnswering = "YOUR OPPONENT IS NOT ANSWERING...";
constexpr auto kConnectionLost = "THE CONNECTION IS LOST: THIS MATCH IS NOT PAID.";

TEST_F(TwoPlayers, AFrozenPlayerLosesTheMatchAndIsPaidNothingWhileTheOtherWaitsStillAndWins) {
    openTables();
    pair();
    run(3);
    freeze(*ann);
    until([&] { return bob->textOf("Onlinenoticetext") == kNotAnswering; }, "Bob's notice", 5);
    // A snapshot taken once the notice is up. Ten game seconds later the round's clock and both
    // healths must equal it, so the fight is held and not merely quiet.
    const Json held = bob->ask("fight");
    run(10);
    EXPECT_EQ(bob->ask("fight")["seconds"], held["seconds"]);
    EXPECT_EQ(bob->fight("health"), held["health"]);
    EXPECT_FALSE(bob->canTap("Heavy"));

    untilInRealTime([&] { return bob->hasResult(); }, "Bob's win", kServerPatience);
    EXPECT_TRUE(bob->hasWon());
    EXPECT_EQ(bob->gold(), kFirstGold - kFee + kPrize);

    // Ann's line is dead, and she learns it by her own time-out.
    turnsBetweenSyncs = 0;
    thaw(*ann);
    untilInRealTime([&] { return ann->textOf("Onlinenoticetext") == kConnectionLost; }, "Ann's notice",
                    kServerPatience);
    EXPECT_FALSE(ann->hasWon());
    // The fee is not given back on a lost connection: 1000 - 200 = 800, here and again after the
    // return to the menu.
    EXPECT_EQ(ann->gold(), kFirstGold - kFee);
    tap(*ann, "Homebtnclicked");
    until([&] { return ann->canTap("Multiplayerclick"); }, "the menu");
    EXPECT_EQ(ann->gold(), kFirstGold - kFee);
    expectWayHome(*bob);
}

TEST_F(TwoPlayers, WhenThePeerIsKilledTheOtherWins) {
    openTables();
    pair();
    // A killed game no longer counts as running, so turns go on with Bob alone.
    ann->kill();
    untilInRealTime([&] { return bob->hasResult(); }, "the result", kServerPatience);
    EXPECT_TRUE(bob->hasWon());
    EXPECT_EQ(bob->gold(), kFirstGold - kFee + kPrize);
    run(3); // Past the result's ad.
    expectWayHome(*bob);
}

TEST_F(TwoPlayers, WhenTheServerIsKilledNobodyWinsAndEachIsTold) {
    openTables();
    pair();
    // SIGKILL cannot be handled, so the server ends without a farewell and each game has to notice
    // the silence itself.
    server.stop(SIGKILL);
    turnsBetweenSyncs = 0;
    for (Player* player : {&*ann, &*bob}) {
        untilInRealTime([&] { return player->textOf("Onlinenoticetext") == kConnectionLost; }, "the notice",
                        kServerPatience);
    }
    for (Player* player : {&*ann, &*bob}) {
        EXPECT_FALSE(player->hasResult());
        tap(*player, "Homebtnclicked");
        until([&] { return player->canTap("Multiplayerclick"); }, "the menu");
        EXPECT_EQ(player->gold(), kFirstGold - kFee);
    }

    // The next match is against the fallback opponent.
    tap(*bob, "Multiplayerclick");
    tap(*bob, "Hidelist(1)");
    until([&] { return bob->isFighting(); }, "the fallback opponent");
}

// With no time-out online, a round goes on at zero until a knock-out.
TEST_F(TwoPlayers, TheClockStopsAtZero) {
    openTables();
    pair();
    const float seconds = ann->fight("seconds");
    // Both players stand, so no knock-out cuts the round short, and the run goes five game seconds
    // past zero.
    run(seconds + 5);
    for (Player* player : {&*ann, &*bob}) {
        EXPECT_EQ(player->fight("seconds"), 0);
        EXPECT_EQ(player->textOf("Timertext"), "00:00");
        EXPECT_TRUE(player->isFighting());
    }
}

TEST_F(TwoPlayers, ATablePickedWithNoConnectionSaysSoAndIsPaidForOnlyInItsRoom) {
    LossyRelay bobsLine(server.port(), 3);
    // Only Bob's line goes through the relay, so cutting it leaves Ann connected.
    openTables(0, bobsLine.port());
    // The line is cut until the service has given Bob up.
    bobsLine.cut(true);
    turnsBetweenSyncs = 0;
    untilInRealTime([&] { return bob->textOf("Hint").starts_with("CONNECTING"); }, "the sign", kServerPatience);
    EXPECT_TRUE(bob->canTap("Hidelist(2)"));

    bobsLine.cut(false);
    turnsBetweenSyncs = 2;
    turnSeconds = 0.05f; // The connection takes the clock's time.
    bob->ask("tap Hidelist(2)");
    // The pick alone costs nothing. The fee falls due when the room opens, leaving 800, and Ann's
    // arrival must not charge it again.
    EXPECT_EQ(bob->gold(), kFirstGold);
    until([&] { return !bob->textOf("roomName").empty(); }, "Bob's room", 20);
    EXPECT_EQ(bob->gold(), kFirstGold - kFee);
    turnSeconds = 0.25f;
    ann->ask("tap Hidelist(2)");
    awaitFight();
    expectEachOther();
    EXPECT_EQ(bob->gold(), kFirstGold - kFee);
}

TEST_F(TwoPlayers, AgreeOnTheResultOverABadLine) {
    const LossyRelay annsLine(server.port(), 1), bobsLine(server.port(), 2);
    turnsBetweenSyncs = 4;
    openTables(annsLine.port(), bobsLine.port());
    pair();
    expectEachOther();

    // At several times the clock's pace, records are seconds late.
    turnsBetweenSyncs = 16;
    // The winner is not assumed to be Bob: over such a line only the agreement of both sides is
    // tested.
    Player& winner = playMatch(Player::Attack, Player::Attack);
    EXPECT_EQ(winner.gold(), kFirstGold - kFee + kPrize);
    // Exactly one prize was paid: 2 * 800 + 400 = 2000. With the winner at 1200, the loser must
    // hold 800.
    EXPECT_EQ(ann->gold() + bob->gold(), 2 * (kFirstGold - kFee) + kPrize);
    // Shows that datagrams really were dropped; otherwise the agreement above would prove nothing
    // about a bad line.
    EXPECT_GT(annsLine.datagramsLost() + bobsLine.datagramsLost(), 0);
}

} // namespace
} // namespace ib::test
