/*
 * Checks the energy store, which refills with time up to ten and is kept in the preferences, so
 * that it also counts while no panel exists. The tests spend down to a known count, shift the
 * device clock and open a fresh panel, which credits the time that has passed. The count, the lit
 * bars, the label and the timer flag then have to agree.
 */
#include "modes/energy.h"

#include "platform/core/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"
#include "scenes/energy_view.h"
#include "shell/wallet.h"
#include "support/engine_test.h"

namespace ib::test {
namespace {

class EnergyTest : public EngineTest {
protected:
    // The old panel goes together with its canvas, as Obj holds one panel at a time. Building a
    // new one stands for the player coming back.
    Energyset& openPanel() {
        if (Energyset::Obj) Energyset::Obj->object().parent()->destroy();
        world().build([] {
            Object& canvas = addCanvas("Canvas");
            addEnergyPanel(canvas, {}, canvas);
        });
        return *Energyset::Obj;
    }
    // Storing one more than wanted and spending it makes DeductEnergies start a new period at the
    // present moment, as the timer flag has just been cleared.
    static void spendDownTo(int count) {
        prefs().setInt(Energyset::TotalavailableEnergies, count + 1);
        prefs().setFlag(Energyset::IsTimerStarted, false);
        Energyset::DeductEnergies(1);
    }
    static int litBars() { return int(std::ranges::count_if(Energyset::Obj->Allbars, &Object::isShown)); }
};

TEST_F(EnergyTest, TimeAwayIsCreditedInWholePeriods) {
    struct Case {
        int held, secondsAway, then;
        const char* label;
    };
    // After 61 seconds, 239 of the 300 are left, hence 03:59. Time away credits two energies for
    // 9:36 but four, not five, for 23 minutes, so its period lies between 276 and 288 seconds,
    // shorter than the label's five minutes. The rest of a period is dropped, the count stops at
    // ten, and a clock set back costs nothing but restarts the label.
    for (const Case& c : {Case{4, 61, 4, "03:59"},
                          {4, 23 * 60, 8, "05:00"},
                          {4, 9 * 60 + 36, 6, "05:00"},
                          {9, 12 * 60, 10, "Full"},
                          {0, 2'000'000'000, 10, "Full"},
                          {4, -3600, 4, "05:00"}}) {
        SCOPED_TRACE(c.secondsAway);
        spendDownTo(c.held);
        deviceClock().shift(c.secondsAway);
        EXPECT_EQ(openPanel().Timertext->text, c.label);
        EXPECT_EQ(Energyset::GetEnergies(), c.then);
        EXPECT_EQ(litBars(), c.then);
        EXPECT_EQ(prefs().getFlag(Energyset::IsTimerStarted), c.then < 10);
    }
}

TEST_F(EnergyTest, SpendingKeepsTheRunningPeriodAndALostStartBeginsANewOne) {
    spendDownTo(3);
    deviceClock().shift(200);
    // Spending 5 of 3 stops at 0. The period that began 200 seconds ago runs on, which leaves 100
    // seconds, or 01:40.
    Energyset::DeductEnergies(5);
    EXPECT_EQ(openPanel().Timertext->text, "01:40");
    EXPECT_EQ(Energyset::GetEnergies(), 0);

    // Without its stored start the period begins anew when the panel opens, so one energy arrives
    // after 300 seconds.
    prefs().remove("KeyvalueEnergy");
    openPanel();
    wait(302);
    EXPECT_EQ(litBars(), 1);
}

TEST_F(EnergyTest, ARefillTakesItsWholePriceOrNothing) {
    spendDownTo(1);
    Energyset& panel = openPanel();
    panel.Showenergypopupnow();
    // The gold is lowered after the popup has opened, and the purchase is called directly, so
    // Purchaseenergies has to check the price itself.
    storeManager::SaveGold(299);
    panel.Purchaseenergies();
    EXPECT_EQ(litBars(), 1);

    storeManager::SaveGold(300);
    panel.Purchaseenergies();
    wait(2);
    EXPECT_EQ(litBars(), 10);
    EXPECT_EQ(storeManager::getGold(), 0);
    EXPECT_EQ(panel.Popuptext->text, "Full");
    EXPECT_FALSE(panel.Purchasebtn->interactable);
}

TEST_F(EnergyTest, AFullStoreEndsThePeriodSoTheNextSpendWaitsAWholeOne) {
    const std::pair<const char*, void (*)()> fillings[]{
        {"refill", [] { Energyset::Obj->Purchaseenergies(); }},
        {"won level", [] { Energyset::AddEnergies(2); }},
    };
    for (const auto& [name, fill] : fillings) {
        SCOPED_TRACE(name);
        storeManager::SaveGold(300);
        spendDownTo(8);
        openPanel().Showenergypopupnow();
        // Four minutes into a period the store becomes full. If that period ran on, the 24 minutes
        // up to the next spending would be credited at once.
        deviceClock().shift(4 * 60);
        fill();
        EXPECT_EQ(Energyset::GetEnergies(), 10);
        deviceClock().shift(20 * 60);
        Energyset::DeductEnergies(2);
        EXPECT_EQ(openPanel().Timertext->text, "05:00");
        EXPECT_EQ(Energyset::GetEnergies(), 8);
    }
}

TEST_F(EnergyTest, AShortWalletGreysTheRefillAndSaysWhy) {
    spendDownTo(1);
    storeManager::SaveGold(299);
    Energyset& panel = openPanel();
    panel.Showenergypopupnow();
    EXPECT_FALSE(panel.Purchasebtn->interactable);
    EXPECT_TRUE(panel._Notenoughgold->isShown());

    storeManager::SaveGold(300);
    panel.Showenergypopupnow();
    EXPECT_TRUE(panel.Purchasebtn->interactable);
    EXPECT_FALSE(panel._Notenoughgold->isShown());
    panel.Purchaseenergies();
    // Now the full store greys the button, not the empty wallet, so the note about gold stays
    // hidden.
    EXPECT_FALSE(panel.Purchasebtn->interactable);
    EXPECT_FALSE(panel._Notenoughgold->isShown());
}

} // namespace
} // namespace ib::test
