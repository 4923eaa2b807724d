/*
 * Plays the daily gold bonus and the daily challenge through the menu, on a clock that the tests
 * move. The bonus tests begin without a recorded claim and compare the gold with what the page
 * promises. The challenge tests read prize and opponent from the page, then fight or leave, and
 * come back to see whether the day is spent. Progress passes from one start to the next through
 * the preferences. deviceClock().shift moves time between starts, while passTime moves it with a
 * page open.
 */
#include "menus/level_select.h"
#include "modes/daily_challenge.h"
#include "play/modes_play.h"

namespace ib::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DailyCoins : public ModesPlay {
protected:
    // Removes the count of claims and the time of the last one, so that each test begins as a
    // player who has never claimed.
    DailyCoins() {
        options.preferences.erase("BikeDay");
        options.preferences.erase("QZcoins");
    }

    // Each call is a fresh start of the menu. The wait gives the offer time to appear, so that
    // false means it is not coming rather than not there yet.
    bool isOfferedAtStart() {
        startInMenu();
        wait(2);
        return canTap("ClaimBonus");
    }
};

TEST_F(DailyCoins, EightClaimsPayWhatTheyShowAndThereIsNoNinth) {
    int total = kGold;
    // The comparison below also adds each pay to the total, which ends at kGold + 6750. After the
    // 300 the clock jumps five years, and the next start must still offer 400, neither skipping a
    // step nor beginning again.
    for (const int pay : {150, 200, 300, 400, 1000, 1200, 1500, 2000}) {
        ASSERT_TRUE(isOfferedAtStart()) << pay;
        EXPECT_EQ(textOf("rewardTxt"), std::to_string(pay));
        tap("ClaimBonus");
        EXPECT_EQ(gold(), total += pay);
        // Missed days cost nothing.
        deviceClock().shift(pay == 300 ? 5 * 365 * kDay : kDay);
    }
    EXPECT_FALSE(isOfferedAtStart());
    tap("dailyRewardClick");
    EXPECT_TRUE(shows("all rewards collected"));
    EXPECT_EQ(gold(), total);
}

TEST_F(DailyCoins, ASecondTapOrABackKeyAfterTheClaimPaysNothingAndClosesNothingElse) {
    startInMenu();
    tapWhenReady("ClaimBonus");
    wait(0.2f);
    // This tap comes only 0.2 seconds after the first, to catch a claim that could be taken twice.
    // Only the first pay of 150 may arrive.
    tap("ClaimBonus");
    wait(1);
    EXPECT_EQ(gold(), kGold + 150);
    EXPECT_THAT(pages(), IsEmpty());

    tap("dailyRewardClick");
    // One minute short of a day the claim must still be closed, and the minute after opens it. The
    // second claim pays 200, which makes 350 with the first 150.
    passTime(kDay - kMinute);
    EXPECT_FALSE(canTap("claimClick"));
    passTime(kMinute);
    tap("claimClick");
    press(Key::Escape);
    wait(1);
    EXPECT_EQ(gold(), kGold + 350);
    EXPECT_THAT(pages(), IsEmpty());
}

TEST_F(DailyCoins, ThePagesClaimPaysAtOnceAndOnlyOnce) {
    startInMenu();
    tapWhenReady("Closebtnclicked");
    tap("dailyRewardClick");
    // The place is noted while the control can still be found, since after the claim it can no
    // longer be tapped by name. The hold of no length then presses the same spot again.
    const Vec2 claim = driver->locate("claimClick");
    tap("claimClick");
    driver->hold(claim, 0);
    wait(1);
    EXPECT_EQ(gold(), kGold + 150);
    EXPECT_FALSE(canTap("claimClick"));
    EXPECT_TRUE(shows("next reward in"));
    EXPECT_THAT(pages(), ElementsAre("Dailyrewardpage"));
}

TEST_F(DailyCoins, DamagedKeysAndAClockSetBackOfferNoMoreThanIsDue) {
    struct Case {
        Preferences::Value claims, lastClaim;
        bool offered;
    };
    // An old date with a negative count still brings the offer. An unreadable date, a date ahead
    // of the clock and a count beyond the eight rewards bring none. No start may change the gold
    // by itself.
    for (const Case& next : {Case{-3, "2020-01-01T00:00:00", true}, Case{2, "yesterday", false},
                             Case{"two", "2040-01-01T00:00:00", false}, Case{99999, 5, false}}) {
        preset("BikeDay", next.claims);
        preset("QZcoins", next.lastClaim);
        EXPECT_EQ(isOfferedAtStart(), next.offered);
        EXPECT_EQ(gold(), kGold);
    }
}

class DailyChallenge : public ModesPlay {
protected:
    void openPage() {
        tapWhenReady("dailyChallengeClick");
        wait(0.5f);
    }
};

