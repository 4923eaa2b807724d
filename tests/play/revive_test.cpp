// A rewarded video buys a lost campaign match another round.
#include "fight/hit_models.h"
#include "fight/player_robot.h"
#include "match/fight_popups.h"
#include "match/match_controller.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"
#include "play/menu_play.h"
#include "shell/robot_slot.h"
#include "support/wired.h"

namespace ib::test {
namespace {

using Revive = MenuPlay;

// No fight button is touched in this test, so the opponent is left to win its two rounds, before
// the offer and again after it.
TEST_F(Revive, ALostMatchGoesOnAtHalfHealthAfterTheVideoAndItsPagesAreReported) {
    constexpr float kLongestMatch = 400;
    options.sitsOutAds = false;
    options.game.networkReachable = true;
    startInMenu();
    openMap();
    tap("Level1");
    tapWhenReady("GotoUpgrade");
    tapWhenReady("Gotoingame");
    waitFor("Revivebutton", kLongestMatch);

    // Closed early, it pays nothing; and the offer's own countdown waits under it.
    tap("Revivebutton");
    // The two waits stand on either side of the moment when the video pays: closed after 4.5
    // seconds it leaves the score alone, after 5.1 it takes one loss back.
    wait(4.5f);
    tap("closeAd");
    EXPECT_EQ(Leveltarget::NoofAIplayerwin, 2);

    tapWhenReady("Revivebutton");
    wait(5.1f);
    tap("closeAd");
    // One of the opponent's two wins is struck off, which leaves room for another round.
    EXPECT_EQ(Leveltarget::NoofAIplayerwin, 1);
    waitFor("Heavy");
    EXPECT_EQ(Leveltarget::Obj->_playermovement->_playerhitcontroller->Health, healthOfSlot(selectedRobotSlot()) / 2);

    // There is no second offer.
    const auto hits = [&] { return readFile(folder.path() / AnalyticsFile::kName).value_or(""); };
    waitUntil([] { return Leveltarget::NoofAIplayerwin == 2; }, "the second loss", kLongestMatch);
    wait(15);
    for (const char* action : {"Menu", "Clickedonthislevel", "INGame", "Round1", "LFail"}) {
        EXPECT_THAT(hits(), testing::HasSubstr(action));
    }
}

TEST_F(Revive, OfflineNoVideoCanPlaySoALostMatchGoesStraightToItsResult) {
    constexpr float kLongestMatch = 400;
    options.sitsOutAds = false;
    startInMenu();
    openMap();
    tap("Level1");
    tapWhenReady("GotoUpgrade");
    tapWhenReady("Gotoingame");
    // Waiting for either button lets an offer that should not appear end the wait at once and fail
    // on the next line, rather than run into the time limit.
    waitUntil([&] { return canTap("Revivebutton") || canTap("GotoHome"); }, "the end of the match", kLongestMatch);
    EXPECT_FALSE(canTap("Revivebutton"));
    EXPECT_EQ(textOf("Leveltext"), "YOU LOSE!");
    EXPECT_EQ(Leveltarget::NoofAIplayerwin, 2);
}

using ReviveOffer = EngineTest;

TEST_F(ReviveOffer, NotesHowEachVideoClosed) {
    // The popup is built without a match around it, with a text for its timer, and the test calls
    // the closing handler directly.
    Revivepopup& offer =
        wired<Revivepopup>([](Revivepopup& made) { made._timertext = made.object().addChild("Timer").add<Text>(); });
    offer.CompleteMethod(true, "Unity");
    offer.CompleteMethod(false, "Admob");
    EXPECT_TRUE(logged.contains("Closed rewarded from: Unity -> Completed True"));
    EXPECT_TRUE(logged.contains("Closed rewarded from: Admob -> Completed False"));
}

} // namespace
} // namespace ib::test
