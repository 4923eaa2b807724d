// A fight as the game's window shows it on a display, beside the same frames drawn offscreen. Without a display of
// its own, the subject starts a virtual one.
#include "app/driver/virtual_display.h"
#include "bench/playing.h"
#include "desktop/offscreen.h"
#include "platform/core/application.h"

#include <fmt/core.h>

#include <cstdlib>

namespace ib::tools {
namespace {

constexpr int kFrames = 300;

struct Measured {
    /// Frames a second at the median, of each frame with its drawing.
    double rate = 0;
    /// The same, from the CPU time that the frames took.
    double rateByCpu = 0;
    /// Of the screen's width, in percent, that the 3D views were drawn at, at the median.
    double viewShare = 0;
};

Measured measure(Driver& driver, Offscreen& renderer) {
    std::vector<double> walls;
    std::vector<double> onIdle;
    std::vector<double> shares;
    for (const Timing& frame : timeExchange(driver, kFrames, [&] {
             renderer.drawNextFrame();
             shares.push_back(100 * renderer.viewShare());
         })) {
        walls.push_back(frame.wall);
        onIdle.push_back(frame.onIdleMachine());
    }
    return {1000 / percentile(walls, 0.5), 1000 / percentile(onIdle, 0.5), percentile(shares, 0.5)};
}

void measureAt(Bench& bench, glm::ivec2 size, double target) {
    DriverOptions options = optionsFor(bench);
    options.game.screenSize = size;
    Driver driver(options);
    passStartUp(driver);
    loadArena(driver, 0);
    driver.wait(1);
    driver.tap("Gotoingame");
    driver.waitUntil([&] { return driver.find("Heavy").has_value(); }, 30);
    const std::string where = fmt::format("{}x{}", size.x, size.y);
    {
        Offscreen offscreen(std::nullopt);
        offscreen.drawWorldUnread();
        const Measured measured = measure(driver, offscreen);
        bench.report(fmt::format("Fight offscreen at {}, median", where), measured.rate, std::nullopt, "fps",
                     measured.rateByCpu);
    }
    Offscreen window(std::nullopt, Showing::InWindow);
    window.drawNextFrame();
    // The first frames settle how much of the screen the 3D views take; the rest are measured.
    measure(driver, window);
    const Measured measured = measure(driver, window);
    bench.report(fmt::format("Fight in the window at {}, median", where), measured.rate, std::nullopt, "fps",
                 measured.rateByCpu);
    bench.report(fmt::format("Fight in the window at {}, 3D views' share", where), measured.viewShare, std::nullopt,
                 "%");
    bench.report(fmt::format("Fight in the window at {}, median frame", where), 1000 / measured.rate, 1000 / target,
                 "ms", 1000 / measured.rateByCpu);
}

const Subject kWindow("window", [](Bench& bench) {
    std::optional<VirtualDisplay> display;
    if (!std::getenv("DISPLAY")) display.emplace(glm::ivec2{1920, 1080});
    measureAt(bench, {1280, 720}, 60);
    measureAt(bench, {1920, 1080}, 45);
});

} // namespace
} // namespace ib::tools
