// Reads a place from a file of assets/arenas, on top of the paints, assemblies, stamps and pictures of shared.json.
// In these files the floor is y = 0.
//
//   "light": the members of LightRig, each light as {"direction", "color", "intensity"}.
//   "ambient" and "lamps": [{"color", "reach", "power"}] are baked into the scenery, and robots do not take them.
//   "paints", "assemblies": see shape_kit.h.      "stamps", "pictures": see painting.h.
//   "pieces": what is seen. Pieces draw in their order: list the solid from near to far, the sheer from far to near.
//
// A piece is a mesh:
//   "shapes": [parts]          A "picture" is projected on it every "tile" units. "floor": true keeps only the tops,
//                              and takes shadows.
//   "card": [w, h]             Faces -z. Options: "picture", "repeat": [x, y], "colors" from the bottom up.
//   "band": [[radius, y]...]   Faces its axis. The same options, and "sides" and "arc".
//   with "shading": "lit", "matte" or "unlit"; "blend"; "fogged"; "twoSided"; "shadowed"; "detail": the longest edge.
// or light, with a "color":
//   "halo": size               Options: "sprite".           "streak": width    The lamp's smear on the floor.
//   "beam": [x, y, z]          Where it ends, with a "width": [start, end].
// or "emitters": [...] (see emitter_reader.h), or a group: "pieces": [...], which may have a "name".
// Pieces and lamps are placed and copied like the parts of shape_kit.h. A group may move, by the members of Movement;
// "stagger" is the phase between its copies.
#pragma once

#include "platform/core/object.h"

namespace ib::art {

/// The height of every floor in the world.
inline constexpr float kFloorHeight = -1;

/// The blueprint adds the Lighting to its object and the scenery below it. Pictures are painted at `resolution` times
/// their size. A broken file is logged and gives what was read before the fault.
Blueprint readScenery(std::string_view name, float resolution = 1);

} // namespace ib::art
