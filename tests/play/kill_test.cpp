// The game killed with no warning at random moments, and started again on the same data.
#include "app/driver/kill_check.h"
#include "platform/core/random.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace ib::test {
namespace {

using Json = nlohmann::json;

struct Game {
    ChildProcess process;

    /// Null once the game has ended, by its own exit page.
    Json ask(const std::string& command) {
        process.writeLine(command);
        const std::string line = process.readLine();
        if (line.empty()) return nullptr;
        Json answer = Json::parse(line);
        EXPECT_EQ(answer.at("faults"), 0) << command;
        return answer;
    }
    /// Null once the game has ended.
    Json stored() {
        return readProgress([this](const std::string& command) { return ask(command); });
    }
};

TEST(Kills, ProgressIsLostWhenItFallsOrVanishesOrChangesWithoutPlay) {
    const Json before{{"UserName", "Ann"}, {"Levelsunlocked", 5}, {"ROBOGOLD", 300}};
    struct Case {
        Json after;
        bool playedOn;
        bool lost;
    };
    for (const Case& c : {Case{before, false, false},
                          {{{"UserName", "Bo"}, {"Levelsunlocked", 6}, {"ROBOGOLD", 10}}, true, false},
                          {{{"UserName", "Ann"}, {"Levelsunlocked", 4}, {"ROBOGOLD", 300}}, true, true},
                          {{{"UserName", nullptr}, {"Levelsunlocked", 5}, {"ROBOGOLD", 300}}, true, true},
                          {{{"UserName", "Ann"}, {"Levelsunlocked", 5}, {"ROBOGOLD", 200}}, false, true},
                          {nullptr, true, true}}) {
        EXPECT_EQ(!progressLost(before, c.after, c.playedOn).empty(), c.lost) << c.after.dump();
    }
}

TEST(Kills, ProgressReadBeforeAKillAtARandomMomentIsThereAfterIt) {
    constexpr int kKills = 8;
    const TempFolder folder;
    Random random(23);
    Json before;
    bool playedOn = false;
    int checked = 0;
    for (int kill = 0; kill <= kKills; ++kill) {
        Game game{ChildProcess("ironbout-drive", {"--data-dir", folder.path(), "--seed", std::to_string(kill)})};
        if (!before.is_null()) {
            ++checked;
            EXPECT_EQ(progressLost(before, game.stored(), playedOn), "") << "after kill " << kill;
        }
        const Json played = game.ask(fmt::format("monkey {}", random.integer(100, 600)));
        ASSERT_TRUE(played.is_null() || played.at("ok") == true) << played.dump();
        const Json now = game.stored();
        // It was quit by its own exit page: this time the last run's progress is read after the start.
        if (now.is_null()) continue;
        before = now;
        // At once, or in the middle of more play: of a frame, perhaps of a write.
        playedOn = random.integer(0, 2) == 1;
        if (playedOn) {
            game.process.writeLine("monkey 2000");
            std::this_thread::sleep_for(std::chrono::milliseconds(random.integer(5, 400)));
        }
        game.process.stop(SIGKILL);
    }
    EXPECT_EQ(checked, kKills);
    EXPECT_TRUE(before["UserName"].is_string()) << "the player got past the name";
}

} // namespace
} // namespace ib::test
