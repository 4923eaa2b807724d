// ironbout: the game in a window.
#include "app/game.h"
#include "app/screen_size.h"
#include "art/icons.h"
#include "desktop/desktop.h"
#include "platform/storage/files.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <random>

// The try block is the whole function body, so an exception from the window, the game or a frame
// ends in the message below and exit code 1.
int main(int argc, char** argv) try {
    using namespace ib;

    GameOptions options{.engine = {.dataFolder = defaultDataFolder(), .seed = std::random_device()()}};
    std::string size = "1280x720";
    bool fullscreen = false;
    CLI::App line("Ironbout: heavy machines, one on one.");
    line.add_option("--data-dir", options.engine.dataFolder, "Where progress and settings are kept")->type_name("DIR");
    line.add_option("--server", options.server, "The account and room server")->type_name("URL");
    line.add_flag("--fullscreen", fullscreen, "Fill the screen (F11 switches)");
    // A non-empty text from the check makes parsing fail, which is why the size can be
    // dereferenced below without a test.
    line.add_option("--size", size, "The window's size")->type_name("WxH")->check(screenSizeProblem);
    line.add_option("--seed", options.engine.seed, "Start the random numbers here");
    // Returns from main on a bad option and on --help, before a window or a Game exists.
    CLI11_PARSE(line, argc, argv);

    // The window comes first: without one, nothing of the player's is touched.
    const GlWindow window({.size = *parseScreenSize(size), .fullscreen = fullscreen});
    // Declared after the window and so destroyed before it.
    Game game(options);
    if (const PicturePtr emblem = art::icon("emblem")->painter()) window.setIcon(*emblem);
    runOnDesktop(window, {.runFrame = [&](float seconds) { game.runFrame(seconds); },
                          .setFocus = [&](bool focused) { game.setFocus(focused); },
                          .setPaused = [&](bool paused) { game.setPaused(paused); }});
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "ironbout: {}\n", error.what());
    return 1;
}
