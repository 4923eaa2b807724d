// The fight: what a frame costs with and without drawing, how long an arena loads, and a thousand random matches.
#include "app/driver/random_match.h"
#include "art/arenas.h"
#include "bench/bench.h"
#include "desktop/offscreen.h"
#include "menus/level_select.h"
#include "platform/core/fault.h"
#include "shell/scene_loader.h"

#include <fmt/core.h>

#include <numeric>

namespace ib::tools {
namespace {

DriverOptions optionsFor(const Bench& bench) {
    return {
        .game = {.engine = {.dataFolder = bench.dataFolder(), .clockStart = parseDeviceTime("2027-01-04T10:00:00")}},
        .sitsOutAds = true};
}

void passStartUp(Driver& driver) {
    driver.waitUntil([] { return scenes().currentName() == Scenenames::Title; }, 30);
    driver.wait(0.1f);
}

/// Times each frame of some seconds in which the player walks in and trades blows.
std::vector<Timing> timeExchange(Driver& driver, int frames, const std::function<void()>& draw) {
    std::vector<Timing> samples;
    for (int frame = 0; frame < frames; ++frame) {
        const auto button = driver.find(std::array{"Right", "Heavy", "Light"}[frame / 20 % 3]);
        if (frame % 20 == 0 && button) input().fingerDown(0, button->rect.centre());
        if (frame % 20 == 15) input().fingerUp(0);
        samples.push_back(timeOf([&] {
            driver.frame();
            draw();
        }));
    }
    return samples;
}

std::vector<double> walls(const std::vector<Timing>& timings) {
    std::vector<double> figures;
    for (const Timing& timing : timings) figures.push_back(timing.wall);
    return figures;
}

/// On a busy machine the wall clock mostly measures the other work.
std::vector<double> onIdleMachine(const std::vector<Timing>& timings) {
    std::vector<double> figures;
    for (const Timing& timing : timings) figures.push_back(timing.onIdleMachine());
    return figures;
}

const Subject kFight("fight", [](Bench& bench) {
    Driver driver(optionsFor(bench));
    Offscreen renderer(std::nullopt); // as the game chooses for this machine
    passStartUp(driver);
    std::vector<Timing> loads, bare, drawn;
    for (int arena = 0; arena < kArenaCount; ++arena) {
        Selectlevel::Selectedlevelbyuser = 1 + 10 * arena;
        Selectlevel::Getdata();
        Selectlevel::Getdatavalues();
        loads.push_back(timeOf([&] {
            driver.loadScene(Scenenames::arena(arena + 1));
            renderer.drawWorldUnread();
        }));
        driver.wait(1);
        driver.tap("Gotoingame");
        driver.waitUntil([&] { return driver.find("Heavy").has_value(); }, 30);
        renderer.drawWorldUnread();

        std::ranges::copy(timeExchange(driver, 300, [] {}), std::back_inserter(bare));
        std::ranges::copy(timeExchange(driver, 120, [&] { renderer.drawWorldUnread(); }), std::back_inserter(drawn));
    }
    const std::vector<double> bareWalls = walls(bare);
    bench.report("Slowest arena load, to its first drawn frame", percentile(walls(loads), 1), 500, "ms");
    bench.report("  the same by CPU time", percentile(onIdleMachine(loads), 1), std::nullopt, "ms");
    bench.report("Fight frame without drawing, mean",
                 std::reduce(bareWalls.begin(), bareWalls.end()) / double(bare.size()), 0.1, "ms");
    bench.report("Fight frame drawn with its HUD, median", percentile(walls(drawn), 0.5), std::nullopt, "ms");
    bench.report("Fight frame drawn with its HUD, 95th percentile", percentile(walls(drawn), 0.95), 16.7, "ms");
    bench.report("  the same by CPU time", percentile(onIdleMachine(drawn), 0.95), std::nullopt, "ms");
});

const Subject kRandomMatches("random-matches", [](Bench& bench) {
    constexpr int kMatches = 1000;
    Driver driver(optionsFor(bench));
    passStartUp(driver);
    int failed = 0;
    int won = 0;
    float longest = 0;
    for (int number = 0; number < kMatches; ++number) {
        try {
            const RandomMatch match = playRandomMatch(driver, number);
            won += match.won;
            longest = std::max(longest, match.seconds);
        } catch (const DriverError& error) {
            fmt::print("  match {}: {}\n", number, error.what());
            ++failed;
        }
    }
    bench.report("Of 1,000 matches, stuck or off the line", failed, 0, "");
    bench.report("Faults", faultCount(), 0, "");
    bench.report("Won by the random player", won, std::nullopt, "");
    bench.report("Longest match", longest, std::nullopt, "s");
});

} // namespace
} // namespace ib::tools
