// ironbout-bench: measures the game's speed and memory, and prints each figure beside its target. Each subject runs
// in a fresh process of this program, so that its peak memory and its start are its own.
#include "bench/bench.h"
#include "platform/core/log.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

// POSIX asks programs to declare this themselves. It hands the child this process's environment.
extern char** environ;

namespace ib::tools {
namespace {

// An exit status has eight bits, so this is the largest a child can return. runHere()'s count is
// capped one below it, to keep many misses apart from a run that broke off.
constexpr int kFailed = 255;

/// Returns the targets it missed, or kFailed when it did not finish.
int runAlone(const std::string& subject) {
    // Taken before the child exists, so that its start includes the making of the process.
    // CLOCK_MONOTONIC is the same for both processes.
    const std::string startedAt = fmt::format("{:.3f}", monotonicMilliseconds());
    std::vector<std::string> words{"ironbout-bench", "--only", subject, "--in-process", "--started-at", startedAt};
    std::vector<char*> argv;
    // The pointers lead into words, which must stay unchanged until the child is spawned. The list
    // ends with a null, as argv must.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return kFailed;
    int status = 0;
    // A child ended by a signal has no exit status and counts as not finished.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return kFailed;
    return WEXITSTATUS(status);
}

int runHere(const std::vector<std::string>& subjects, double startedAt) {
    int misses = 0;
    for (const std::string& name : subjects) {
        fmt::print("{}\n", name);
        Bench bench(startedAt);
        Subject::run(name, bench);
        misses += bench.misses();
    }
    return misses;
}

} // namespace
} // namespace ib::tools

// The try spans the whole function, so an exception in a child becomes kFailed, which its parent
// reads as not finished.
int main(int argc, char** argv) try {
    using namespace ib::tools;
    const double entered = monotonicMilliseconds();

    CLI::App options("Measures Ironbout against its targets.");
    std::vector<std::string> subjects = Subject::names();
    // The list starts with every subject, and naming some with --only replaces it.
    options.add_option("--only", subjects, "Just these subjects")->check(CLI::IsMember(Subject::names()));
    bool inProcess = false;
    options.add_flag("--in-process", inProcess, "Run the subjects in this process, one after the other");
    double startedAt = entered;
    options.add_option("--started-at", startedAt, "When this process was started, on CLOCK_MONOTONIC in ms")->group("");
    CLI11_PARSE(options, argc, argv);

    ib::log::setDefaultLevel(ib::log::Level::Warn);
    if (inProcess) {
        // The two are equal when --started-at was not given, so a run started by hand prints the
        // header. A child of runAlone() leaves it out, as its parent has printed it.
        if (startedAt == entered) Bench::printHeader();
        // 256 misses would wrap to 0 in an exit status and look like success; the cap makes them
        // 254.
        return std::min(runHere(subjects, startedAt), kFailed - 1);
    }

    fmt::print("Wall times on this machine; \"by CPU\" estimates them for an idle machine of 8 cores.\n");
    Bench::printHeader();
    int misses = 0;
    for (const std::string& name : subjects) {
        const int missed = runAlone(name);
        if (missed == kFailed) fmt::print("  {} did not finish\n", name);
        misses += missed == kFailed ? 1 : missed;
    }
    fmt::print("Targets missed: {}\n", misses);
    return misses == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return ib::tools::kFailed;
}
