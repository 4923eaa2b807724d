// Pose: a robot's bearing in terms that fit any build, and Clip: such poses keyed in time.
#pragma once

#include "platform/core/math.h"
#include "platform/motion/animator_graph.h"
#include "platform/motion/ease.h"

#include <array>

namespace ib::art {

/// Poses are written for the player's side, which leads with its left.
enum Limb : int { LeadHand, RearHand, LeadFoot, RearFoot };
inline constexpr int kLimbCount = RearFoot + 1;

/// Lengths are those of a middleweight, and angles are pitch, yaw and roll.
struct Pose {
    /// The pelvis, from where it is on guard; w lifts the feet with it.
    Vec4 body{};
    /// Turns the whole robot about its pelvis; w from 0 to 1 lowers its back to the floor.
    Vec4 turn{};
    Vec4 hips{};
    Vec4 chest{}; ///< On top of the hips.
    Vec4 head{};  ///< Yaw counts from straight ahead, however the chest is twisted.
    /// Knuckles: outwards, up and forwards from the shoulder in arm lengths; w lifts the elbow, in degrees.
    /// Feet: outwards, up and forwards from the floor below the pelvis; w points the toes down, in degrees.
    std::array<Vec4, kLimbCount> limbs{};
    /// By limb: how far it is drawn from there onto the other robot.
    Vec4 aim{};
    /// Where on the other robot: -1 is the thigh, 0 the chest, 1 the head.
    float mark = 0;

    float fallen() const { return turn.w; }
};

/// `base` plus `share` of the way from `from` to `to`. The whole robot turns the shorter way round.
Pose shifted(Pose base, const Pose& from, const Pose& to, float share);

inline Pose blend(const Pose& from, const Pose& to, float share) {
    return shifted(from, from, to, share);
}

struct Key {
    float time = 0;
    Pose pose;
    Ease ease = Ease::InOutSine; ///< On the way to this key.
    float travel = 0;            ///< Root motion since the clip began.
};

/// A stretch of a clip in which the robot moves to the distance that suits its blow.
struct Approach {
    float from = 0;
    float to = 0;
    float longest = 0;  ///< From further off than this, the blow misses.
    float blind = 0;    ///< How far it steps then.
    float standOff = 0; ///< Room that it makes for a shot.
};

struct Clip {
    std::vector<Key> keys; ///< By time; never empty.
    std::vector<ClipEvent> events;
    std::vector<Approach> approaches;
    /// The pose that its blow knocks the other robot into.
    std::string reaction;

    float length() const { return keys.back().time; }
    Pose poseAt(float time) const;
    float travelAt(float time) const;

    /// Adds a key that keeps the root where it is.
    void add(float time, const Pose& pose, Ease ease = Ease::InOutSine);
    /// Plays `next` from `start` on, with its times and its travel multiplied.
    void append(const Clip& next, float start, float stretch = 1, float carry = 1);
};

/// The events that only decorate. Limbs are passed as a set of bits.
namespace cue {
inline constexpr const char* kTell = "Tell";   ///< A slow blow is coming.
inline constexpr const char* kSwing = "Swing"; ///< These limbs strike.
inline constexpr const char* kAura = "Aura";   ///< The fists burn for the rest of a special move.
inline constexpr const char* kCrash = "Crash"; ///< A blow floors the robot.
inline constexpr const char* kDeflect = "Deflect";
inline constexpr const char* kDust = "Dust";
inline constexpr const char* kSurge = "Surge";
} // namespace cue

} // namespace ib::art
