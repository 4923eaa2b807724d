// MoveLibrary: the files of assets/moves.
//
// A pose is written as changes to the one before it, or to the guard: "pose" starts from a named one; "body", "turn",
// "hips", "chest", "head", "lead", "rear", "hands", "leadFoot", "rearFoot" and "feet" take 3 or 4 numbers (see Pose).
//   poses.json          Named poses.
//   clips.json          Lists of poses with a time "t", and an "ease", a "travel" and an "event" where wanted.
//   blows.json          Strikes without timing (see Blow).
//   performances.json   What is one robot's own (see Performance).
//   cameras.json        Sets of camera paths: towards the audience, up and forwards from the performer's feet.
#pragma once

#include "art/moves/pose.h"
#include "art/robots.h"

#include <map>

namespace ib::art {

struct Blow {
    unsigned limbs = 1u << LeadHand;
    /// From the wind-up to the impact.
    std::vector<Pose> keys;
    Pose after;
    /// Seconds between the first key and the last.
    float swing = 0.1f;
    /// Above 0 it fires that set of special effects, and touches nothing.
    int shots = 0;
    std::string reaction;
};

struct CameraPaths {
    std::vector<Vec3> intro{{2, 1.3f, 2.4f}};
    std::vector<Vec3> special{{3.6f, 1.5f, 1.4f}};
    std::vector<Vec3> finish = intro;
};

struct Performance {
    struct Hit {
        float time;
        std::string blow;
    };

    /// Added to both hands while they are on guard.
    Vec4 guard{};
    /// Names of clips.
    std::vector<std::string> intro, win;
    std::string taunt;
    /// At the times of the robot's hit effects.
    std::vector<Hit> special;
    CameraPaths camera;
};

/// A broken file is reported once. What it lacks is the guard held still, so that fights can be played all the same.
class MoveLibrary {
public:
    static const MoveLibrary& shared();

    const Pose& guard() const { return pose("guard"); }
    const Pose& pose(std::string_view name) const;
    Clip clip(std::string_view name) const;
    Blow blow(std::string_view name) const;
    const Performance& performance(int robot) const { return performances_.at(robot); }
    /// Every pose that some blow knocks a robot into.
    std::vector<std::string> reactions() const;

private:
    class Reader;
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<Pose> poses_{{"guard", {}}};
    ByName<Clip> clips_;
    ByName<Blow> blows_;
    std::array<Performance, kRobotCount> performances_;
};

} // namespace ib::art
