// ironbout-bench: measures the game's speed and memory, and prints each figure beside its target.
#include "bench/bench.h"
#include "platform/core/log.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) try {
    using namespace ib::tools;

    CLI::App options("Measures Ironbout against its targets.");
    std::vector<std::string> subjects = Subject::names();
    options.add_option("--only", subjects, "Just these subjects")->check(CLI::IsMember(Subject::names()));
    CLI11_PARSE(options, argc, argv);

    ib::log::setDefaultLevel(ib::log::Level::Warn);
    int misses = 0;
    for (const std::string& name : subjects) {
        fmt::print("{}\n", name);
        Bench bench;
        Subject::run(name, bench);
        misses += bench.misses();
    }
    fmt::print("Targets missed: {}\n", misses);
    return misses == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
