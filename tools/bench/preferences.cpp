// What the preferences' commit costs the frame that changes something: it is on the disk before the frame goes on.
#include "platform/storage/preferences.h"
#include "bench/bench.h"

namespace ib::tools {
namespace {

constexpr int kFrames = 300;
/// A frame at 60 frames a second: a purchase or a result may cost one frame, never more.
constexpr double kCommitTarget = 16.7;

const Subject kPreferences("preferences", [](Bench& bench) {
    const Engine engine({.dataFolder = bench.dataFolder()});
    std::string owned(45, '0');
    std::vector<double> changed, unchanged;
    for (int frame = 0; frame < kFrames; ++frame) {
        // What buying a robot writes: the gold, the robots owned and a counter.
        prefs().setInt("ROBOGOLD", 100'000 - frame);
        owned[frame % owned.size()] = '1';
        prefs().setText("Charactesunlocked", owned);
        prefs().setInt("Robotsbought", frame);
        changed.push_back(timeOf([] { prefs().commit(); }).wall);
        unchanged.push_back(timeOf([] { prefs().commit(); }).wall);
    }
    bench.report("Preferences: commit of a frame with changes, median", percentile(changed, 0.5), std::nullopt, "ms");
    bench.report("Preferences: commit of a frame with changes, 95th percentile", percentile(changed, 0.95),
                 kCommitTarget, "ms");
    bench.report("Preferences: commit of a frame without changes, slowest", percentile(unchanged, 1), 0.1, "ms");
});

} // namespace
} // namespace ib::tools
