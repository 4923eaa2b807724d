// The start to the first drawn frame, each scene's load to its first drawn frame, and the peak memory of a tour
// through every scene, a fight in each arena included, with the software renderer and without drawing.
#include "art/arenas.h"
#include "bench/playing.h"
#include "desktop/offscreen.h"
#include "desktop/renderer.h"
#include "scenes/start/start_scenes.h"
#include "shell/scene_loader.h"

namespace ib::tools {
namespace {

constexpr double kLoadTarget = 500;
constexpr float kSecondsInEach = 2;
constexpr int kFightFrames = 180;

const Subject kStart("start", [](Bench& bench) {
    // As the game starts in a window: the first frame builds the first scene, and the window's renderer draws it.
    Driver driver(optionsFor(bench));
    Offscreen renderer(std::nullopt);
    renderer.drawWorldUnread();
    bench.report("Start to the first drawn frame", monotonicMilliseconds() - bench.startedAt(), kLoadTarget, "ms",
                 processCpuMilliseconds());
});

/// Every scene in the order a player meets them, each loaded for the first time in the process. Drawn, each load is
/// reported to its first drawn frame.
void tour(Bench& bench, bool drawn) {
    std::optional<Offscreen> renderer;
    const auto draw = [&] {
        if (renderer) renderer->drawWorldUnread();
    };
    const auto report = [&](const std::string& scene, double wall, double onIdle) {
        if (drawn) bench.report(scene + ": load to its first drawn frame", wall, kLoadTarget, "ms", onIdle);
    };

    // The renderer needs a game to draw, and its start is not the first scene's load.
    std::optional<Driver> driver;
    const Timing building = timeOf([&] { driver.emplace(optionsFor(bench)); });
    if (drawn) {
        // As the window draws: a page's first frame paints what fits in its allowance, the rest fills in after.
        renderer.emplace(std::nullopt);
        renderer->limitPaintingPerFrame(kPaintingPerFrame);
    }
    const Timing firstDrawing = timeOf(draw);
    report(kFirstScene, building.wall + firstDrawing.wall, building.onIdleMachine() + firstDrawing.onIdleMachine());

    const auto play = [&](float seconds) {
        for (long frames = std::lround(seconds / Driver::kFrame); frames > 0; --frames) {
            driver->frame();
            draw();
        }
    };
    // The first scenes lead on to the title by themselves: each load is the frame in which the scene changed.
    for (int frame = 0; scenes().currentName() != Scenenames::Title; ++frame) {
        if (frame * Driver::kFrame > 30) throw std::runtime_error("the game did not reach its title");
        const std::string before = scenes().currentName();
        const Timing timing = timeOf([&] {
            driver->frame();
            draw();
        });
        if (scenes().currentName() != before) report(scenes().currentName(), timing.wall, timing.onIdleMachine());
    }
    play(kSecondsInEach);
    for (const std::string scene : {Scenenames::NameEntry, Scenenames::Menupage, Scenenames::Levelselection}) {
        const Timing load = timeOf([&] {
            driver->loadScene(scene);
            draw();
        });
        report(scene, load.wall, load.onIdleMachine());
        play(kSecondsInEach);
    }
    for (int arena = 0; arena < kArenaCount; ++arena) {
        const Timing load = timeOf([&] {
            loadArena(*driver, arena);
            draw();
        });
        report(Scenenames::arena(arena + 1), load.wall, load.onIdleMachine());
        play(kSecondsInEach);
        driver->tap("Gotoingame");
        driver->waitUntil([&] { return driver->find("Heavy").has_value(); }, 30);
        timeExchange(*driver, kFightFrames, draw);
    }
    if (drawn) {
        bench.report("Peak memory with the software renderer", peakMemoryMegabytes(), 350, "MB");
    } else {
        bench.report("Peak memory without drawing", peakMemoryMegabytes(), 120, "MB");
    }
}

const Subject kScenes("scenes", [](Bench& bench) { tour(bench, true); });
const Subject kScenesUndrawn("scenes-undrawn", [](Bench& bench) { tour(bench, false); });

} // namespace
} // namespace ib::tools
