// Puppet: turns poses into the rotations of one robot's bones, with feet that stay where they were put down.
#pragma once

#include "art/moves/pose.h"
#include "art/robots.h"

namespace ib::art {

/// Points that it takes and gives are in the model's space.
class Puppet {
public:
    /// Where each limb's blow should land; none lets it swing at the air.
    using Marks = std::array<std::optional<Vec3>, kLimbCount>;

    /// A mirrored puppet leads with its right.
    Puppet(const RobotBody& body, bool mirrored) : body_(body), mirrored_(mirrored) {}

    /// The model has gone `moved` along its facing in the `elapsed` seconds since the last call.
    void apply(const Pose& pose, const Marks& marks, float moved, float elapsed);
    /// The next pose puts the feet down afresh.
    void liftFeet() { feet_ = {}; }

    const Proportions& proportions() const { return body_.proportions; }
    /// Of a middleweight's.
    float size() const;
    Object& bone(Bone bone) const { return *body_.bones[bone]; }
    /// The fist or the foot.
    Object& extremity(Limb limb) const;

    /// The knuckles, or the ball of the foot.
    Vec3 tip(Limb limb) const { return reflect(tips_[limb]); }
    Vec3 pelvis() const { return reflect(torso_.pelvis); }
    /// The middle of the chest's front.
    Vec3 breast() const;
    /// The height of a Pose::mark.
    float heightOf(float mark) const;
    /// How far forward the robot's front is at a height.
    float frontAt(float height) const;

private:
    struct Torso {
        Quat turn = kNoRotation, hips = kNoRotation, chest = kNoRotation;
        Vec3 pelvis{}, heart{}, head{};
        std::array<Vec3, kLimbCount> sockets{};

        void move(Vec3 by);
    };

    /// Seen from above.
    struct Footing {
        Vec2 at{};
        Vec2 lag{};     ///< From where the pose wants it, when it left the floor.
        float step = 1; ///< Progress of a step that the pose did not ask for.
        bool placed = false;
    };

    Vec3 reflect(Vec3 point) const { return {mirrored_ ? -point.x : point.x, point.y, point.z}; }
    Object& sided(int bone) const;
    void setRotation(int bone, Quat local) const;

    Vec3 uprightPelvis(const Pose& pose) const;
    void poseTorso(const Pose& pose);
    Vec3 ankleOf(const Pose& pose, Limb limb) const;
    Vec3 reachable(Limb limb, Vec3 mark) const;
    float lungeFor(const Pose& pose, const Marks& marks) const;
    Vec3 plant(Limb limb, Vec3 ankle, bool offFloor, float moved, float elapsed);
    void poseArm(const Pose& pose, Limb limb, const std::optional<Vec3>& mark);
    void poseLeg(const Pose& pose, Limb limb, Vec3 ankle, const std::optional<Vec3>& mark);

    RobotBody body_;
    bool mirrored_;
    // Unmirrored.
    Torso torso_;
    std::array<Vec3, kLimbCount> tips_{};
    std::array<Footing, 2> feet_{};
};

} // namespace ib::art
