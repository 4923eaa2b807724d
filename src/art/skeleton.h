// The rigid-part skeleton that all robots share, and the measures that make it one robot's own.
//
// A robot's origin is on the floor between its feet. It faces +z, and its right hand is towards +x.
// At rest every bone's rotation is identity: it stands upright, legs straight, arms hanging straight down.
//  - The spine runs along +y; arms and legs run along their own -y; toes point along +z.
//  - A negative pitch swings a limb forward: elbows bend with negative pitch, knees with positive.
//  - A fist's knuckles face its -y, its thumb is towards +z and its back faces away from the body.
//  - Shoulder and upper arm share the arm's socket. The shoulder carries the shoulder armour, which looks best when
//    it takes about a quarter of the arm's turn; the socket may be pushed up to 0.08 without opening a gap.
#pragma once

#include "platform/core/math.h"

#include <array>
#include <string_view>

namespace ib::art {

/// Parents come before their children, and a limb's bones follow one another.
enum Bone : int {
    // clang-format off
    Pelvis, Waist, Chest, Neck, Head,
    ShoulderL, UpperArmL, ForearmL, FistL,
    ShoulderR, UpperArmR, ForearmR, FistR,
    ThighL, ShinL, FootL,
    ThighR, ShinR, FootR,
    // clang-format on
};
inline constexpr int kBoneCount = FootR + 1;

template <class T>
using PerBone = std::array<T, kBoneCount>;

/// Also the names of the bones' objects.
inline constexpr PerBone<std::string_view> kBoneNames{
    "Pelvis",    "Waist",    "Chest", "Neck",   "Head",  "ShoulderL", "UpperArmL", "ForearmL", "FistL", "ShoulderR",
    "UpperArmR", "ForearmR", "FistR", "ThighL", "ShinL", "FootL",     "ThighR",    "ShinR",    "FootR"};

/// The pelvis hangs from the model itself.
inline constexpr int kNoBone = -1;
inline constexpr PerBone<int> kBoneParents{kNoBone,   Pelvis,   Waist,  Chest,     Neck,      Chest,    ShoulderL,
                                           UpperArmL, ForearmL, Chest,  ShoulderR, UpperArmR, ForearmR, Pelvis,
                                           ThighL,    ShinL,    Pelvis, ThighR,    ShinR};

/// Lengths in world units, from joint to joint. The defaults are a middleweight.
struct Proportions {
    float ankle = 0.16f; ///< Height of the foot's joint above the sole.
    float shin = 0.54f;
    float thigh = 0.5f;
    float hipWidth = 0.2f;        ///< From the middle to a hip; the hips are level with the pelvis.
    float waist = 0.12f;          ///< Pelvis to waist.
    float spine = 0.2f;           ///< Waist to chest.
    float shoulderHeight = 0.36f; ///< Above the chest's joint.
    float shoulderWidth = 0.48f;  ///< From the middle to an arm's socket.
    float neckHeight = 0.46f;     ///< Above the chest's joint.
    float neckForward = 0.02f;
    float neck = 0.08f; ///< Neck to head.
    float head = 0.3f;  ///< Head joint to crown, without crest or hat.
    float upperArm = 0.42f;
    float forearm = 0.44f;
    float fist = 0.26f;       ///< Wrist to the striking face.
    float toe = 0.34f;        ///< Ankle to the tip of the foot.
    float heel = 0.16f;       ///< Ankle to the back of the foot.
    float chestDepth = 0.28f; ///< Spine to the front of the chest, where a blow lands.
    float backDepth = 0.3f;   ///< Spine to the back, which lies on the floor after a fall.

    // Bearing, for the animator.
    float stance = 1;    ///< How far apart the feet stand: 0.85 is narrow, 1.35 a wrestler's.
    float crouch = 0.3f; ///< 0 stands tall, 1 sits deep in the knees.
    float hunch = 0;     ///< Degrees that the chest leans forward.
    float weight = 0.5f; ///< 0 is a bouncing acrobat, 1 a ponderous giant.

    float hipHeight() const { return ankle + shin + thigh; }
    float armLength() const { return upperArm + forearm + fist; }
    float height() const { return hipHeight() + waist + spine + neckHeight + neck + head; }

    /// Where a bone's joint sits in its parent's space.
    Vec3 restPosition(int bone) const {
        const float side = (bone >= ShoulderL && bone <= FistL) || (bone >= ThighL && bone <= FootL) ? -1 : 1;
        switch (bone) {
        case Pelvis: return {0, hipHeight(), 0};
        case Waist: return {0, waist, 0};
        case Chest: return {0, spine, 0};
        case Neck: return {0, neckHeight, neckForward};
        case Head: return {0, neck, 0};
        case ShoulderL:
        case ShoulderR: return {side * shoulderWidth, shoulderHeight, 0};
        case ForearmL:
        case ForearmR: return {0, -upperArm, 0};
        case FistL:
        case FistR: return {0, -forearm, 0};
        case ThighL:
        case ThighR: return {side * hipWidth, 0, 0};
        case ShinL:
        case ShinR: return {0, -thigh, 0};
        case FootL:
        case FootR: return {0, -shin, 0};
        default: return {};
        }
    }
};

} // namespace ib::art
