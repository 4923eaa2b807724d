// Every page and popup, as a player reaches them, in each language: screens/LANGUAGE/ROUTE-STOP.png.
#include "app/driver/screen_tour.h"
#include "gallery/gallery.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"

#include <fmt/core.h>

namespace ib::tools {
namespace {

/// Answers the faults that the run caught.
int photographRoute(Gallery& gallery, const TourRoute& route, const std::string& language) {
    const ScratchFolder data;
    const auto folder = std::filesystem::path("screens") / language;
    std::filesystem::create_directories(gallery.folder() / folder);
    Driver driver(route.options(language, data.path));
    TourWalk walk(driver, [&](const std::string& stop) {
        gallery.save((folder / (route.name + "-" + stop)).string(), gallery.renderer().drawWorld());
    });
    try {
        route.walk(walk);
    } catch (const DriverError& error) {
        log::error("The {} screens in {} stop short: {}", route.name, language, error.what());
        reportFault(error);
    }
    return faultCount();
}

const Sheet kScreens(Gallery::kScreens, [](Gallery& gallery) {
    std::vector<std::string> languages{gallery.language};
    if (gallery.language.empty()) {
        const ScratchFolder data;
        const Engine reader({.dataFolder = data.path});
        languages = tourLanguages();
    }
    int faults = 0;
    for (const std::string& language : languages) {
        for (const TourRoute& route : tourRoutes()) faults += photographRoute(gallery, route, language);
    }
    // Each run counts its own; the program's count is the last run's.
    if (faults > 0) throw std::runtime_error(fmt::format("{} faults on the way through the screens", faults));
});

} // namespace
} // namespace ib::tools
