/*
 * Plays a duel event through its phases: upcoming, ongoing, result and then the next event. The
 * fixture opens the page, waits until the first card can be entered and picks a side; the tests
 * then buy punches, let the time run out and open the result. Points, stakes, phase and result are
 * kept in preferences, so many tests restart in the middle and expect to find the same event.
 * Others overwrite those keys or move the clock to show that neither can win gold or skip a phase.
 * One test leaves the gold aside and watches the two robots fight.
 */
#include "modes/duel_preview.h"
#include "modes/duel_zone.h"
#include "platform/motion/animator.h"
#include "play/modes_play.h"

#include <set>

namespace ib::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Plays the first card. The other two are never entered, so the result's controls are its own.
class DuelWar : public ModesPlay {
protected:
    // How long the first two phases last, in seconds. Passing exactly this much time must be
    // enough to reach the next phase.
    static constexpr double kUpcoming = 15, kOngoing = 30 * kMinute;

    // The first card's own keys are left alone, so it comes back in whatever phase it had reached.
    // That makes this the restart step as well as the first opening.
    void restartOnPage() {
        // Announced anew, so that the first card's is the only way in.
        for (const char* key : {"Statuskey2", "Statuskey3"}) preset(key, "Upcoming");
        for (const char* key : {"Duelwarkey2", "Duelwarkey3"}) preset(key, "false");
        startInMenu();
        tap("Duelwarpageopen");
        wait(0.5f);
    }

    // Works only while the first card is still upcoming and no side has been picked. Afterwards
    // the event is ongoing and the zone is open.
    void enterZone(int side) {
        restartOnPage();
        passTime(kUpcoming);
        tap("Enterbuttonisclicked");
        tap(fmt::format("Playerselected({})", side));
        wait(0.5f);
    }

    // The keys of the first card end in 1, so callers pass only the part before it.
    static int stored(const std::string& prefix) { return prefs().getInt(prefix + "1"); }
    static std::string storedText(const std::string& prefix) { return prefs().getText(prefix + "1"); }
    static std::string phase() { return storedText("Statuskey"); }

    // What a new event must look like: no points, no stake, no side, no chat and no result left
    // over from the one before.
    static void expectFreshEvent() {
        EXPECT_EQ(phase(), "Upcoming");
        for (const char* prefix : {"Matchrewardspent", "MatchGoldspent", "Selectedplayer"})
            EXPECT_EQ(stored(prefix), 0);
        EXPECT_EQ(storedText("Matchcharttext"), "");
        EXPECT_EQ(storedText("Matchenterkey"), "Notentered");
        EXPECT_EQ(storedText("Matchresultkey"), "Notfinished");
    }
};

TEST_F(DuelWar, AWonEventPaysOnceWithARestartInEveryPhase) {
    restartOnPage();
    const std::string title = storedText("MatchName");
    const int multiplier = stored("Matchrewardkey");
    EXPECT_EQ(stored("Matchrewardtarget"), multiplier * 1000);
    EXPECT_FALSE(canTap("Enterbuttonisclicked"));

    enterZone(2);
    // Side 2 is the second robot of the stored pair, so the player gets AIchar2 and the other side
    // AIchar1.
    EXPECT_EQ(Playerwarcontroller::Obj->Previouscharindex, stored("AIchar2"));
    EXPECT_EQ(AIplayerwarcontroller::Obj->Previouscharindex, stored("AIchar1"));
    EXPECT_THAT(title, testing::StartsWith(textOf("Team") + " vs "));
    // Enough for either target.
    for (const char* punch : {"Punch", "Superpunch", "SuperUltrapunch", "SuperUltrapunch", "SuperUltrapunch"}) {
        tap(punch);
    }
    // The plain punch is free, the super punch costs 150 and each of the three strongest costs
    // 1500, which makes 4650 gold. Points are counted apart from gold and come to 3110.
    EXPECT_EQ(stored("Matchrewardspent"), 3110);
    EXPECT_EQ(gold(), kGold - 4650);
    EXPECT_EQ(textOf("Payout"), fmt::format(" : {}", 4650 * multiplier));
    const std::string chat = textOf("Chat lines");
    // One line for each of the five punches. The text is kept to compare it with the chat after a
    // restart.
    EXPECT_EQ(std::ranges::count(chat, '\n'), 5);

    restartOnPage();
    tap("Enterbuttonisclicked");
    EXPECT_EQ(textOf("Chat lines"), chat);
    passTime(kOngoing);
    EXPECT_FALSE(canTap("SuperUltrapunch")) << "the event is over";
    EXPECT_EQ(gold(), kGold - 4650);
    tap("backBtnClick");
    EXPECT_THAT(pages(), ElementsAre("Duelwarpage"));
    tapWhenReady("Matchresultbtnclikced");

    // The event is already in its result phase, and a clock set back a day must not reopen it.
    deviceClock().shift(-kDay);
    restartOnPage();
    tap("Matchresultbtnclikced");
    tap("ClickedonCollectrewardsbtn");
    restartOnPage();
    expectFreshEvent();
    EXPECT_FALSE(canTap("ClickedonCollectrewardsbtn"));
    // The payout returns the stake times the multiplier. With a multiplier of 2, 9300 is paid for
    // 4650 staked, a gain of 4650. Restarting straight after collecting must not bring the payout
    // back.
    EXPECT_EQ(gold(), kGold + 4650 * (multiplier - 1));
    tap("backBtnClick");
    waitFor("Campain_Click");
    EXPECT_THAT(pages(), IsEmpty());
}

