#include "app/driver/monkey.h"
#include "support/play_test.h"

namespace ib::test {
namespace {

constexpr float kGameMinutes = 30;

class MonkeyPlay : public PlayTest, public testing::WithParamInterface<bool> {};

TEST_P(MonkeyPlay, RandomPlayFindsNoFaultNoDebtAndNoDeadEnd) {
    if (GetParam()) {
        for (auto& [key, value] : lateGameProfile()) preset(key, value);
    }
    start();
    Monkey monkey(*driver, 11);
    const long frames = std::lround(kGameMinutes * 60 / Driver::kFrame);
    try {
        while (driver->framesRun() < frames) monkey.step();
    } catch (const DriverError& error) {
        FAIL() << error.what() << "\nLast steps:\n" << monkey.recent();
    }
    // It got past the first pages and into a fight.
    EXPECT_GT(monkey.scenesSeen().size(), 3u);
    EXPECT_TRUE(
        std::ranges::any_of(monkey.scenesSeen(), [](const auto& seen) { return seen.first.starts_with("Theme"); }));
}

INSTANTIATE_TEST_SUITE_P(FreshAndLateGame, MonkeyPlay, testing::Bool(),
                         [](const auto& info) { return info.param ? "LateGame" : "Fresh"; });

} // namespace
} // namespace ib::test
