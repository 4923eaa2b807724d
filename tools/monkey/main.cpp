// ironbout-monkey: the game under random touches, keys and device changes for hours of game time, checked after
// every step. It ends with a failure's last steps, or with how far it got.
#include "app/driver/monkey.h"
#include "common/workbench.h"
#include "kills.h"
#include "platform/core/log.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) try {
    using namespace ib;

    std::uint64_t seed = 1;
    double hours = 1, restartMinutes = 30;
    bool lateGame = false;
    int kills = 0;
    DriverOptions options;
    CLI::App line("Plays at random for hours of game time, and fails at the first fault, negative wallet or dead end.");
    line.add_option("--seed", seed, "Start the random numbers here");
    line.add_option("--hours", hours, "Of game time")->check(CLI::PositiveNumber);
    line.add_option("--restart-every", restartMinutes,
                    "Game minutes between restarts on the same data; a quit restarts too")
        ->check(CLI::PositiveNumber);
    line.add_flag("--late-game", lateGame, "Start from a profile that has played the whole campaign");
    line.add_option("--server", options.game.server, "Without one the device starts with no network")->type_name("URL");
    line.add_option("--kills", kills,
                    "In place of the hours: kill ironbout-drive this often at random moments in random play, and "
                    "check after each restart that nothing it had committed is lost")
        ->check(CLI::PositiveNumber);
    // Returns from main by itself on a bad option or a call for help.
    CLI11_PARSE(line, argc, argv);
    log::setDefaultLevel(log::Level::Warn);
    // This mode takes only the seed from the options; the hours, restarts, late game and server
    // play no part in it.
    if (kills > 0) return tools::surviveKills(kills, seed) ? 0 : 1;

    // Outlives the runs below, so each new Driver starts on the data that the last one left.
    const tools::ScratchFolder folder;
    // A fixed start keeps today's date out of a run, so that a seed can be played again.
    options.game.engine = {.dataFolder = folder.path, .clockStart = parseDeviceTime("2027-01-04T10:00:00")};
    if (lateGame) options.preferences = lateGameProfile();
    double seconds = 0;
    long steps = 0;
    std::map<std::string, long> scenesSeen;
    for (int run = 0; seconds < hours * 3600; ++run) {
        // Far apart, so that the runs of one seed are never those of the next.
        const std::uint64_t runSeed = seed * 1'000'003 + run;
        options.game.engine.seed = runSeed;
        Driver driver(options);
        // The late-game profile is for the first run alone. Later runs go on from the stored data,
        // without the profile being applied again.
        options.preferences.clear();
        Monkey monkey(driver, runSeed);
        const double start = seconds;
        try {
            // A run ends at the total, at its own share or when the game quits. With 1 hour and
            // restarts every 30 minutes, that makes two runs if none quits.
            while (seconds < hours * 3600 && seconds - start < restartMinutes * 60 && !application().isQuitting()) {
                monkey.step();
                // Worked out anew from the run's frame count, so rounding errors don't pile up
                // step by step.
                seconds = start + driver.framesRun() * double(Driver::kFrame);
                if (long(seconds / 3600) > long((seconds - Driver::kFrame) / 3600) || monkey.steps() % 5000 == 0) {
                    fmt::print("{:.2f} game hours, {} steps, in {}\n", seconds / 3600, steps + monkey.steps(),
                               scenes().currentName());
                    std::fflush(stdout);
                }
            }
        } catch (const DriverError& error) {
            fmt::print("FAILED after {:.2f} game hours, step {}: {}\nLast steps:\n{}\n", seconds / 3600,
                       steps + monkey.steps(), error.what(), monkey.recent());
            return 1;
        }
        // The monkey goes with its run, so its counts are added to the totals here.
        steps += monkey.steps();
        for (const auto& [scene, count] : monkey.scenesSeen()) scenesSeen[scene] += count;
        // The next run's clock takes up where this one stopped, so game time doesn't fall back to
        // the starting date.
        options.game.engine.clockStart = deviceClock().now();
    }
    for (const auto& [scene, count] : scenesSeen) fmt::print("{:>8} steps in {}\n", count, scene);
    fmt::print("Done: {:.2f} game hours, {} steps, no fault, no negative wallet, no dead end.\n", seconds / 3600,
               steps);
    return 0;
} catch (const std::exception& error) {
    // Catches what the inner handler doesn't, such as an exception during a Driver's construction.
    fmt::print(stderr, "ironbout-monkey: {}\n", error.what());
    return 1;
}
