/*
 * Sends text commands to a running game through answerCommand and checks both the JSON that comes
 * back and what the game did. ask parses whatever answer arrives, while obey is for commands that
 * must succeed. Options and presets are set before start(), and the fight test closes its own game
 * so that it can play several times.
 */
#include "app/driver/protocol.h"
#include "platform/ui/text_field.h"
#include "support/play_test.h"

#include <nlohmann/json.hpp>

namespace ib::test {
namespace {

using nlohmann::json;

class DriverTest : public PlayTest {
protected:
    json ask(std::string_view line) { return json::parse(answerCommand(*driver, line)); }
    json obey(std::string_view line) {
        json answer = ask(line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
        return answer;
    }
};

TEST_F(DriverTest, AWrongCommandIsRefusedAndChangesNothing) {
    start();
    const std::string scene = scenes().currentName();
    for (const char* line :
         {"",           "dance",       "\xff\xfe",      "wait",  "wait soon",   "wait -1",       "wait 1e30",
          "down 0 5",   "up x",        "key Nothing",   "get",   "set Gold",    "set Gold true", "set Gold 99999999999",
          "text hello", "clock never", "network maybe", "fight", "tap Nothing", "scene Nowhere", "size 1x1"}) {
        const json answer = ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
        EXPECT_EQ(answer["scene"], scene);
    }
    // The frame count is still what start() left, so no refused wait let time pass.
    EXPECT_EQ(frameClock().frame(), 1);
    EXPECT_FALSE(prefs().has("Gold"));
}

TEST_F(DriverTest, PreferencesKeepTheirTypeAcrossARestart) {
    // Values are spelled as JSON and dump() must give back the same text: 7 stays a number, while
    // the quoted 7 stays a string.
    const char* values[] = {"7", "2.5", "\"7\"", "\"two words\"", "null"};
    start();
    for (const char* value : values) {
        obey(fmt::format("set Probe {}", value));
        restart();
        EXPECT_EQ(obey("get Probe")["value"].dump(), value);
    }
}

TEST_F(DriverTest, WhatItSeesCanBeTouchedAndTypedInto) {
    options.game.screenSize = {2560, 1440};
    start();
    Object& object = addCanvas("Test", 1'000'000).addChild("Name", {100, 50, 0});
    object.parent()->add<TouchBlocker>();
    object.add<TextField>().display = object.add<Text>();

    // The rectangle fits a canvas scaled by two with y pointing up: its middle is at 1280 + 2 *
    // 100 = 1480 and 720 - 2 * 50 = 620, where the finger goes down next.
    EXPECT_EQ(obey("see")["controls"], json::parse(R"([{"name":"Name","handler":"field","rect":[1380,520,200,200]}])"));
    for (const char* line : {"down 3 1480 620", "up 3", "wait 0.05", "text Zoë B"}) obey(line);
    EXPECT_EQ(obey("see")["texts"].back()["text"], "Zoë B");
}

TEST_F(DriverTest, TheSameSeedAndInputGiveTheSameFight) {
    const auto play = [&](std::uint64_t seed) {
        const TempFolder fresh;
        // A new folder for each run keeps what one run saves out of the next.
        options.game.engine.dataFolder = fresh.path();
        options.game.engine.seed = seed;
        preset("Showtutorial", "true");
        // All the daily coins are claimed, so their popup stays away.
        preset("BikeDay", 8);
        preset("QZcoins", "2027-01-04T09:00:00");
        start();
        for (const char* line : {"until titleScene", "scene gameSelection", "wait 2", "tap Campain_Click",
                                 "until Level1", "wait 2", "tap Level1", "wait 1", "tap GotoUpgrade",
                                 "until Gotoingame", "wait 2", "tap Gotoingame", "until Heavy", "holdkey Right on"})
            obey(line);
        json run;
        for (int blow = 0; blow < 30; ++blow) {
            obey(blow % 3 ? "key D" : "key G");
            obey("wait 0.5");
            run.push_back(obey("fight"));
        }
        // Without this, runs in which no health changed would compare equal and prove nothing.
        EXPECT_NE(run.front()["health"], run.back()["health"]);
        // The game is closed while fresh still exists, because its data folder is in there.
        driver.reset();
        return run;
    };
    const json first = play(5);
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first);
}

} // namespace
} // namespace ib::test
