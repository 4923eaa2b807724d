// ironbout-icon FILE: paints the game's emblem into a PNG for the desktop's menus. The build runs it.
#include "art/icons.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) try {
    std::filesystem::path file;
    CLI::App options("Paints Ironbout's emblem as a PNG");
    options.add_option("file", file)->required();
    CLI11_PARSE(options, argc, argv);

    const ib::Assets assets;
    const ib::PicturePtr emblem = ib::art::icon("emblem")->painter();
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (emblem && ib::replaceFile(file, ib::encodePng(*emblem))) return 0;
    fmt::print(stderr, "ironbout-icon: cannot write {}\n", file.string());
    return 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "ironbout-icon: {}\n", error.what());
    return 1;
}
