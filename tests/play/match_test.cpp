// Whole matches, played by touch from the versus page to the page that the result leads to.
#include "app/driver/random_match.h"
#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "match/result_screen.h"
#include "menus/main_menu.h"
#include "platform/motion/animator.h"
#include "platform/storage/settings.h"
#include "services/game_configs.h"
#include "shell/robot_slot.h"
#include "support/arena_test.h"

namespace ib::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The opponent's timings: it idles 99 seconds at a time, and so hardly fights back.
constexpr const char* kIdleOpponent = "99_1_0_99";

// A test opens a level, with a callback that overwrites the level's values, and beginFight() then
// returns the TouchFighter that plays it by touch. The small static readers go through
// Leveltarget::Obj, so they may be called only while a fight is loaded. With the first robot both
// sides have 300 health, the figure behind the 75, 150 and 270 expected below. A fight costs 2
// energy, and the expected 8 and 6 count one and two starts from 10.
class MatchTest : public ArenaTest {
protected:
    /// Against an opponent as strong as the player's first robot, with a long round.
    void openEvenLevel(int level = 2) {
        // A test that has preset its own progress keeps it. Otherwise the opened level is also the
        // highest one unlocked, so that a win unlocks the next.
        if (!options.preferences.contains(Levelshandler::Levelsunlocked)) preset(Levelshandler::Levelsunlocked, level);
        openLevel(level, [&] {
            Selectlevel::AIhealth = healthOfSlot(kFirstSelectedSlot);
            Selectlevel::Timervalue = 240;
        });
    }

    /// Ten-second rounds against that idle opponent, as strong as the player's first robot.
    TouchFighter beginShortIdleFight() {
        openLevel(1, [] {
            Selectlevel::AIhealth = healthOfSlot(kFirstSelectedSlot);
            Selectlevel::Timervalue = 10;
            Selectlevel::Attackstring = kIdleOpponent;
        });
        return beginFight();
    }

    /// Gets ahead on health and blocks until the clock gives the player the round that makes `wins`.
    void winOnTime(TouchFighter& fighter, int wins) {
        // The controls must be back before the first blow, as the round before may still be
        // closing. The lead is taken first and then protected by the block, since equal health at
        // the time-out counts for the opponent. The argument wins is the running total, so
        // successive calls pass 1 and then 2.
        fighter.awaitControls();
        fighter.attackUntil([] { return opponentHealth() < playerHealth(); });
        hold("Block", 8);
        waitUntil([&] { return Leveltarget::Noofplayerwin == wins; }, "the time-out");
    }

    static Playermovement& player() { return *Leveltarget::Obj->_playermovement; }
    static AIplayercontroller& opponent() { return *Leveltarget::Obj->_AIplayercontroller; }
    static float playerHealth() { return player()._playerhitcontroller->Health; }
    static float opponentHealth() { return opponent()._AIhitcontroller->Health; }
    static int stars(int level = 2) { return gameSelection::Getlevelstarsvalue(level); }
    static int unlocked() { return prefs().getInt(Levelshandler::Levelsunlocked); }

    // The figures hold for level 2 as openEvenLevel() sets it up, after exactly one paid start.
    // Call it before a retry, which would take the energy from 8 to 6.
    void expectLoss() {
        waitFor("GotoHome");
        EXPECT_EQ(textOf("Leveltext"), "YOU LOSE!");
        EXPECT_EQ(gold(), kFirstGold);
        EXPECT_EQ(stars(), 0);
        EXPECT_EQ(energy(), 8);
        EXPECT_EQ(unlocked(), 2);
        EXPECT_THAT(pages(), IsEmpty());
    }

    TouchFighter beginWithBooster(const char* purchase) {
        openEvenLevel();
        tap("Showupgradeset");
        tapWhenReady(purchase);
        EXPECT_EQ(gold(), kFirstGold - 250);
        // One booster is sold for each fight, so the shop's control goes away after the purchase.
        EXPECT_FALSE(canTap("Showupgradeset"));
        return beginFight();
    }
};

