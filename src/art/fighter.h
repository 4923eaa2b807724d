// Robots that move: for the arena, for the menus and for the duel-war preview. `slot` is 0 to 44.
#pragma once

#include "art/robots.h"
#include "platform/core/object.h"

namespace ib {

class Animator;

/// The player stands on the left facing +x. Each side is the other's mirror image: both open their chest to a
/// camera at -z.
enum class Side { Player, Opponent };

/// What the fight logic drives. It only shows and hides the effects, which all start hidden; hit and special
/// effects hide themselves again. Also below the model: "Blockhit1", the "Shield_" parts and the trails.
struct FighterRig {
    Object* model = nullptr;      ///< Carries the animator and receives its events.
    Animator* animator = nullptr; ///< Finds the active robot of the other side by itself, and aims its blows at it.
    Object* bodyPoint = nullptr;
    Object* strikePoint = nullptr; ///< Follows whichever fist or foot strikes.
    Object* lookTarget = nullptr;
    ObjectRefs hitEffects;
    ObjectRefs powerPunchEffects;
    ObjectRefs specialEffects;
    /// Camera paths: their children are the points. They stay below the root.
    Object* introPath = nullptr;
    Object* specialPath = nullptr;
    Object* finishPath = nullptr;
};

/// Adds the model and the camera paths below `root`, which stands on the floor and faces its +z. A robot that meets
/// one of its own make fights in its rival's paint.
FighterRig buildFighter(Object& root, int slot, Side side, art::Livery livery = art::Livery::Own);

/// Makes `model` a robot that faces its +z and idles. The triggers "Animset1" to "Animset4" play a flourish: its
/// intro, its win pose, a combination of punches, a power-up.
Animator& buildShowRobot(Object& model, int slot);

struct DuelRig {
    Animator* animator = nullptr;
    Object* hitEffect = nullptr;
};

/// Makes `model` a preview robot, with the children "Combohit" and "Damage". It receives its own clip events.
DuelRig buildDuelRobot(Object& model, int slot, Side side);

} // namespace ib
