// One player, from an empty data folder to an online match, by touch alone, against the real server. Nothing is
// preset: the campaign is played up to the level that unlocks the last mode, and only the device clock is moved on to
// the next day and into the duel war event, as a player would wait for them.
#include "app/driver/campaign_player.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "match/match_controller.h"
#include "menus/level_map.h"
#include "online/game_client.h"
#include "platform/net/web.h"
#include "shell/wallet.h"
#include "support/driven_game.h"
#include "support/play_test.h"
#include "support/server_process.h"
#include "support/touch_fighter.h"

namespace ib::test {
namespace {

using namespace std::chrono_literals;

constexpr double kDay = 24 * 60 * 60;
constexpr const char* kPassword = HttpClient::kPassword;

class Journey : public PlayTest {
protected:
    Journey() { options.game.server = server.url(); }

    static int gold() { return storeManager::getGold(); }
    static int stored(const char* key) { return prefs().getInt(key); }

    /// By the back button, or else the back key, from wherever the player is.
    void toMenu() {
        for (int presses = 0; presses < 6 && !canTap("Campain_Click"); ++presses) {
            if (canTap("backBtnClick")) {
                tap("backBtnClick");
            } else {
                press(Key::Escape);
            }
            wait(1.5f);
        }
        waitFor("Campain_Click");
        closePopups();
    }
    /// The daily coins, a newly unlocked mode.
    void closePopups() {
        wait(2.5f);
        for (int tries = 0; tries < 4 && !pages().empty(); ++tries) {
            press(Key::Escape);
            wait(1);
        }
    }
    void fightAndGoHome() {
        ASSERT_TRUE(TouchFighter(*driver).winMatch());
        tapWhenReady("GotoHome");
    }
    /// However long the server takes on a busy machine, and also for the requests that answers lead to.
    void awaitAnswers() {
        for (int round = 0; round < 4; ++round) {
            web().settle(60s);
            driver->frame();
        }
    }

    /// The two games take turns of a quarter of a second, and wait for the network between them.
    void turn() {
        constexpr float kTurn = 0.25f;
        if (canTap("Heavy")) {
            attack(kTurn);
        } else {
            wait(kTurn);
        }
        if (TGameClient::mee) {
            EXPECT_TRUE(TGameClient::mee->settle(30s));
        }
        rival->ask(fmt::format("wait {}", kTurn));
        rival->ask("sync");
        rival->look();
        // Keeps both below the rate at which the server takes them for a flood.
        std::this_thread::sleep_for(15ms);
    }
    void until(const std::function<bool()>& condition, std::string_view what, float seconds = 120) {
        for (; !condition() && seconds > 0; seconds -= 0.25f) turn();
        waitUntil(condition, what, 0);
    }
    void attack(float seconds) {
        const Playermovement& robot = *Leveltarget::Obj->_playermovement;
        const float gap = Leveltarget::Obj->_AIplayercontroller->model().position().x - robot.model().position().x;
        if (gap > robot.Distancebetweenotherplayer + 0.1f) {
            hold("Right", seconds);
        } else {
            tap(++blows % 2 == 0 ? "Heavy" : "Light");
            wait(seconds);
        }
    }

