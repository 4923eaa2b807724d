// The campaign's first levels; ironbout-balance plays all of them.
#include "app/driver/campaign_player.h"
#include "shell/robot_slot.h"
#include "support/play_test.h"

namespace ib::test {
namespace {

class Balance : public PlayTest {
protected:
    CampaignPlayer newPlayer(FightStyle style) {
        start();
        CampaignPlayer player(*driver, style, 1);
        player.arrive();
        return player;
    }
};

TEST_F(Balance, ACarefulPlayerGoesFromAnEmptyFolderPastTheFirstBoss) {
    CampaignPlayer player = newPlayer(FightStyle::Careful);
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

} // namespace
} // namespace ib::test
