// ironbout-drive: the game with no window, played by commands on standard input.
#include "app/driver/driver.h"
#include "app/driver/protocol.h"
#include "app/screen_size.h"

#include <CLI/CLI.hpp>

#include <iostream>

// The try covers the whole body, so an exception from the driver or from a command becomes a
// message on standard error and exit status 1.
int main(int argc, char** argv) try {
    using namespace ib;

    DriverOptions options;
    EngineOptions& engine = options.game.engine;
    std::string size = "1280x720";
    std::string clock = "2027-01-04T10:00:00";
    CLI::App line("Plays Ironbout by commands on standard input, and answers each with a line of JSON.");
    line.add_option("--data-dir", engine.dataFolder, "Where progress is kept")->type_name("DIR")->required();
    line.add_option("--seed", engine.seed, "Start the random numbers here");
    line.add_option("--server", options.game.server, "Without one the device has no network")->type_name("URL");
    line.add_option("--size", size, "The screen's size")->type_name("WxH")->check(screenSizeProblem);
    // CLI11 takes an empty string as a pass and any other as the error to print.
    line.add_option("--clock", clock, "Where the device's clock starts")->check([](const std::string& text) {
        return parseDeviceTime(text) ? "" : "expected a time such as 2027-01-04T10:00:00";
    });
    line.add_option("--language", options.game.language, "The device's language, in English");
    line.add_flag("--realtime", options.realtime, "Run 60 frames a second, not as many as possible");
    // Returns from main by itself on --help or a bad option. The lines below count on checked
    // text, which is why the size is dereferenced untested.
    CLI11_PARSE(line, argc, argv);
    options.game.screenSize = *parseScreenSize(size);
    engine.clockStart = parseDeviceTime(clock);

    Driver driver(options);
    // Quitting is tested before the read, so after a command that quits, the loop ends without
    // waiting for another line. The end of the input ends it too.
    for (std::string command; !application().isQuitting() && std::getline(std::cin, command);) {
        std::cout << answerCommand(driver, command) << '\n' << std::flush; // The caller waits for each answer.
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "ironbout-drive: " << error.what() << '\n';
    return 1;
}