TEST_F(MatchTest, ATwoNilWinPaysAndUnlocksTheNextLevel) {
    openEvenLevel();
    TouchFighter fighter = beginFight();
    EXPECT_EQ(energy(), 8);
    ASSERT_TRUE(fighter.winMatch());
    ASSERT_EQ(Leveltarget::NoofAIplayerwin, 0);

    EXPECT_EQ(textOf("Leveltext"), "YOU WON!");
    EXPECT_EQ(gold(), kFirstGold + Selectlevel::Rewardvalue);
    EXPECT_EQ(stars(), 3);
    // The win gives back the 2 energy that the start of the fight took.
    EXPECT_EQ(energy(), 10);
    EXPECT_EQ(unlocked(), 3);
    tapWhenReady("GotoHome");
    waitForScene("Levelselection");
    // The statistics are static and outlive the scene, so leaving the result has to clear them.
    EXPECT_EQ(Checklevelstatus::Setperfectvalue, 0);
}

TEST_F(MatchTest, ATwoOneWinEarnsAStarForEachQuickKnockOut) {
    openEvenLevel();
    TouchFighter fighter = beginFight();
    // throwRound() reports whether the round was won, so false is what is wanted here. With one
    // round lost, only two quick knock-outs are left to earn stars.
    ASSERT_FALSE(fighter.throwRound());
    ASSERT_TRUE(fighter.winMatch());
    EXPECT_EQ(stars(), 2);
    EXPECT_EQ(gold(), kFirstGold + Selectlevel::Rewardvalue);
    tapWhenReady("Homebtnclicked");
    waitForScene("gameSelection");
}

TEST_F(MatchTest, AFlawlessReplayRaisesTwoStarsToThreeAndPaysNoGoldNorShowsAny) {
    preset(Levelshandler::Levelsunlocked, 5);
    // The text holds one digit for each level: 1 star for level 1, 2 for level 2 and none for the
    // other 98. That agrees with the total of 3, and raising level 2 to three stars adds only the
    // difference, giving 4.
    preset(Levelshandler::Levelstarcontainer, "12" + std::string(98, '0'));
    preset(storeManager::Totalstarscollected, 3);
    openEvenLevel();
    ASSERT_TRUE(beginFight().winMatch());
    EXPECT_EQ(stars(), 3);
    EXPECT_EQ(prefs().getInt(storeManager::Totalstarscollected), 4);
    EXPECT_EQ(gold(), kFirstGold);
    EXPECT_EQ(unlocked(), 5);
    EXPECT_EQ(energy(), 10);
    wait(2);
    // The total shows that nothing was paid, although the prize label still names the level's
    // reward.
    EXPECT_EQ(Checklevelstatus::Obj->Leveltexts.at(Checklevelstatus::kTotalCoins)->text, "0");
    EXPECT_EQ(Checklevelstatus::Obj->Leveltexts.at(Checklevelstatus::kPrize)->text,
              std::to_string(Selectlevel::Rewardvalue));
}

TEST_F(MatchTest, ARestartedFightCountsNoneOfTheAbandonedOnesStatistics) {
    openEvenLevel();
    TouchFighter fighter = beginFight();
    ASSERT_TRUE(fighter.fightRound());
    // Without something counted in the first fight, the zeros expected after the restart would
    // prove nothing.
    ASSERT_GT(Checklevelstatus::Setperfectvalue + Checklevelstatus::Setmaxcombovalue, 0);
    tap("Pausebtn");
    tapWhenReady("Pauserestartbtn");
    beginFight();
    EXPECT_EQ(Checklevelstatus::Setperfectvalue, 0);
    EXPECT_EQ(Checklevelstatus::Setfirststrikevalue, 0);
    EXPECT_EQ(Checklevelstatus::Setmaxcombovalue, 0);
    EXPECT_EQ(Checklevelstatus::Setbattletimevalue, 0);
    EXPECT_EQ(Checklevelstatus::Setknockdownvalue, 0);
}

TEST_F(MatchTest, ALossSuffersTheSpecialMoveCostsTheEnergyAndCanBeRetried) {
    openEvenLevel();
    TouchFighter fighter = beginFight();
    // The player's own flag is raised for the opponent's special move too, and the fight controls
    // are out of reach until it drops.
    fighter.sufferUntil([] { return player().Isspecialmove; });
    const float before = playerHealth();
    EXPECT_FALSE(canTap("Heavy"));
    waitUntil([] { return !player().Isspecialmove; }, "the end of the special move");
    // The whole move costs a quarter of 300, however many blows it shows.
    EXPECT_EQ(playerHealth(), before - 75);

    fighter.loseMatch();
    expectLoss();
    tap("GotoHome");
    beginFight();
    // The retry is paid for like a new fight, so the energy goes from 8 to 6.
    EXPECT_EQ(energy(), 6);
}

