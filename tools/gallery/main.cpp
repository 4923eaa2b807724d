// ironbout-gallery: writes contact sheets of the game's art, drawn by the game's own renderer.
#include "gallery/gallery.h"
#include "platform/core/fault.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) try {
    using namespace ib;
    using namespace ib::tools;

    CLI::App options("Writes contact sheets of Ironbout's art.");
    std::filesystem::path folder;
    // Holds all the names until --only replaces them. They come from a map, so the sheets run in
    // alphabetical order.
    std::vector<std::string> sheets = Sheet::names();
    options.add_option("DIR", folder, "Where the sheets go")->required();
    options.add_option("--only", sheets, "Just these sheets")->check(CLI::IsMember(Sheet::names()));
    std::string language;
    options.add_option("--language", language, "The screens in just this language, such as German");
    CLI11_PARSE(options, argc, argv);

    std::filesystem::create_directories(folder);
    std::optional<Offscreen> renderer;
    int faults = 0;
    for (const std::string& name : sheets) {
        // Declared before the engine, so that it is destroyed after it: the folder goes once the
        // engine that uses it is gone.
        const ScratchFolder data;
        std::optional<Engine> engine(std::in_place, EngineOptions{.dataFolder = data.path});
        // The renderer is made in the first round, when an engine exists, and serves all later
        // sheets.
        Gallery gallery(folder, renderer ? *renderer : renderer.emplace());
        if (name == Gallery::kScreens) engine.reset();
        gallery.language = language;
        guarded([&] { Sheet::run(name, gallery); });
        faults += faultCount();
    }
    // Faults add up over the sheets, and a single one makes the exit status 1.
    return faults == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
