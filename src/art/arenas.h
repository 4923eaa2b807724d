// The places that robots stand in: the nine arenas and the stages behind the menus, built from assets/arenas.
// In all of them the floor is y = -1, the robots belong around the origin, and the usual camera looks along +z.
#pragma once

#include "platform/graphics/picture.h"

namespace ib {

/// The arenas, from 0: training hangar, stadium, scrapyard, rooftop, foundry, ice station, desert ruin, orbital deck,
/// championship dome. The game counts its arena scenes in its own terms (kArenaCount); the scenes check the two agree.
inline constexpr int kArenaFiles = 9;

enum class Stage {
    Title, ///< Has a big gear, the object "Gear", whose axle is its own z axis.
    Menu,
    Garage,
};

/// Adds the scenery and its Lighting to `parent`, and returns the scenery's object. A broken file is logged and leaves
/// the place bare.
Object& buildArena(Object& parent, int arena);
Object& buildStage(Object& parent, Stage stage);

/// The slow half of building, for a scene's load steps.
void prepareArena(int arena);
void prepareStage(Stage stage);

/// A 16:9 view of the empty arena.
PicturePtr arenaPicture(int arena);
/// The key of the arena's name in the text table.
std::string arenaName(int arena);

} // namespace ib