TEST_F(MatchTest, TheSpecialMoveStopsTheClockAndTakesAQuarter) {
    openEvenLevel();
    TouchFighter fighter = beginFight();
    // Left to itself the fighter could spend the special move before the test taps it.
    fighter.usesPowers = false;
    fighter.attackUntil([&] { return canTap("Specialmove") && !player()._playerhitcontroller->Isready; });
    tap("Specialmove");
    // The health is read after the tap but before the blows land, so the difference below belongs
    // to the move alone.
    const float before = opponentHealth();
    const std::string clock = textOf("Timertext");
    wait(5);
    EXPECT_EQ(textOf("Timertext"), clock);
    waitUntil([] { return !player().Isspecialmove; }, "the end of the special move");
    EXPECT_EQ(opponentHealth(), before - 75);
    EXPECT_TRUE(shows("fatal move"));
}

TEST_F(MatchTest, OnTimeATieLosesAndTheHealthierRobotWinsWithoutAStar) {
    TouchFighter fighter = beginShortIdleFight();
    // Nobody strikes in the first round, so it ends level and goes to the opponent. The player
    // then needs both remaining rounds.
    waitUntil([] { return Leveltarget::NoofAIplayerwin == 1; }, "the time-out");
    for (const int wins : {1, 2}) {
        winOnTime(fighter, wins);
        // Health left over shows that the clock decided the round and not a knock-out.
        EXPECT_GT(opponentHealth(), 0);
    }
    waitFor("GotoHome");
    // Three rounds of ten seconds each ran to their end.
    EXPECT_EQ(Checklevelstatus::Setbattletimevalue, 30);
    EXPECT_EQ(UIcontrol::Obj->Starcount, 0);
    // No star was earned in the fight, but a level cleared for the first time is stored with at
    // least one.
    EXPECT_EQ(stars(1), 1);
}

TEST_F(MatchTest, ATwoNilWinOnTimeEarnsNoStarButAFirstClearStoresOne) {
    TouchFighter fighter = beginShortIdleFight();
    for (const int wins : {1, 2}) winOnTime(fighter, wins);
    waitFor("GotoHome");
    EXPECT_EQ(Leveltarget::NoofAIplayerwin, 0);
    // Unlike the match above, no round is lost here, so the missing stars come from winning on the
    // clock and not from a defeat.
    EXPECT_EQ(UIcontrol::Obj->Starcount, 0);
    EXPECT_EQ(stars(1), 1);
}

TEST_F(MatchTest, AKnockOutBelowNothingEmptiesTheBarAndDrainsItsRedBar) {
    openLevel(2, [] {
        // No number of blows brings this to exactly 0.
        Selectlevel::AIhealth = healthOfSlot(kFirstSelectedSlot) + 7;
        Selectlevel::Timervalue = 240;
    });
    TouchFighter fighter = beginFight();
    const UIcontrol& hud = *UIcontrol::Obj;
    const auto litStrips = [&] {
        return std::ranges::count_if(hud.AIplayerheathbarstrips,
                                     [](const Ref<Object>& strip) { return strip->isShown(); });
    };
    fighter.attackUntil([] { return opponentHealth() < 0.2f * float(opponent().AIplayerhealthvalue); });
    // The red bar keeps its full width while health falls, even below a fifth of it, and drains
    // only on the knock-out.
    EXPECT_EQ(hud._AIplayerredbar->localScale.x, 1);
    EXPECT_GT(litStrips(), 0);

    ASSERT_TRUE(fighter.fightRound());
    // Health is not clamped at zero. This makes sure that the last blow overshot, which is the
    // case the bar has to cope with.
    ASSERT_LT(opponentHealth(), 0);
    EXPECT_EQ(litStrips(), 0);
    EXPECT_EQ(hud._AIplayerredbar->localScale.x, 0);

    fighter.awaitControls();
    // The next round has to refill both: all 20 strips are lit and the red bar is back at full
    // width.
    EXPECT_EQ(litStrips(), 20);
    EXPECT_EQ(hud._AIplayerredbar->localScale.x, 1);
}

