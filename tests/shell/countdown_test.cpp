/*
 * Follows countdowns whose start is kept in the preferences, while the test shifts the device
 * clock. Time left is worked out from the stored start on each reading, which makes unusable
 * starts and a clock set back the cases to watch.
 */
#include "shell/countdown.h"

#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace ib::test {
namespace {

using namespace std::chrono_literals;
using CountdownTest = EngineTest;

TEST_F(CountdownTest, ShowsTheTrueTimeLeft) {
    const Countdown wait("start", 5min);
    wait.start();
    // The shifts add up to 300 s. At 299.5 s the half second left is shown as 00:01, rounded up,
    // and the countdown is not yet over.
    const std::pair<double, const char*> steps[]{
        {0, "05:00"}, {1, "04:59"}, {59, "04:00"}, {239.5, "00:01"}, {0.5, "00:00"}};
    for (const auto& [seconds, label] : steps) {
        EXPECT_FALSE(wait.isOver());
        deviceClock().shift(seconds);
        EXPECT_EQ(minutesAndSeconds(wait.left()), label);
    }
    EXPECT_TRUE(wait.isOver());
    EXPECT_EQ(minutesAndSeconds(90min), "90:00");
    EXPECT_EQ(hoursMinutesAndSeconds(24h - 1s), "23:59:59");
}

TEST_F(CountdownTest, AStartThatIsNoTimeRestartsThePeriod) {
    const Countdown wait("start", 5min);
    for (const Preferences::Value& garbage : {Preferences::Value("yesterday"), Preferences::Value(7)}) {
        prefs().set("start", garbage);
        // Reading the time left stores a new start, or the next reading could not be 4 minutes.
        EXPECT_EQ(wait.left(), 5min);
        deviceClock().shift(60);
        EXPECT_EQ(wait.left(), 4min);
    }
}

TEST_F(CountdownTest, AClockSetBackWaitsOrRestarts) {
    const Countdown waiting("a", 5min), restarting("b", 5min, Countdown::ClockSetBack::Restart);
    waiting.start();
    restarting.start();
    deviceClock().shift(-3600);
    EXPECT_EQ(waiting.left(), 5min);
    EXPECT_EQ(restarting.left(), 5min);
    // The restarting countdown began anew when it was read after the set-back; the other still
    // waits for its old start.
    deviceClock().shift(300);
    EXPECT_FALSE(waiting.isOver());
    EXPECT_TRUE(restarting.isOver());
}

} // namespace
} // namespace ib::test
