/*
 * Feeds made-up frame times to the view share and checks when it falls, holds and rises. Times are
 * given as multiples of the display period, and since the share remembers what came before, the
 * calls within a test build on one another.
 */
#include "desktop/view_share.h"

#include <gtest/gtest.h>

namespace ib::test {
namespace {

constexpr double kPeriod = 1.0 / 60;

/// The share after that many frames of that length.
double after(ViewShare& share, int frames, double seconds) {
    for (int frame = 0; frame < frames; ++frame) share.frameTook(seconds, kPeriod);
    return share.share();
}

TEST(ViewShareTest, FallsWhileFramesAreLateHoldsWhenTheyKeepUpAndRisesWithRoomToSpare) {
    ViewShare share(0.5);
    EXPECT_EQ(after(share, 19, 3 * kPeriod), 1) << "one judgement takes twenty frames";
    const double lowered = after(share, 1, 3 * kPeriod);
    EXPECT_LT(lowered, 1);
    EXPECT_GE(lowered, 0.8) << "a step takes at most a fifth";
    EXPECT_EQ(after(share, 400, 3 * kPeriod), 0.5) << "never below the setting";
    // A frame of 0.9 periods is in time but leaves too little room to rise, so the share stays
    // put.
    EXPECT_EQ(after(share, 400, 0.9 * kPeriod), 0.5);
    EXPECT_EQ(after(share, 400, 0.5 * kPeriod), 1);
}

TEST(ViewShareTest, OneSlowFrameAmongQuickOnesChangesNothing) {
    ViewShare share(0.5);
    // One frame in ten takes ten periods, which puts the mean at (10 + 9 * 0.8) / 10 = 1.72
    // periods. A judgement by the mean would lower the share here.
    for (int frame = 0; frame < 200; ++frame) share.frameTook(frame % 10 == 0 ? 10 * kPeriod : 0.8 * kPeriod, kPeriod);
    EXPECT_EQ(share.share(), 1);
}

TEST(ViewShareTest, ASettingOfOneKeepsTheViewsSharp) {
    ViewShare share(1);
    EXPECT_EQ(after(share, 400, 5 * kPeriod), 1);
}

} // namespace
} // namespace ib::test