TEST_F(MatchTest, AKnockOutToExactlyNothingDrainsTheRedBarToo) {
    openEvenLevel();
    TouchFighter fighter = beginFight();
    // A doubled punch or a special move would take more than one blow's worth and carry the health
    // past zero.
    fighter.usesPowers = false;
    HitModel& hits = *opponent()._AIhitcontroller;
    const auto blow = float(player().Damagevalues[0]);
    // One blow's worth is left, and what a blocked finisher took is put back: the blow that ends it takes all the rest.
    fighter.attackUntil([&] {
        // The refill applies only above zero; otherwise it would raise the robot again after the
        // final blow.
        if (hits.Health > 0) hits.Health = blow;
        return hits.Health <= 0;
    });
    ASSERT_EQ(hits.Health, 0);
    waitUntil([] { return Leveltarget::Noofplayerwin == 1; }, "the knock-out");
    EXPECT_EQ(UIcontrol::Obj->_AIplayerredbar->localScale.x, 0);
}

TEST_F(MatchTest, AStarNeedsMoreThanSixTenthsOfTheRound) {
    openEvenLevel();
    beginFight();
    UIcontrol& hud = *UIcontrol::Obj;
    // Six tenths of the 240 seconds are 144, so 143.9 earns nothing and 144.9 earns a star. The
    // case without a star goes first because the count is not reset in between.
    for (const auto& [secondsLeft, starsThen] : {std::pair{143.9f, 0}, {144.9f, 1}}) {
        hud.targetseconds = secondsLeft;
        // A frame runs between setting the clock and asking for the star, so the HUD has worked
        // with the new time.
        driver->frame();
        hud.Checkstarnow();
        EXPECT_EQ(hud.Starcount, starsThen);
    }
}

TEST_F(MatchTest, TheBoughtPowerPunchDoublesTheDamage) {
    TouchFighter fighter = beginWithBooster("Purchaseupgrade(1)");
    tap("Powerpunchnew");
    fighter.attackUntil([] { return opponentHealth() < 300; });
    // The first hit takes 30 from 300, and the exact match shows that it was doubled. The booster
    // is then used up, both on screen and in the preferences.
    EXPECT_EQ(opponentHealth(), 270);
    EXPECT_FALSE(canTap("Powerpunchnew"));
    EXPECT_EQ(prefs().getInt(Levelshandler::Purchasepowerpunch), 0);
}

TEST_F(MatchTest, TheBoughtHealthKitRestoresAQuarter) {
    TouchFighter fighter = beginWithBooster("Purchaseupgrade(2)");
    // At 225 or less there is room for the full 75, so a cap at 300 cannot hide part of the
    // healing.
    fighter.sufferUntil([] { return playerHealth() <= 225; });
    const float before = playerHealth();
    tap("Helathkit");
    EXPECT_EQ(playerHealth(), before + 75);
    EXPECT_EQ(prefs().getInt(Levelshandler::Purchasehealth), 0);
}

TEST_F(MatchTest, TheBoughtShieldWaitsForItsFightAndHoldsForTenSeconds) {
    beginWithBooster("Purchaseupgrade(3)");
    // The fight is restarted with the shield still unused. The purchase must carry over, although
    // the restart itself costs another 2 energy.
    tap("Pausebtn");
    tapWhenReady("Pauserestartbtn");
    TouchFighter fighter = beginFight();
    EXPECT_EQ(energy(), 6);
    EXPECT_EQ(Leveltarget::Currentround, 0);

    // A blow that gets through first shows that the opponent does hit, so the quiet time after it
    // is the shield's doing.
    fighter.sufferUntil([] { return playerHealth() < 300; });
    tap("Shieldnew");
    const float before = playerHealth();
    const double raised = frameClock().time();
    fighter.sufferUntil([&] { return playerHealth() < before; });
    // A tenth of a second is allowed for the frames between the tap, the shield and the reading of
    // the clock.
    EXPECT_GE(frameClock().time() - raised, 9.9);
}

