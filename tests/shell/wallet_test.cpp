/*
 * Checks the gold and diamond totals and the repair of damaged stored progress. Tests either go
 * through storeManager or write bad values straight into the preferences, then read them back to
 * see both the answer and what is now stored. Each test has its own engine and data folder, so
 * totals begin at their defaults.
 */
#include "shell/wallet.h"

#include "shell/robot_slot.h"
#include "shell/stored_values.h"
#include "support/engine_test.h"

namespace ib::test {
namespace {

using Wallet = EngineTest;

TEST_F(Wallet, SpendsOnlyWhatItHolds) {
    EXPECT_EQ(storeManager::getGold(), 10);
    storeManager::AddGold(90);
    // The total is now 10 + 90 = 100: asking for 101 is refused and must take nothing, so that
    // exactly 100 can still be spent.
    EXPECT_FALSE(storeManager::CheckAndDeductGold(101));
    EXPECT_TRUE(storeManager::CheckAndDeductGold(100));
    EXPECT_EQ(storeManager::getGold(), 0);
}

TEST_F(Wallet, NeitherOverflowsNorTakesNegativeAmounts) {
    constexpr int kMost = std::numeric_limits<int>::max();
    storeManager::SaveDiamonds(kMost - 1);
    // A plain sum would pass the largest int by four; the total must stop at that maximum instead.
    storeManager::AddDiamonds(5);
    EXPECT_EQ(storeManager::getDiamond(), kMost);

    storeManager::SaveGold(50);
    storeManager::AddGold(-20);
    EXPECT_FALSE(storeManager::CheckAndDeductGold(-5));
    EXPECT_EQ(storeManager::getGold(), 50);
}

TEST_F(Wallet, ANegativeTotalReadsAsNothingWithALogLine) {
    for (const auto& [key, total] : {std::pair{storeManager::TOTALGOLD, &storeManager::getGold},
                                     {storeManager::TOTALDIAMONDS, &storeManager::getDiamond}}) {
        storeManager::getGold();
        prefs().setInt(key, -5);
        EXPECT_EQ(total(), 0) << key;
        // Reading also repairs: the stored value itself becomes 0, and the log keeps the old one.
        EXPECT_EQ(prefs().getInt(key), 0) << key;
        EXPECT_TRUE(logged.contains(fmt::format("The stored \"{}\" was -5", key))) << key;
    }
}

TEST_F(Wallet, DamagedProgressIsRepairedKeepingWhatIsValid) {
    prefs().setText(kOwnedRobots.key, "0x1?");
    storeManager::UnlockRoboChar(44);
    // The valid 0 and 1 keep their places while x and ? become 0, giving 0010. Slot 5 is set as
    // well, and zeros fill the gap up to the newly unlocked slot 44, for 45 characters in all.
    EXPECT_EQ(prefs().getText(kOwnedRobots.key), "001001" + std::string(38, '0') + "1");

    for (const auto& [stored, slot] : {std::pair{44, 44}, {45, kFirstSelectedSlot}, {-1, kFirstSelectedSlot}}) {
        prefs().setInt(storeManager::Selectedcharacterbyuser, stored);
        EXPECT_EQ(selectedRobotSlot(), slot);
    }
}

} // namespace
} // namespace ib::test
