// RobotAnimator: plays a controller's clips on a robot, and fits its blows to the robot that it faces.
#pragma once

#include "art/fighter.h"
#include "art/moves/controllers.h"
#include "art/moves/puppet.h"
#include "platform/motion/animator.h"

namespace ib::art {

class RobotAnimator : public Animator {
public:
    /// Children of the model that it keeps in place.
    struct Points {
        Object* body;
        Object* strike;
        Object* look;
    };

    RobotAnimator(std::shared_ptr<const Controller> controller, const RobotBody& body, int robot, Side side,
                  Points points);

    const Puppet& puppet() const { return puppet_; }
    /// Where the other robot's blow meets this one, in the world; without such a blow, the chest.
    Vec3 wound() const;
    /// What it shoots at, in the world.
    Vec3 target() const;

private:
    void shown() override;
    void entered(const AnimatorState& state) override;
    float travel(float from, float to) override;
    void pose(float time, float elapsed) override;

    /// The active robot of the other side, if there is one.
    RobotAnimator* findRival();
    float distanceToRival() const;
    float stepIn(const Approach& approach, float from, float to);
    float crowding() const;
    Pose inCharacter(Pose pose) const;
    void aim(const Pose& pose);
    float measureMovement();
    void show(const Pose& pose, float moved, float elapsed);

    std::shared_ptr<const Controller> controller_;
    Puppet puppet_;
    Side side_;
    Points points_;
    Pose guard_;
    Vec4 guardStyle_;
    Ref<RobotAnimator> rival_;

    const Clip* clip_;
    Pose current_; ///< Before character and aim.
    /// What was shown when the clip began. Its difference from the clip fades out, so a new clip moves at once.
    Pose held_;
    float fadeLeft_ = 0;
    float fadeSeconds_ = 1;
    float lifeTime_;

    bool inReach_ = false;
    Puppet::Marks marks_;
    Vec4 lastAim_{};
    Limb striker_ = LeadHand;

    std::optional<Vec3> lastPosition_;
    float crowded_ = 0;
    float glide_ = 0; ///< How far the body is behind a root that was put elsewhere.
    float focus_ = 0; ///< How far ahead of the robot the camera looks.
};

} // namespace ib::art