TEST_F(MatchTest, ShortOfEnergyOrGoldNothingStartsOrIsSold) {
    preset(Energyset::TotalavailableEnergies, 1);
    // The energy refill costs 300 and leaves 249, one short of the 250 that a booster costs, so
    // the same purse covers the first purchase and fails at the second.
    preset(storeManager::TOTALGOLD, 549);
    openEvenLevel();
    tap("Gotoingame");
    wait(3);
    EXPECT_THAT(pages(), ElementsAre("Energypopup"));
    tap("Purchaseenergies");
    tap("Yesbtnclicked");

    tap("Showupgradeset");
    tapWhenReady("Purchaseupgrade(1)");
    EXPECT_THAT(pages(), ElementsAre("Upgradeset"));
    EXPECT_EQ(gold(), 249);
    tap("Hideupgradeset");
    beginFight();
    // The refill brought the energy to 10, and the start took its 2.
    EXPECT_EQ(energy(), 8);
}

TEST_F(MatchTest, PauseFreezesTheFightAndLeavesNothingOnThePageStack) {
    openEvenLevel();
    beginFight();
    // Losing the window's focus pauses the fight just as the button does.
    driver->game().setFocus(false);
    const float clock = UIcontrol::Obj->targetseconds;
    wait(20);
    EXPECT_EQ(UIcontrol::Obj->targetseconds, clock);
    EXPECT_TRUE(audio().paused);
    EXPECT_FALSE(canTap("Heavy"));

    tap("Pauseresumebtn");
    wait(1);
    EXPECT_LT(UIcontrol::Obj->targetseconds, clock);
    EXPECT_FALSE(audio().paused);
    // Escape during a running fight asks about leaving, and agreeing to it counts as a loss.
    press(Key::Escape);
    EXPECT_THAT(pages(), ElementsAre("Exitset"));
    tapWhenReady("Exitquit");
    expectLoss();
}

TEST_F(MatchTest, QuittingBetweenRoundsStartsNoRoundBehindTheResult) {
    openEvenLevel();
    ASSERT_TRUE(beginFight().fightRound());
    tap("Pausebtn");
    tapWhenReady("Pausequitbtn");
    // Long enough for a next round to begin if one were still scheduled. The opponent's health,
    // still at or below zero, shows that no new round refilled it.
    wait(30);
    EXPECT_TRUE(Leveltarget::Obj->Isfinishmatch);
    EXPECT_LE(opponentHealth(), 0);
    expectLoss();
}

TEST_F(MatchTest, QuittingOnceTheMatchIsDecidedStillPaysTheWin) {
    openEvenLevel();
    TouchFighter fighter = beginFight();
    // The match is decided a little before its result appears, and the quit falls into that gap.
    fighter.attackUntil([] { return Leveltarget::Obj->isDecided(); });
    tap("Pausebtn");
    tapWhenReady("Pausequitbtn");
    waitFor("GotoHome");
    EXPECT_EQ(gold(), kFirstGold + Selectlevel::Rewardvalue);
}

TEST_F(MatchTest, ABlockHeldWhileTheControlsVanishIsLetGo) {
    openEvenLevel();
    settings().set("debugKeys", true);
    TouchFighter fighter = beginFight();
    input().fingerDown(1, driver->locate("Block"));
    wait(0.2f);
    ASSERT_TRUE(player().Isblocking);
    // With the debug keys on, this takes the controls away while the finger is still down, so its
    // release finds no block button to land on.
    press(Key::Q);
    input().fingerUp(1);
    fighter.awaitControls();
    wait(0.2f);
    EXPECT_FALSE(player().Isblocking);
}