TEST_F(DuelWar, TheTargetWinsAndOnePointLessLoses) {
    // The losing case runs first, and the winning case then plays the event that follows it on the
    // same card.
    for (const int missing : {1, 0}) {
        enterZone(1);
        tap("Superpunch");
        const int before = gold(), payout = 150 * stored("Matchrewardkey");
        // Points are written straight into the preferences to land exactly on the target or one
        // below it, which punches could not do reliably.
        prefs().setInt("Matchrewardspent1", stored("Matchrewardtarget") - missing);
        // Only the points decide, whatever the result key held before.
        prefs().setText("Matchresultkey1", "Win");
        press(Key::Escape);
        passTime(kOngoing);
        // Shown again in its result phase, it offers nothing before the result is opened.
        press(Key::Escape);
        tapWhenReady("Duelwarpageopen");
        EXPECT_FALSE(canTap("ClickedonCollectrewardsbtn"));
        tap("Matchresultbtnclikced");
        EXPECT_TRUE(shows(missing ? "you lose" : "you won"));
        if (missing) {
            // Closed before the next event is loaded, it comes back to the same result.
            restartOnPage();
            EXPECT_FALSE(canTap("ClickedonCollectrewardsbtn"));
            tap("Matchresultbtnclikced");
            EXPECT_TRUE(shows("you lose"));
        }
        if (!missing) tap("ClickedonCollectrewardsbtn");
        EXPECT_FALSE(canTap("ClickedonCollectrewardsbtn"));
        // The next event replaces the finished one after a short delay, which this wait outlasts.
        wait(3.1f);
        expectFreshEvent();
        EXPECT_EQ(gold(), before + (missing ? 0 : payout));
    }
}

TEST_F(DuelWar, AnIgnoredEventGivesWayToTheNextAndTimeAwaySkipsNoPhase) {
    restartOnPage();
    // Five years move the event on by one phase only, and that phase still has its full half hour.
    // Setting the clock back a day must not lengthen it either.
    passTime(5 * 365 * kDay);
    EXPECT_EQ(phase(), "Ongoing");
    EXPECT_TRUE(shows("00:29:5"));
    passTime(-kDay);
    EXPECT_TRUE(shows("00:29:5"));
    // Nobody entered the event, so it has no result to show and the next start goes straight to a
    // new event.
    deviceClock().shift(kOngoing);
    restartOnPage();
    expectFreshEvent();
    EXPECT_EQ(gold(), kGold);
}

TEST_F(DuelWar, APunchNeedsItsGoldOrItsWholeVideo) {
    options.sitsOutAds = false;
    options.game.networkReachable = true;
    preset("ROBOGOLD", 49);
    enterZone(1);
    // 49 gold is less than the 150 this punch costs, so it must add no points.
    tap("Superpunch");
    // The check at the top of the second pass shows that closing the video after 2 seconds earned
    // nothing. After 5.5 seconds the punch counts, yet no gold is recorded as staked, so a watched
    // video cannot raise the payout.
    for (const float watched : {2.f, 5.5f}) {
        EXPECT_EQ(stored("Matchrewardspent"), 0);
        tap("Ultrapunch");
        wait(watched);
        tap("closeAd");
        wait(3);
    }
    EXPECT_EQ(stored("Matchrewardspent"), Selectplayerforduelwar::Addultrapunchvalue);
    EXPECT_EQ(stored("MatchGoldspent"), 0);
    EXPECT_EQ(gold(), 49);
}

