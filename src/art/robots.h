// The cast: 15 robots in 3 modes, built from assets/robots, and the pictures taken of them and of their trophies.
#pragma once

#include "art/skeleton.h"
#include "platform/graphics/mesh.h"

namespace ib::art {

inline constexpr int kRobotCount = 15;
inline constexpr int kModeCount = 3;
/// A slot is robot * 3 + mode. Every function here clamps a slot into range.
inline constexpr int kSlotCount = kRobotCount * kModeCount;

inline constexpr std::array<std::string_view, kRobotCount> kRobotNames{
    "Boyanepote", "Christmasbot", "Cleaver",     "Communistsmasher", "Coyote",
    "Driller",    "Executioner",  "Garammasala", "Gunner",           "Liberty",
    "Maxstrong",  "Redsparrow",   "Sandman",     "Sumoistnoodle",    "Sunshinegirl"};

/// A robot standing in a scene. The pointers live as long as its model.
struct RobotBody {
    PerBone<Object*> bones{};
    Proportions proportions;
};

/// What a robot wears: its own paint, or the one it puts on to fight a robot of its own make. The rival's trim becomes
/// its main paint over dark metal, and its eyes and core burn red.
enum class Livery { Own, Rival };

/// Adds the bones below `model`, in the rest pose, each with a MeshView. Meshes are made once a slot and livery,
/// and shared.
RobotBody buildRobot(Object& model, int slot, Livery livery = Livery::Own);
/// Makes a slot's meshes ahead of time, behind a loading screen.
void prepareRobot(int slot, Livery livery = Livery::Own);
const Proportions& robotProportions(int slot);
/// The colour of its eyes and core, for its effects and for the interface around it.
Color robotAccent(int slot, Livery livery = Livery::Own);

/// A still boxer's guard, for a robot that has no animator.
void poseOnGuard(const RobotBody& body);

// Pictures on transparency, shared between callers. Robots look towards the picture's right.

/// Head and shoulders, 256 x 256.
PicturePtr robotPortrait(int slot);
/// The whole robot on guard, 384 x 512.
PicturePtr robotFigure(int slot);
inline constexpr int kCupCount = 5;
/// A tournament's cup, 256 x 256.
PicturePtr cupPicture(int tournament);
inline constexpr int kBadgeCount = 7;
/// Rank 0 is the humblest; ranks past the last get the last. 192 x 192.
PicturePtr badgePicture(int rank);

} // namespace ib::art
