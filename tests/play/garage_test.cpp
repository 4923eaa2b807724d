/*
 * Plays the garage page by touch and checks what buying, waiting, skipping, sharing and selecting
 * do to the stored gold, the owned and ready robots and the fighter. Tests start the menu with a
 * preset purse, open a robot by slot, then tap controls by name and move time on with wait or the
 * device clock. Some also call a handler through UpgradePage::mee, so that its own checks are
 * tested and not just the button's state.
 */
#include "match/match_controller.h"
#include "match/versus_page.h"
#include "menus/garage.h"
#include "menus/level_select.h"
#include "platform/device/links.h"
#include "play/menu_play.h"
#include "shell/robot_slot.h"

namespace ib::test {
namespace {

class Garage : public MenuPlay {
protected:
    // Has to cover the price of kSlot plus the cost of skipping its wait, which one test spends
    // together.
    static constexpr int kGold = 10000;
    /// Its wait is one minute.
    static constexpr int kSlot = 8;

    Garage() { preset("ROBOGOLD", kGold); }

    // Slots count from zero and the controls from one: slot 8 is tapped as "Robo 9".
    void openAt(int slot) {
        tapWhenReady("upgradeBtnClick");
        tapWhenReady(fmt::format("Robo {}", slot + 1));
        wait(0.3f);
    }
    // Read from the live page, so the menu must have been started first.
    static int price() { return UpgradePage::mee->RoboCost.at(kSlot); }
    static int fighter() { return slotOf(Leveltarget::Playerselected, Leveltarget::Playermode); }
};

TEST_F(Garage, ABoughtRobotIsReadyAfterItsWaitWhichRunsOnWhileTheGameIsClosed) {
    startInMenu();
    openAt(kSlot);
    tap("Purchasecharacter");
    EXPECT_EQ(gold(), kGold - price());
    EXPECT_EQ(textOf("Timertext"), "01:00");
    wait(10.1f);
    EXPECT_EQ(textOf("Timertext"), "00:50");

    startInMenu();
    openAt(kSlot);
    EXPECT_FALSE(canTap("Selectclick"));
    // The 10.1 seconds before the restart, these 45 and the 1.1 below make 56.2. The rest of the
    // minute has to pass while the game starts and the card opens.
    deviceClock().shift(45);
    wait(1.1f);
    tap("Selectclick");
    waitFor("Campain_Click");
    EXPECT_EQ(prefs().getInt("Selectedcharacterbyuser"), kSlot);
    EXPECT_EQ(fighter(), kSlot);
    EXPECT_THAT(pages(), testing::IsEmpty());
}

TEST_F(Garage, AWaitWhoseStartWasLostStartsAgain) {
    std::string owned(kSlotCount, '0');
    owned[0] = owned[kSlot] = '1';
    preset("Charactesunlocked", owned);
    // The flag says that a wait is running, but no start is stored for it under KeyvalueEnergy8.
    // Opening the card must store one and count the full minute.
    preset(fmt::format("IsTimerStarted{}", kSlot), "true");
    startInMenu();
    openAt(kSlot);
    EXPECT_EQ(textOf("Timertext"), "01:00");
    EXPECT_TRUE(prefs().has(fmt::format("KeyvalueEnergy{}", kSlot)));
    wait(60.5f);
    EXPECT_TRUE(canTap("Selectclick"));
}

TEST_F(Garage, GoldSkipsTheWait) {
    startInMenu();
    openAt(kSlot);
    tap("Purchasecharacter");
    tap("InstanceskipBuybtn");
    EXPECT_EQ(gold(), kGold - price() - UpgradePage::mee->Instanceupgradecost.at(kSlot));
    EXPECT_TRUE(canTap("Selectclick"));
}

TEST_F(Garage, APurchaseNeedsBothPricesInFull) {
    startInMenu();
    UpgradePage::mee->RoboCost_Diamond.at(kSlot) = 3;
    openAt(kSlot);
    // One gold short, one diamond short, then both exact. The row that buys comes last, because
    // the robot stays owned afterwards.
    for (const auto& [spareGold, diamonds, bought] : {std::tuple{-1, 3, false}, {0, 2, false}, {0, 3, true}}) {
        prefs().setInt("ROBOGOLD", price() + spareGold);
        prefs().setInt("ROBODIAMOND", diamonds);
        UpgradePage::mee->Purchasecharacter();
        EXPECT_EQ(kOwnedRobots.has(kSlot), bought);
        EXPECT_EQ(gold(), bought ? 0 : price() + spareGold);
        EXPECT_EQ(prefs().getInt("ROBODIAMOND"), bought ? 0 : diamonds);
    }
}

TEST_F(Garage, NothingIsChargedWhileTheCarouselTurns) {
    startInMenu();
    openAt(kSlot);
    tap("Previousfunc");
    tap("Previousfunc");
    // Still within the turn that the first tap began, so this must cost nothing.
    tap("Purchasecharacter");
    EXPECT_EQ(gold(), kGold);
    wait(0.7f);
    EXPECT_EQ(textOf("Robot name"), "Cleaver Mk II");

    tap("Purchasecharacter");
    const int left = gold();
    // Without a real purchase here, the comparisons with what is left would prove nothing.
    ASSERT_LT(left, kGold);
    UpgradePage::mee->Purchasecharacter();
    EXPECT_EQ(gold(), left) << "an owned robot is never paid for twice";
    tap("Nextfunc");
    // Tapped during the turn that Nextfunc has just begun, so the skip is not charged either.
    tap("InstanceskipBuybtn");
    EXPECT_EQ(gold(), left);
}

TEST_F(Garage, SharingUnlocksARobotWithoutDisturbingTheOneOnShow) {
    startInMenu();
    openAt(kSlot);
    tap("Nextfunc");
    std::string copied;
    Links::current().copy = [&](const std::string& text) { copied = text; };
    tapWhenReady("Unlockcharacterthroughshare");
    // With no store configured, the game's own page.
    EXPECT_EQ(copied, "Ironbout https://ironbout.org/");
    // Leaves the shared robot while its unlocking is pending. Slot 9 must still become owned and
    // ready, with the card of Robo 45 staying on show.
    tapWhenReady("Robo 45");
    wait(3);
    EXPECT_TRUE(kOwnedRobots.has(kSlot + 1) && kReadyRobots.has(kSlot + 1));
    EXPECT_EQ(textOf("Robot name"), "Sunshinegirl Mk III");
    EXPECT_FALSE(canTap("Nextfunc"));
}

TEST_F(Garage, WhileASharedRobotUnlocksNothingCanBeBoughtForIt) {
    startInMenu();
    openAt(kSlot);
    tap("Nextfunc");
    tapWhenReady("Unlockcharacterthroughshare");
    wait(1);
    EXPECT_FALSE(canTap("Purchasecharacter"));
    // However it is reached.
    UpgradePage::mee->Purchasecharacter();
    EXPECT_EQ(gold(), kGold);
    // With the second above, 3.1 seconds since sharing: the unlocking is over, and the robot can
    // be selected with no further wait.
    wait(2.1f);
    EXPECT_TRUE(kOwnedRobots.has(kSlot + 1) && kReadyRobots.has(kSlot + 1));
    EXPECT_EQ(gold(), kGold);
    EXPECT_TRUE(canTap("Selectclick"));
    tap("Previousfunc");
    wait(0.8f);
    EXPECT_TRUE(canTap("Purchasecharacter"));
}

TEST_F(Garage, BackRestoresTheChosenRobotAndGivesUpTheFightThatLedHere) {
    startInMenu();
    openAt(5);
    // Opening a card already changes the fighter, before any Select, which is why going back has
    // to undo it.
    EXPECT_EQ(fighter(), 5);
    // Both flags are static and would outlive the page if leaving it did not clear them.
    Versuspage::Showupgradenow = Selectlevel::Istournamentmatch = true;
    press(Key::Escape);
    wait(0.8f);
    EXPECT_EQ(fighter(), 2);
    EXPECT_FALSE(Versuspage::Showupgradenow || Selectlevel::Istournamentmatch);
}

TEST_F(Garage, SelectReturnsToTheVersusPageThatAskedForARobot) {
    startInMenu();
    openMap();
    tap("Level1");
    tapWhenReady("GotoUpgrade");
    tapWhenReady("GotogameselectionShowupgrade");
    tapWhenReady("Robo 6");
    wait(0.3f);
    tap("Selectclick");
    waitForScene("Theme1");
    EXPECT_EQ(fighter(), 5);
}

TEST_F(Garage, TheVideoIsNeverOfferedAndPaysOnce) {
    startInMenu();
    openAt(kSlot);
    for (const char* step : {"Purchasecharacter", "Previousfunc", "Previousfunc"}) {
        tap(step);
        wait(0.8f);
        EXPECT_FALSE(UpgradePage::mee->_Watchvideobtn->isShown()) << step;
        EXPECT_FALSE(canTap("Watchvideclickedevent")) << step;
    }
    const int before = gold();
    // Called twice for a single reward: the second call must add nothing.
    UpgradePage::mee->AssignVideoReward();
    UpgradePage::mee->AssignVideoReward();
    EXPECT_EQ(gold(), before + UpgradePage::mee->Videorewardamount.front());
}

} // namespace
} // namespace ib::test