TEST_F(DailyChallenge, PaysItsPrizeAlsoAfterAChangeOfRobotAndThenWaitsADay) {
    startInMenu();
    openPage();
    const int prize = std::stoi(textOf("Rewardtext"));
    // Kept to show that changing the robot afterwards does not draw another opponent, and that the
    // next day does.
    const std::string opponent = textOf("Aiplyaername");
    tap("Gotoinagme");
    changeRobot();
    EXPECT_TRUE(shows(opponent));
    ASSERT_TRUE(beginFight().winMatch());
    tapWhenReady("GotoHome");
    waitForScene("gameSelection");
    EXPECT_EQ(gold(), kGold + prize);
    EXPECT_EQ(prefs().getInt("Levelsunlocked"), 12);
    EXPECT_EQ(prefs().getInt("TotalavailableEnergies"), 10);

    openPage();
    EXPECT_FALSE(canTap("Gotoinagme"));
    // Both values are accepted because a second may tick over while the page opens.
    EXPECT_THAT(textOf("Challenge timer"), testing::AnyOf("24:00:00", "23:59:59"));
    // With the clock set back three days the wait is again just under one day, not four. The steps
    // below then show that it ends after that day and not before.
    passTime(-3 * kDay);
    EXPECT_THAT(textOf("Challenge timer"), testing::StartsWith("23:59:5"));
    passTime(kDay - kMinute);
    EXPECT_FALSE(canTap("Gotoinagme"));
    passTime(kMinute);
    EXPECT_TRUE(canTap("Gotoinagme"));
    EXPECT_NE(textOf("Aiplyaername"), opponent);

    press(Key::Escape);
    waitFor("Campain_Click");
    EXPECT_THAT(pages(), IsEmpty());
    EXPECT_TRUE(shows(std::to_string(gold())));
}

TEST_F(DailyChallenge, ALostChallengeOffersNoRetryAndSpendsTheDay) {
    presetRobot(0);
    startInMenu();
    openPage();
    tap("Gotoinagme");
    beginFight().loseMatch();
    waitFor("Homebtnclicked");
    EXPECT_FALSE(canTap("GotoHome"));
    tap("Homebtnclicked");
    waitFor("dailyChallengeClick");
    openPage();
    EXPECT_FALSE(canTap("Gotoinagme"));
    EXPECT_EQ(gold(), kGold);
}

TEST_F(DailyChallenge, TheTryIsSpentAsTheMatchStartsAndARestartOfItPaysOnce) {
    startInMenu();
    openPage();
    const int prize = std::stoi(textOf("Rewardtext"));
    const int level = prefs().getInt("Dailychallengelevelnumber");
    tap("Gotoinagme");
    waitFor("Gotoingame");
    // Leaving before the match begins must not spend the try, so the same level is offered again.
    press(Key::Escape);
    waitForScene("gameSelection");
    openPage();
    ASSERT_TRUE(canTap("Gotoinagme"));
    EXPECT_EQ(prefs().getInt("Dailychallengelevelnumber"), level);

    tap("Gotoinagme");
    // One round won is enough to see that the level number has already moved on. The restarted
    // match must neither move it again nor pay a second time.
    ASSERT_TRUE(beginFight().fightRound());
    EXPECT_EQ(prefs().getInt("Dailychallengelevelnumber"), level + 1);
    tap("Pausebtn");
    tapWhenReady("Pauserestartbtn");
    ASSERT_TRUE(beginFight().winMatch());
    tapWhenReady("GotoHome");
    waitForScene("gameSelection");
    EXPECT_EQ(gold(), kGold + prize);
    EXPECT_EQ(prefs().getInt("Dailychallengelevelnumber"), level + 1);
    // The flag is set by hand so that it cannot be the reason for the refusal: the prize itself
    // must be gone.
    Dailychallengepage::Isdailychallenge = true;
    EXPECT_FALSE(Dailychallengepage::takePrize());
}

TEST_F(DailyChallenge, AMenuStartADayAfterTheFightFreesItWithoutThePagesWait) {
    startInMenu();
    openPage();
    tap("Gotoinagme");
    beginFight();
    // The day goes by during the fight, with no challenge page open to count it down. The next
    // menu start has to notice it from the stored time.
    deviceClock().shift(kDay);
    startInMenu();
    openPage();
    EXPECT_TRUE(canTap("Gotoinagme"));
}

TEST_F(DailyChallenge, PastTheLastLevelTheRandomOpponentStaysUntilItIsFought) {
    // The largest int has no successor, so adding one to it would overflow. The level chosen for
    // it is 250, and its opponent must be the same after the page is closed and opened again.
    preset("Dailychallengelevelnumber", std::numeric_limits<int>::max());
    startInMenu();
    openPage();
    const int slot = slotOf(Selectlevel::AIindex, Selectlevel::AImodevalue);
    EXPECT_EQ(Selectlevel::Selectedlevelbyuser, 250);
    tap("Gotogameselection");
    openPage();
    tap("Gotoinagme");
    waitFor("Gotoingame");
    EXPECT_EQ(slotOf(Selectlevel::AIindex, Selectlevel::AImodevalue), slot);
}

TEST_F(DailyChallenge, DamagedKeysCostADayAtMost) {
    for (const char* key :
         {"Dailychallengplayed", "Dailychallenge", "Dailychallengepage", "DailyCoins", "Dailychallengelevelnumber"}) {
        preset(key, "?");
    }
    startInMenu();
    openPage();
    // Whatever the unreadable keys lock must be free again after a single day, and neither opening
    // the page nor entering may pay anything.
    passTime(kDay);
    tap("Gotoinagme");
    waitFor("Gotoingame");
    EXPECT_EQ(Selectlevel::Selectedlevelbyuser, 111);
    EXPECT_EQ(gold(), kGold);
}

} // namespace
} // namespace ib::test