TEST_F(DuelWar, ABoughtPunchTiltsTheCoinsTowardsItAndKeepsTheirLean) {
    enterZone(1);
    Object& cash = *Selectplayerforduelwar::Obj->Cashobj;
    // The first two angles are set to values that are easy to recognise. The punches may change
    // only the third, to a fixed tilt and not by adding to the last one.
    cash.localRotation = fromEuler({12, -30, 0});
    for (const auto& [punch, tilt] : {std::pair{"Superpunch", -22.f}, std::pair{"SuperUltrapunch", 24.f}}) {
        tap(punch);
        const Vec3 angles = toEuler(cash.localRotation);
        EXPECT_NEAR(angles.x, 12, 0.01f) << punch;
        EXPECT_NEAR(angles.y, -30, 0.01f) << punch;
        EXPECT_NEAR(angles.z, tilt, 0.01f) << punch;
    }
}

TEST_F(DuelWar, TheShowFightTradesBlowsOnItsLineAndAKnockedDownRobotGetsUp) {
    enterZone(1);
    const Playerwarcontroller& own = *Playerwarcontroller::Obj;
    const Warcontroller& other = *AIplayerwarcontroller::Obj;
    std::set<const Warcontroller*> hit;
    // These bounds must hold in every frame, not just at the end: the robots keep their distance,
    // never swap sides and stay within 7.2 of the middle. With left at -5 and right at 3, the
    // larger reach is 5.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        driver->frame();
        const float left = own.anim->object().position().x, right = other.anim->object().position().x;
        ASSERT_GT(right - left, own.distance - 0.2f);
        ASSERT_LT(std::max(-left, right), 7.2f);
        // Robots are collected by address, so the set reaches 2 only if each of them has flinched
        // at least once.
        for (const Warcontroller* side : {own.rival(), other.rival()}) {
            if (side->anim->stateName().starts_with("flinch")) hit.insert(side);
        }
    }
    EXPECT_EQ(hit.size(), 2);

    waitUntil([&] { return !own.Isdown && !other.Isdown; }, "both to stand");
    // A punch need not knock the other robot down, so up to ten are tried. Starting with both on
    // their feet makes sure that the fall comes from one of them.
    for (int tries = 0; tries < 10 && !other.Isdown; ++tries) {
        tap("SuperUltrapunch");
        driver->waitUntil([&] { return other.Isdown; }, 1.5f);
    }
    ASSERT_TRUE(other.Isdown);
    // A punch bought while the robot is down must not cut the fall short or begin it again. It is
    // still down after 1.7 seconds and up by 2.1.
    tap("Punch");
    wait(1.7f);
    EXPECT_EQ(other.anim->stateName(), "knockDown");
    wait(0.4f);
    EXPECT_FALSE(other.Isdown);
}

TEST_F(DuelWar, DamagedKeysNeitherStopACardNorTakeGold) {
    // Text where a number belongs, a negative number, and one so large that doubling it no longer
    // fits an int.
    for (const Preferences::Value& garbage :
         {Preferences::Value("?"), Preferences::Value(-5), Preferences::Value(1 << 30)}) {
        for (const std::string prefix :
             {"Duelwarkey", "Statuskey", "Matchenterkey", "AIchar1", "AIchar2", "Selectedplayer", "Matchresultkey",
              "Matchrewardkey", "Matchrewardtarget", "Matchrewardspent", "MatchGoldspent", "Matchcharttext",
              "MatchName", "Keyvalue"}) {
            preset(prefix + "1", garbage);
        }
        restartOnPage();
        passTime(kUpcoming);
        tap("Enterbuttonisclicked");
        // Whether a side can still be picked depends on how the damaged keys are read, so both
        // ways are allowed. The plain punch that follows is free and leaves the stake empty.
        if (canTap("Playerselected(1)")) tap("Playerselected(1)");
        tap("Punch");
        press(Key::Escape);
        passTime(kOngoing);
        tap("Matchresultbtnclikced");
        // Nothing was staked, so nothing may be paid.
        if (canTap("ClickedonCollectrewardsbtn")) tap("ClickedonCollectrewardsbtn");
        wait(3.1f);
        EXPECT_EQ(gold(), kGold);
    }
}

} // namespace
} // namespace ib::test
