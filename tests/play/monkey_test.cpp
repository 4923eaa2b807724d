/*
 * Lets a random player loose on the game for thirty minutes of game time, once from a fresh
 * profile and once from a late one. Whenever a run ends by quitting, the game starts again with
 * another seed, and the scenes seen in all runs are pooled for the checks at the end. A
 * DriverError from a step fails the test with the monkey's last steps, and a separate test
 * provokes two such errors on purpose.
 */
#include "app/driver/monkey.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/shell_parts.h"
#include "shell/wallet.h"
#include "support/play_test.h"

#include <set>

namespace ib::test {
namespace {

constexpr double kGameMinutes = 30;

class MonkeyPlay : public PlayTest, public testing::WithParamInterface<bool> {};

TEST_P(MonkeyPlay, RandomPlayFindsNoFaultNoDebtAndNoDeadEnd) {
    if (GetParam()) {
        for (auto& [key, value] : lateGameProfile()) preset(key, value);
    }
    std::set<std::string> seen;
    // The game may be quit by its exit page: then it is started again, as a player would.
    std::uint64_t run = 0;
    for (double minutes = 0; minutes < kGameMinutes; ++run) {
        start();
        Monkey monkey(*driver, 11 + run);
        try {
            // `minutes` holds the finished runs and the frame count adds the current one, so the
            // limit can also fall in mid-run.
            while (!application().isQuitting() && minutes + driver->framesRun() * Driver::kFrame / 60 < kGameMinutes)
                monkey.step();
        } catch (const DriverError& error) {
            FAIL() << error.what() << "\nLast steps:\n" << monkey.recent();
        }
        minutes += driver->framesRun() * Driver::kFrame / 60;
        for (const auto& [scene, steps] : monkey.scenesSeen()) seen.insert(scene);
    }
    // It got past the first pages and into a fight.
    EXPECT_GT(seen.size(), 3u);
    EXPECT_TRUE(std::ranges::any_of(seen, [](const std::string& scene) { return scene.starts_with("Theme"); }));
}

using MonkeyChecks = PlayTest;

TEST_F(MonkeyChecks, ADeadEndAndANegativeWalletStopIt) {
    start();
    scenes().define("Dead end", {[] {
                        addSceneLoader();
                        kit::backdrop(addCanvas("Canvas"));
                    }});
    driver->loadScene("Dead end");
    Monkey monkey(*driver, 1);
    EXPECT_THAT([&] { monkey.step(); }, testing::ThrowsMessage<DriverError>(testing::HasSubstr("nothing to touch")));

    // Starting again leaves the dead end behind, so that the wallet alone can stop the second
    // monkey.
    start();
    prefs().setInt(storeManager::TOTALDIAMONDS, -3);
    EXPECT_THAT([&] { Monkey(*driver, 1).step(); },
                testing::ThrowsMessage<DriverError>(testing::HasSubstr("the diamonds stand at -3")));
}

INSTANTIATE_TEST_SUITE_P(FreshAndLateGame, MonkeyPlay, testing::Bool(),
                         [](const auto& info) { return info.param ? "LateGame" : "Fresh"; });

} // namespace
} // namespace ib::test
