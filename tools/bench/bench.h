// Bench: what a subject is measured with. Each subject is a file of this folder, runs in a process of its own, and
// makes the Engine or Game it needs:
//     const Subject kLoading("loading", [](Bench& bench) { bench.report("Menu", timeOf(load).wall, 300, "ms"); });
#pragma once

#include "common/workbench.h"

namespace ib::tools {

/// In milliseconds.
struct Timing {
    double wall = 0;
    double cpu = 0;    ///< Of all threads together, which holds up better than `wall` on a busy machine.
    double ownCpu = 0; ///< The calling thread's share of that.

    /// What the work would take on an idle machine of the targets' 8 cores (or of this one's, if it has fewer),
    /// where other threads share what the calling one hands them.
    double onIdleMachine() const;
};

Timing timeOf(const std::function<void()>& work);
/// `share` is 0 to 1.
double percentile(std::vector<double> samples, double share);
/// Of this process so far, which is the subject's own.
double peakMemoryMegabytes();
/// CLOCK_MONOTONIC, which all processes share.
double monotonicMilliseconds();
/// Of all this process's threads since it started.
double processCpuMilliseconds();

class Bench {
public:
    /// When the subject's process was started.
    explicit Bench(double startedAt) : startedAt_(startedAt) {}

    double startedAt() const { return startedAt_; }
    /// Empty at the start of each subject.
    const std::filesystem::path& dataFolder() const { return folder_.path; }

    /// A row of the table: the figure beside the most that it may be, where there is such a target. `byCpu` is the
    /// same figure estimated from CPU time, which the load of a busy machine does not inflate.
    void report(std::string_view what, double figure, std::optional<double> target, std::string_view unit,
                std::optional<double> byCpu = std::nullopt);
    int misses() const { return misses_; }

    static void printHeader();

private:
    double startedAt_;
    ScratchFolder folder_;
    int misses_ = 0;
};

using Subject = Job<Bench>;

} // namespace ib::tools
