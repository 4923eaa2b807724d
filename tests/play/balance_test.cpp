// A sample of the campaign's first and last levels; ironbout-balance plays all of them.
#include "app/driver/campaign_player.h"
#include "menus/level_map.h"
#include "shell/robot_slot.h"
#include "support/play_test.h"

namespace ib::test {
namespace {

class Balance : public PlayTest {
protected:
    // Presets have to be made before this call, because it starts the game and brings the player
    // to where levels can be played.
    CampaignPlayer newPlayer(FightStyle style) {
        start();
        CampaignPlayer player(*driver, style, 1);
        player.arrive();
        return player;
    }

    /// At that level with that robot, every robot owned.
    CampaignPlayer playerAt(FightStyle style, int level, int slot) {
        // One '1' for each slot. The same text serves both keys, so that no robot is owned without
        // being ready.
        const std::string every(kSlotCount, '1');
        preset("Levelsunlocked", level);
        preset("Selectedcharacterbyuser", slot);
        preset(kOwnedRobots.key, every);
        preset(kReadyRobots.key, every);
        return newPlayer(style);
    }
};

TEST_F(Balance, ACarefulPlayerGoesFromAnEmptyFolderPastTheFirstBoss) {
    CampaignPlayer player = newPlayer(FightStyle::Careful);
    // Each level depends on the win before it, so a loss ends the test at once. Five wins leave
    // level 6 unlocked, and the higher slot at the end shows that upgrade() moved on to another
    // robot.
    for (int level = 1; level <= 5; ++level) {
        player.upgrade();
        ASSERT_TRUE(player.playLevel().won) << level;
    }
    EXPECT_EQ(prefs().getInt("Levelsunlocked"), 6);
    EXPECT_EQ(prefs().getInt("Totalxpvalue"), 100);
    EXPECT_GT(selectedRobotSlot(), kFirstSelectedSlot);
}

TEST_F(Balance, OneButtonWinsTheFirstLevel) {
    EXPECT_TRUE(newPlayer(FightStyle::Masher).playLevel().won);
}

TEST_F(Balance, DoingNothingLosesIt) {
    EXPECT_FALSE(newPlayer(FightStyle::Idle).playLevel().won);
    EXPECT_EQ(prefs().getInt("Levelsunlocked"), 1);
}

// The robots are about those that the campaign's prizes buy by then.
TEST_F(Balance, FromTheSecondChapterOnHoldingBlockLoses) {
    // Each pair sets level and robot and then starts the game anew, so one fight's outcome does
    // not decide where the next is played.
    for (const auto& [level, slot] : {std::pair{16, 14}, std::pair{50, 26}, std::pair{89, 41}}) {
        EXPECT_FALSE(playerAt(FightStyle::Blocker, level, slot).playLevel().won) << level;
    }
}

TEST_F(Balance, OneButtonLosesTheLastBossEvenWithTheStrongestRobot) {
    EXPECT_FALSE(playerAt(FightStyle::Masher, Levelshandler::kCampaignLevels, kSlotCount - 1).playLevel().won);
}

TEST_F(Balance, TheLastChapterCostsTheCarefulPlayerRounds) {
    // The rounds are summed over five separate starts. One level may therefore cost nothing as
    // long as the others bring the sum to 2, and winning or losing a match is not checked here.
    int roundsLost = 0;
    for (const int level : {81, 83, 85, 87, 89})
        roundsLost += playerAt(FightStyle::Careful, level, 41).playLevel().roundsLost;
    EXPECT_GE(roundsLost, 2);
}

} // namespace
} // namespace ib::test
