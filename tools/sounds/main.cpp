// ironbout-sounds DIR: synthesises every sound into DIR. The build runs it whenever a recipe changes.
#include "art/sound/sound_bank.h"
#include "platform/core/log.h"
#include "platform/storage/assets.h"

#include <CLI/CLI.hpp>

#include <fstream>

int main(int argc, char** argv) try {
    std::filesystem::path folder;
    CLI::App options("Synthesises Ironbout's sounds as WAV files");
    options.add_option("folder", folder)->required();
    CLI11_PARSE(options, argc, argv);

    const ib::Assets assets;
    // Set from inside the callback, so one file that fails doesn't stop the others from being
    // written.
    bool written = true;
    const bool made = ib::art::synthesiseSounds([&](const std::string& name, const ib::art::Sound& sound) {
        const std::filesystem::path file = folder / (name + ".wav");
        // An error here needs no handling: if the folder is missing, opening the file fails and is
        // logged below.
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        // The flush comes before the test because a full disk may show only when the buffer is
        // written out.
        if (std::ofstream(file, std::ios::binary) << sound.toWav() << std::flush) return;
        ib::log::error("Cannot write {}", file.string());
        written = false;
    });
    return made && written ? 0 : 1;
} catch (const std::exception& error) {
    ib::log::error("{}", error.what());
    return 1;
}
