// What it costs to build two fighters, and to pose them for a frame while they trade blows.
#include "art/fighter.h"
#include "art/robots.h"
#include "bench/bench.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/motion/animator.h"

namespace ib::tools {
namespace {

FighterRig addFighter(int slot, Side side) {
    const float facing = side == Side::Player ? 1 : -1;
    Object& root = world().add("Robot", {-0.9f * facing, -1, 0});
    root.localRotation = fromEuler({0, 90 * facing, 0});
    return buildFighter(root, slot, side);
}

const Subject kPosing("posing", [](Bench& bench) {
    constexpr int kFrames = 20'000, kPlayerSlot = 2, kOpponentSlot = 32;
    Engine engine({.dataFolder = bench.dataFolder()});
    // Done before the clock starts, so the figure for building the fighters leaves out making the
    // robots from their files.
    for (const int slot : {kPlayerSlot, kOpponentSlot}) art::prepareRobot(slot);
    FighterRig player, opponent;
    const Timing building = timeOf([&] {
        player = addFighter(kPlayerSlot, Side::Player);
        opponent = addFighter(kOpponentSlot, Side::Opponent);
    });
    bench.report("Clips, controllers and effects of two fighters", building.cpu, std::nullopt, "ms");

    const Timing fighting = timeOf([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            // The values change every 60 frames, the player's through 0 to 5 and the opponent's
            // through 0 to 10. As 6 and 11 share no factor, the 66 pairs come round after 3,960
            // frames, about five times in the run.
            player.animator->setInt("Player_Heavyattackcount", frame / 60 % 6);
            opponent.animator->setInt("AI_Attackcount", frame / 60 % 11);
            engine.runFrame(1.f / 60);
        }
    });
    // CPU milliseconds to microseconds a frame: 400 ms over 20,000 frames is 20 us.
    bench.report("A frame of two fighters, undrawn", 1000 * fighting.cpu / kFrames, 50, "us");
});

} // namespace
} // namespace ib::tools