    ServerProcess server;
    std::optional<DrivenGame> rival;
    int blows = 0;
};

TEST_F(Journey, OnePlayerGoesFromAnEmptyFolderThroughEveryModeByTouch) {
    // Name and menu.
    start();
    CampaignPlayer player(*driver, FightStyle::Careful, 5);
    player.arrive();
    inspect("journey-menu");
    ASSERT_TRUE(prefs().has(storeManager::UserName));
    EXPECT_EQ(textOf("Playername"), "Scripted");

    // The garage: the other robot that a new player owns.
    player.upgrade(true);
    EXPECT_NE(stored(storeManager::Selectedcharacterbyuser), 0);

    // The campaign, until every mode is unlocked; the player buys a stronger robot whenever one is outmatched.
    constexpr int kAllModes = 10;
    for (int losses = 0; Levelshandler::highestUnlocked() < kAllModes;) {
        player.upgrade(losses > 0);
        losses = player.playLevel().won ? 0 : losses + 1;
        ASSERT_LT(losses, 12) << "stuck at level " << Levelshandler::highestUnlocked();
    }
    toMenu();
    inspect("journey-unlocked");

    // A tournament match.
    const int beforeTournament = gold();
    tapWhenReady("tournmentClick");
    tapWhenReady("roboticClick");
    tapWhenReady("GotoUpgrade");
    tapWhenReady("Gotoingame");
    ASSERT_TRUE(TouchFighter(*driver).winMatch());
    waitFor("GotoUpgrade");
    EXPECT_LT(gold(), beforeTournament) << "the fee";
    EXPECT_EQ(stored(storeManager::Totaltournamentmatchedplayed), 1);
    tap("backBtnClick");
    tapWhenReady("Gotochampionpage");
    toMenu();

    // Daily play: the day's coins, and the day's challenge.
    deviceClock().shift(kDay);
    wait(2.1f);
    const int beforeCoins = gold();
    tapWhenReady("dailyRewardClick");
    // The page's own claim pays; no popup asks again.
    tapWhenReady("claimClick");
    EXPECT_GT(gold(), beforeCoins);
    toMenu();
    tapWhenReady("dailyChallengeClick");
    tapWhenReady("Gotoinagme");
    tapWhenReady("Gotoingame");
    fightAndGoHome();
    EXPECT_EQ(prefs().getText(storeManager::Dailychallengplayed), "true");
    toMenu();

    // Duel war: once its event is under way, a free punch and a paid one for a side.
    const int beforeDuel = gold();
    tapWhenReady("Duelwarpageopen");
    deviceClock().shift(15);
    wait(2.1f);
    tapWhenReady("Enterbuttonisclicked");
    tapWhenReady("Playerselected(2)");
    tapWhenReady("Punch");
    tapWhenReady("Superpunch");
    EXPECT_LT(gold(), beforeDuel);
    EXPECT_GT(prefs().getInt("Matchrewardspent1"), 0);
    toMenu();

    // An account.
    tapWhenReady("openAccount");
    tapWhenReady("GotoSignUp");
    waitFor("txtSignUpUsername");
    fill("txtSignUpUsername", "Journeyer");
    fill("txtSignUpEmail", "journey@example.org");
    fill("ipfSignUpPwd", kPassword);
    tapWhenReady("SignUp_Click");
    awaitAnswers();
    EXPECT_EQ(stored("LOGGED"), 1);
    press(Key::Escape);
    toMenu();
    EXPECT_EQ(textOf("Playername"), "Journeyer");

    // An online match against a second game, which only stands there.
    rival.emplace(server.url(), 3, DrivenGame::onlinePlayer("Rival", 0, 1000));
    rival->ask("until Multiplayerclick");
    rival->ask("wait 1");
    rival->ask("tap Multiplayerclick");
    tapWhenReady("Multiplayerclick");
    until([&] { return canTap("Hidelist(1)") && rival->canTap("Hidelist(1)"); }, "the tables");
    for (int turns = 0; turns < 4; ++turns) turn();
    const int beforeOnline = gold();
    tap("Hidelist(1)");
    until(
        [&] {
            return shows("Journeyer") && std::ranges::any_of(visibleTexts(), [](const VisibleText& visible) {
                       return visible.text->object().name == "roomName" && !visible.text->text.empty();
                   });
        },
        "the room");
    rival->ask("tap Hidelist(1)");
    until([&] { return canTap("Heavy"); }, "the fight");
    EXPECT_EQ(textOf("opponentName"), "Rival");
    until([&] { return canTap("GotoHome"); }, "the result", 600);
    EXPECT_EQ(stored(storeManager::Totalmultiplayermatchewon), 1);
    EXPECT_GT(gold(), beforeOnline);
    for (int turns = 0; turns < 8; ++turns) turn(); // The result slides in.
    inspect("journey-online-result");
    tap("GotoHome");
    until([&] { return scenes().currentName() == "gameSelection"; }, "the menu");
    toMenu();
    inspect("journey-end");
}

} // namespace
} // namespace ib::test
