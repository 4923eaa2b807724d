// What a page with a long list costs a frame: to run, to touch and to turn into triangles.
#include "bench/bench.h"
#include "platform/ui/draw_list.h"
#include "scenes/kit/kit.h"

namespace ib::tools {
namespace {

constexpr int kRows = 250;
constexpr int kRepeats = 300;

// The first call is left out of the timing, so work done once, such as a first layout, doesn't
// raise the mean. The result is CPU milliseconds for one frame: 300 frames that take 30 ms give
// 0.1.
double costOf(const std::function<void()>& frame) {
    frame();
    const Timing timing = timeOf([&] {
        for (int i = 0; i < kRepeats; ++i) frame();
    });
    return timing.cpu / kRepeats;
}

const Subject kCanvases("canvases", [](Bench& bench) {
    Engine engine({.dataFolder = bench.dataFolder()});
    Object& canvas = addCanvas("Canvas");
    kit::backdrop(canvas);
    const ScrollView& list = kit::scrollList(canvas, "List", {{}, {800, 600}}, {800, 60});
    for (int i = 0; i < kRows; ++i) {
        Object& row = kit::button(*list.content, "Challenge", {.size = {780, 56}, .icon = "user"}, {}).object();
        kit::chip(row, "Score", "coin", {280, 0});
    }

    const auto runFrame = [&] { engine.runFrame(1.f / 60); };
    DrawList drawn;
    bench.report("List of 250 rows: frame", costOf(runFrame), 0.1, "ms");
    // Set between the two measurements, so the first figure is for a list with no hover set here.
    // It is not taken back, so the painting below is measured with the mouse there too.
    input().setHover(Vec2{640, 360});
    bench.report("List of 250 rows: frame under the mouse", costOf(runFrame), 1, "ms");
    bench.report("List of 250 rows: painting", costOf([&] { paintCanvases(drawn); }), 2, "ms");
});

} // namespace
} // namespace ib::tools
