// The fight: what a frame costs with and without drawing, and a thousand random matches.
#include "app/driver/random_match.h"
#include "art/arenas.h"
#include "bench/playing.h"
#include "desktop/offscreen.h"
#include "platform/core/fault.h"

#include <fmt/core.h>

#include <numeric>

namespace ib::tools {
namespace {

// Each arena is played twice over in the same fight: 300 frames undrawn, then 120 drawn. The
// samples of the arenas go into common lists, so a mean or percentile covers them together.
const Subject kFight("fight", [](Bench& bench) {
    Driver driver(optionsFor(bench));
    Offscreen renderer(std::nullopt); // as the game chooses for this machine
    passStartUp(driver);
    std::vector<double> bare, bareOnIdle, drawn, drawnOnIdle;
    FrameCounts submitted;
    for (int arena = 0; arena < kArenaFiles; ++arena) {
        loadArena(driver, arena);
        driver.wait(1);
        driver.tap("Gotoingame");
        // timeExchange() looks its buttons up by name and presses nothing when one is missing, so
        // the fight has to show them before the timing starts.
        driver.waitUntil([&] { return driver.find("Heavy").has_value(); }, 30);
        // One drawing outside the samples takes what the arena's first picture costs.
        renderer.drawWorldUnread();

        for (const Timing& frame : timeExchange(driver, 300, [] {})) {
            bare.push_back(frame.wall);
            bareOnIdle.push_back(frame.onIdleMachine());
        }
        // Called by timeExchange() inside the timed part of a frame, once for each sample it
        // returns. The counts are read straight after drawing, because they describe the last
        // frame.
        const auto draw = [&] {
            renderer.drawNextFrame();
            const FrameCounts& counts = renderer.lastFrame();
            // Pairs a pointer to a running total with this frame's counts. The loop variable is a
            // copy, but the pointer in it still leads to submitted, so the sums are kept.
            for (auto [sum, frame] :
                 {std::pair{&submitted.world, counts.world}, {&submitted.canvases, counts.canvases}}) {
                sum->drawCalls += frame.drawCalls;
                sum->triangles += frame.triangles;
            }
        };
        for (const Timing& frame : timeExchange(driver, 120, draw)) {
            drawn.push_back(frame.wall);
            drawnOnIdle.push_back(frame.onIdleMachine());
        }
    }
    // Needs at least one sample, as it divides by their number.
    const auto mean = [](const std::vector<double>& samples) {
        return std::reduce(samples.begin(), samples.end()) / double(samples.size());
    };
    bench.report("Fight frame without drawing, mean", mean(bare), 0.1, "ms", mean(bareOnIdle));
    bench.report("Fight frame without drawing, 95th percentile", percentile(bare, 0.95), std::nullopt, "ms",
                 percentile(bareOnIdle, 0.95));
    // The counts were summed over the drawn frames alone, so they are divided by the size of
    // drawn, not by that of bare.
    const double frames = double(drawn.size());
    bench.report("Fight frame: triangles of the views, mean", double(submitted.world.triangles) / frames, std::nullopt,
                 "triangles");
    bench.report("Fight frame: draw calls of the views, mean", double(submitted.world.drawCalls) / frames, std::nullopt,
                 "draws");
    bench.report("Fight frame: triangles of the HUD, mean", double(submitted.canvases.triangles) / frames, std::nullopt,
                 "triangles");
    bench.report("Fight frame: draw calls of the HUD, mean", double(submitted.canvases.drawCalls) / frames,
                 std::nullopt, "draws");
    bench.report("Fight frame drawn at 1280x720 with its HUD, median", percentile(drawn, 0.5), std::nullopt, "ms",
                 percentile(drawnOnIdle, 0.5));
    bench.report("Fight frame drawn at 1280x720 with its HUD, 95th percentile", percentile(drawn, 0.95), 16.7, "ms",
                 percentile(drawnOnIdle, 0.95));
});

// The matches share one driver and follow one another in it, each told apart by its number. That
// number is printed with an error, so a match that failed can be found again.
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
            // Reached only when the match came to its end: one that throws adds nothing to the
            // wins or to the longest time. A DriverError is counted and the next match begins,
            // while another exception ends the subject.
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
