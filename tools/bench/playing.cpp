/*
 * Takes a game from its start into a fight that can be timed. The calls build on one another:
 * options with a fixed starting clock make the driver, the title is waited for, an arena is loaded
 * with its level data, and then blows are traded by touch.
 */
#include "bench/playing.h"

#include "menus/level_select.h"
#include "platform/core/clocks.h"
#include "shell/scene_loader.h"

namespace ib::tools {

DriverOptions optionsFor(const Bench& bench) {
    return {
        .game = {.engine = {.dataFolder = bench.dataFolder(), .clockStart = parseDeviceTime("2027-01-04T10:00:00")}},
        .sitsOutAds = true};
}

void passStartUp(Driver& driver) {
    driver.waitUntil([] { return scenes().currentName() == Scenenames::Title; }, 30);
    driver.wait(0.1f);
}

void loadArena(Driver& driver, int arena) {
    // Ten levels to an arena: arena 2 gives level 21 and the scene of arena 3, as scenes count
    // from 1.
    Selectlevel::Selectedlevelbyuser = 1 + 10 * arena;
    Selectlevel::Getdata();
    Selectlevel::Getdatavalues();
    driver.loadScene(Scenenames::arena(arena + 1));
}

std::vector<Timing> timeExchange(Driver& driver, int frames, const std::function<void()>& draw) {
    std::vector<Timing> samples;
    for (int frame = 0; frame < frames; ++frame) {
        // Frames 0 to 19 use Right, 20 to 39 Heavy, 40 to 59 Light, then Right again. A finger
        // goes down on the first frame of twenty and up on the sixteenth, which leaves five frames
        // without a touch.
        const auto button = driver.find(std::array{"Right", "Heavy", "Light"}[frame / 20 % 3]);
        if (frame % 20 == 0 && button) input().fingerDown(0, button->rect.centre());
        if (frame % 20 == 15) input().fingerUp(0);
        samples.push_back(timeOf([&] {
            driver.frame();
            draw();
        }));
    }
    return samples;
}

} // namespace ib::tools