TEST_F(MatchTest, HeldKeysPickTheBlowAndTheRobotAnswersWithinTwoFrames) {
    openLevel(1, [] { Selectlevel::Attackstring = kIdleOpponent; });
    beginFight();
    struct Case {
        std::optional<Key> held;
        Key pressed;
        std::string state;
    };
    // Without a direction the key gives its plain blow, while a held arrow changes it: D alone is
    // attack1, with Left attack3 and with Down attack5.
    for (const Case& c : {Case{{}, Key::D, "attack1"},
                          {Key::Left, Key::D, "attack3"},
                          {Key::Up, Key::G, "attack9"},
                          {Key::Down, Key::D, "attack5"},
                          {{}, Key::G, "attack6"},
                          {{}, Key::F, "block"}}) {
        if (c.held) input().holdKey(*c.held, true);
        // The direction has to be in place before the blow's key, as it is the combination at that
        // moment that picks the blow.
        wait(0.2f);
        input().pressKey(c.pressed);
        input().holdKey(c.pressed, true);
        wait(2 * Driver::kFrame);
        EXPECT_EQ(player().animator().stateName(), c.state);
        // With no direction held, value_or() falls back to the pressed key, which is then simply
        // released twice.
        for (const Key key : {c.pressed, c.held.value_or(c.pressed)}) input().holdKey(key, false);
        // The blow must have played out, or the next case would still find the robot in this
        // state.
        wait(2);
    }
}

TEST_F(MatchTest, TheReviveIsOfferedOnceAndReplaysTheRoundAtHalfHealth) {
    options.game.networkReachable = true;
    openEvenLevel();
    TouchFighter fighter = beginFight();
    fighter.throwRound();
    fighter.throwRound();
    tapWhenReady("Revivebutton");
    fighter.awaitControls();
    // The second defeat had ended the match at two. The revive takes it back to one and returns
    // the player with half of 300 health.
    EXPECT_EQ(Leveltarget::NoofAIplayerwin, 1);
    EXPECT_EQ(playerHealth(), 150);

    fighter.throwRound();
    // The wait runs its full ten seconds and is meant to fail: a second offer must not appear,
    // even late.
    EXPECT_FALSE(driver->waitUntil([&] { return canTap("Revivebutton"); }, 10));
    expectLoss();
}

TEST_F(MatchTest, AWonFinalEndsItsStoredRunAsThePrizeIsPaid) {
    const auto& keys = storeManager::tournaments[2];
    preset(keys.status, "true");
    preset(keys.matchNumber, 3);
    // The callback turns the opened level into the third match of the tournament at index 2, in
    // agreement with the stored run preset above.
    openLevel(2, [] {
        Levelshandler::Isnormallevels = false;
        Selectlevel::Istournamentmatch = true;
        Selectlevel::Tournamentnumber = 2;
        Selectlevel::Tournamentmatchnumber = 3;
    });
    ASSERT_TRUE(beginFight().winMatch());
    waitFor("GotoHome");
    // The prize is copied before the restart, since the expected gold has to come from the match
    // just played.
    const int prize = Selectlevel::Rewardvalue;

    // Restarting straight from the result shows that the prize and the end of the run were stored
    // when it was paid, without waiting for the player to leave the screen.
    restart();
    EXPECT_EQ(gold(), kFirstGold + prize);
    EXPECT_EQ(energy(), 10);
    EXPECT_EQ(prefs().getInt(keys.winCount), 1);
    EXPECT_THAT(prefs().getInt(storeManager::Totaltrophieswon), testing::AnyOf(14, 15));
    EXPECT_EQ(prefs().getInt(keys.matchNumber), 1);
    EXPECT_FALSE(prefs().getFlag(keys.status));
}

TEST_F(MatchTest, RatingAfterAListedLevelLetsTheResultLeadOn) {
    openEvenLevel(7);
    ASSERT_TRUE(beginFight().winMatch());
    tapWhenReady("GotoHome");
    tapWhenReady("Checkstarcount(3)");
    // A pick of 3 leaves the rating button out of reach, while 4 opens it.
    EXPECT_FALSE(canTap("Rateclicked"));
    tap("Checkstarcount(4)");
    const int before = gold();
    tap("Rateclicked");
    EXPECT_EQ(gold(), before + gameConfigs::mee->Rateamount);
    EXPECT_TRUE(prefs().getFlag(storeManager::Israted));
    // The first tap on this control led to the rating; once that is answered, the same control
    // leads on to the map.
    tapWhenReady("GotoHome");
    waitForScene("Levelselection");
}

