/*
 * Times work by the wall clock and by the CPU time of the process and the calling thread, and
 * prints the figures as rows of a table. A figure above its target is marked and adds to the
 * misses that the Bench keeps.
 */
#include "bench/bench.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <thread>

namespace ib::tools {
namespace {

double read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // 2 seconds and 500,000,000 nanoseconds make 2500.
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

constexpr std::string_view kRow = "  {:<60}{:>10} {:<10}{:>9}{:>10} {:<10}{}\n";

std::string number(std::optional<double> value) {
    return value ? fmt::format("{:.2f}", *value) : "";
}

} // namespace

double Timing::onIdleMachine() const {
    constexpr unsigned kTargetCores = 8;
    // With 90 ms in all, 10 of them the caller's own, 4 cores give 10 + 80 / 4 = 30. The core
    // count may be reported as 0, and the lower bound keeps that from dividing by zero.
    return ownCpu + (cpu - ownCpu) / std::clamp(std::thread::hardware_concurrency(), 1u, kTargetCores);
}

Timing timeOf(const std::function<void()>& work) {
    const Timing start{read(CLOCK_MONOTONIC), read(CLOCK_PROCESS_CPUTIME_ID), read(CLOCK_THREAD_CPUTIME_ID)};
    work();
    return {read(CLOCK_MONOTONIC) - start.wall, read(CLOCK_PROCESS_CPUTIME_ID) - start.cpu,
            read(CLOCK_THREAD_CPUTIME_ID) - start.ownCpu};
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Takes the nearest sample and does not interpolate: 0.9 of 11 samples is index 9, the second
    // largest.
    return samples.at(std::size_t(std::lround(share * double(samples.size() - 1))));
}

double peakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes.
    return double(usage.ru_maxrss) / 1024;
}

double monotonicMilliseconds() {
    return read(CLOCK_MONOTONIC);
}
double processCpuMilliseconds() {
    return read(CLOCK_PROCESS_CPUTIME_ID);
}

void Bench::printHeader() {
    fmt::print(kRow, "figure", "measured", "", "by CPU", "target", "", "pass");
    std::fflush(stdout);
}

void Bench::report(std::string_view what, double figure, std::optional<double> target, std::string_view unit,
                   std::optional<double> byCpu) {
    // A figure equal to its target passes.
    const bool missed = target && figure > *target;
    misses_ += missed;
    fmt::print(kRow, what, number(figure), unit, number(byCpu), number(target), target ? unit : "",
               !target  ? ""
               : missed ? "MISSED"
                        : "yes");
    std::fflush(stdout);
}

} // namespace ib::tools
