#include "bench/bench.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>

namespace ib::tools {

Timing timeOf(const std::function<void()>& work) {
    const std::clock_t cpuStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    work();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            double(std::clock() - cpuStart) * 1000 / CLOCKS_PER_SEC};
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(std::size_t(std::lround(share * double(samples.size() - 1))));
}

double peakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void Bench::report(std::string_view what, double figure, std::optional<double> target, std::string_view unit) {
    const bool missed = target && figure > *target;
    misses_ += missed;
    fmt::print("  {:<56}{:>10.2f} {:<4}{}{}\n", what, figure, unit, target ? fmt::format(" target {}", *target) : "",
               missed ? "  MISSED" : "");
    std::fflush(stdout);
}

} // namespace ib::tools