TEST_F(MatchTest, SharingAfterAListedLevelPaysOnceWhatItSaysAndClosingLeadsToTheMenu) {
    openEvenLevel(10);
    // The amount is set before the result is reached, because both the label and the payment have
    // to follow it.
    gameConfigs::mee->Shareamountinlevelcomplete = 50;
    ASSERT_TRUE(beginFight().winMatch());
    const int before = gold();
    tapWhenReady("GotoHome");
    waitFor("Shareclicked");
    EXPECT_EQ(textOf("Sharereward"), "SHARE ONCE FOR 50 GOLD");
    // Five taps, one payment: the gold rises by 50 and not by 250.
    for (int press = 0; press < 5; ++press) tap("Shareclicked");
    EXPECT_EQ(gold(), before + 50);
    EXPECT_EQ(textOf("Sharereward"), "50 GOLD EARNED");
    tapWhenReady("Closebtnclicked");
    waitForScene("gameSelection");
}

TEST_F(MatchTest, TheWaysOutThatHaveNoButtonLeadToTheirScenes) {
    // The methods are called directly because no tap reaches them. Closebtnclicked() appears
    // twice, since ChooseRoboclicked() before it changes where it leads.
    const std::pair<void (*)(), const char*> ways[]{
        {[] { Checklevelstatus::Obj->Gohomebackclick(); }, "gameSelection"},
        {[] { Checklevelstatus::Obj->Closebtnclicked(); }, "Levelselection"},
        {[] {
             Checklevelstatus::Obj->ChooseRoboclicked();
             Checklevelstatus::Obj->Closebtnclicked();
         },
         "gameSelection"},
        {[] { UIcontrol::Obj->Gotomenu(); }, "Levelselection"},
    };
    for (const auto& [leave, scene] : ways) {
        // Each way out leaves the fight's scene, so every pass opens a new match and quits it to
        // get back to a result.
        openEvenLevel();
        beginFight();
        tap("Pausebtn");
        tapWhenReady("Pausequitbtn");
        waitFor("GotoHome");
        leave();
        waitForScene(scene);
    }
}

TEST_F(MatchTest, TheDebugKeysWinNothingUnlessTheSettingAsksForThem) {
    openEvenLevel();
    beginFight();
    const auto pressAll = [&] {
        for (const Key key : {Key::Q, Key::W, Key::Space}) {
            press(key);
            wait(0.2f);
        }
    };
    // The first round of presses runs with the setting off and must leave health, punch and
    // special move as they were; the second repeats the same keys with it on.
    pressAll();
    EXPECT_EQ(playerHealth(), healthOfSlot(kFirstSelectedSlot));
    EXPECT_EQ(player()._playerhitcontroller->Health, player().Playerhealthvalue);
    EXPECT_EQ(player().Powerpunch, 1);
    EXPECT_FALSE(player().Isspecialmove);

    settings().set("debugKeys", true);
    pressAll();
    EXPECT_EQ(player().Playerhealthvalue, 2 * healthOfSlot(kFirstSelectedSlot));
    EXPECT_TRUE(player().Isspecialmove);
}

TEST_F(MatchTest, TheDoubleHealthOfferHoldsTheFightUntilItIsAnswered) {
    openEvenLevel(3);
    beginFight();
    UIcontrol::Obj->Showwatchvideopopupnow();
    wait(1);
    // The popup stops game time by its scale, while wait() still moves the driver on.
    EXPECT_EQ(frameClock().timeScale, 0);
    tap("Watchvideonobtn");
    EXPECT_EQ(frameClock().timeScale, 1);

    UIcontrol::Obj->Showwatchvideopopupnow();
    const float before = playerHealth();
    settings().set("debugKeys", true);
    // With the debug keys on, Space grants the doubled health and closes the offer, which has to
    // set time running again.
    press(Key::Space);
    wait(0.3f);
    EXPECT_EQ(playerHealth(), 2 * before);
    EXPECT_EQ(frameClock().timeScale, 1);
    EXPECT_THAT(pages(), IsEmpty());
}

TEST_F(MatchTest, RandomTouchesAlwaysReachAResult) {
    openLevel(1);
    for (int number = 0; number < 8; ++number) {
        SCOPED_TRACE(number);
        // The eight matches get the fixed numbers 0, 23 and so on up to 161, so a failure can be
        // repeated, and the trace names the one that failed.
        playRandomMatch(*driver, number * 23);
    }
}

} // namespace
} // namespace ib::test
