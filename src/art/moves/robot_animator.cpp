#include "art/moves/robot_animator.h"

#include "art/moves/choreography.h"
#include "art/moves/move_library.h"
#include "platform/core/world.h"

namespace ib::art {
namespace {

constexpr float kFadeSeconds = 0.16f;
constexpr float kBlockFadeSeconds = 0.09f;
/// Added when a clip starts upright from the floor.
constexpr float kRiseSeconds = 0.25f;
/// The fight counts a blow as a hit from up to 2.05 away, so even the smallest robot's step must cover that.
constexpr float kLeastRange = 1.56f;
constexpr float kMostCrowding = 0.7f;
constexpr float kFastestStep = 7;
/// A root that moves further than this at once was put there.
constexpr float kLongestMove = 0.7f;

/// How far in front of its root a robot holds its guard.
float guardDepth(const Proportions& build) {
    return 0.6f * (build.shoulderWidth + build.armLength());
}

} // namespace

RobotAnimator::RobotAnimator(std::shared_ptr<const Controller> controller, const RobotBody& body, int robot, Side side,
                             Points points)
    : Animator({controller, &controller->graph}), controller_(std::move(controller)),
      puppet_(body, side == Side::Opponent), side_(side), points_(points), guard_(MoveLibrary::shared().guard()),
      guardStyle_(MoveLibrary::shared().performance(robot).guard), clip_(&controller_->clips.front()),
      current_(clip_->poseAt(0)), lifeTime_(side == Side::Opponent ? 0.3f : 0) {
    show(inCharacter(current_), 0, 0);
}

void RobotAnimator::shown() {
    lastPosition_.reset();
    rival_ = nullptr;
    if (controller_->role != Role::Show) findRival();
}

void RobotAnimator::entered(const AnimatorState& state) {
    clip_ = &controller_->clips[&state - controller_->graph.states.data()];
    // The game asks for a flinch by number; it is shown as the blow that caused it would have it.
    if (state.name.starts_with(kFlinchState) && findRival()) {
        const auto fitting = controller_->flinches.find(rival_->clip_->reaction);
        if (fitting != controller_->flinches.end()) clip_ = &fitting->second;
    }
    if (!clip_->approaches.empty()) findRival();
    held_ = current_;
    const float rise = std::max(held_.fallen() - clip_->poseAt(0).fallen(), 0.f);
    fadeLeft_ = fadeSeconds_ = (state.name == "block" ? kBlockFadeSeconds : kFadeSeconds) + kRiseSeconds * rise;
}

RobotAnimator* RobotAnimator::findRival() {
    if (rival_ && rival_->object().isActive()) return rival_;
    rival_ = nullptr;
    for (RobotAnimator* other : world().root().allBelow<RobotAnimator>()) {
        const bool sameStage = (other->controller_->role == Role::Duel) == (controller_->role == Role::Duel);
        if (other->side_ != side_ && sameStage && other->controller_->role != Role::Show &&
            other->object().isActive()) {
            rival_ = other;
        }
    }
    if (rival_) rival_->rival_ = this;
    return rival_;
}

float RobotAnimator::distanceToRival() const {
    return object().toLocal(rival_->object().position()).z;
}

float RobotAnimator::travel(float from, float to) {
    float distance = clip_->travelAt(to) - clip_->travelAt(from);
    for (const Approach& approach : clip_->approaches) {
        if (from < approach.to && to > approach.from) {
            distance += stepIn(approach, std::max(from, approach.from), std::min(to, approach.to));
        }
    }
    return distance;
}

float RobotAnimator::stepIn(const Approach& approach, float from, float to) {
    const auto progress = [&](float time) {
        return ease(Ease::InOutSine, (time - approach.from) / (approach.to - approach.from));
    };
    const float before = progress(from), gained = progress(to) - before;
    inReach_ = false;
    if (!rival_ || rival_->current_.fallen() > 0.5f) return 0;

    const Proportions& build = puppet_.proportions();
    const float ideal =
        0.9f * build.armLength() + 0.9f * build.shoulderWidth + rival_->puppet_.proportions().chestDepth;
    const float distance = distanceToRival();
    inReach_ = distance > 0 && distance <= std::max(ideal, kLeastRange) + approach.longest;
    if (!inReach_) return approach.blind * gained;

    const float excess = approach.standOff > 0 ? distance - ideal - approach.standOff : std::max(distance - ideal, 0.f);
    const float most = kFastestStep * (to - from);
    return std::clamp(excess * gained / std::max(1 - before, 1e-4f), -most, most);
}

/// The fight lets big robots stand closer than their guards allow.
float RobotAnimator::crowding() const {
    if (!rival_ || !rival_->object().isActive()) return 0;
    const float needed = guardDepth(puppet_.proportions()) + guardDepth(rival_->puppet_.proportions());
    return std::clamp(needed - distanceToRival(), 0.f, kMostCrowding) * (1 - rival_->current_.fallen());
}

/// Adds the robot's own guard, drawn in when it is crowded, and the breathing that goes on through every clip.
Pose RobotAnimator::inCharacter(Pose pose) const {
    const float weight = puppet_.proportions().weight, awake = 1 - pose.fallen();
    const float pace = controller_->role == Role::Show ? 0.45f : 1;
    const float phase = lifeTime_ * glm::two_pi<float>() * glm::mix(1.9f, 0.75f, weight) * pace;
    const float depth = glm::mix(0.036f, 0.02f, weight) * awake * pace;
    pose.body.y += depth * (std::sin(phase) - 0.5f);
    pose.chest.x += 60 * depth * std::sin(phase - 2.4f);
    pose.head.x += 50 * depth * std::sin(phase - 3.2f);
    pose.body.z -= 0.25f * crowded_;
    pose.limbs[LeadFoot].z -= 0.2f * crowded_;
    pose.limbs[RearFoot].z -= 0.2f * crowded_;
    for (const Limb hand : {LeadHand, RearHand}) {
        Vec4& limb = pose.limbs[hand];
        const Vec4 style = guardStyle_ + (hand == LeadHand ? Vec4{0, 0.2f, -0.25f, 0} * crowded_ : Vec4{});
        limb += style * (1 - glm::smoothstep(0.f, 0.4f, glm::distance(Vec3(limb), Vec3(guard_.limbs[hand]))));
        limb.y += 0.7f * depth * std::sin(phase - 1.1f - 0.6f * float(hand));
    }
    return pose;
}

/// A limb follows its mark on the way there, and no longer once it has landed.
void RobotAnimator::aim(const Pose& pose) {
    for (const Limb limb : {LeadHand, RearHand, LeadFoot, RearFoot}) {
        if (pose.aim[limb] <= 0) marks_[limb].reset();
        if (pose.aim[limb] <= lastAim_[limb] || !inReach_ || !rival_) continue;
        const Puppet& other = rival_->puppet_;
        const float height = other.heightOf(pose.mark);
        marks_[limb] = object().toLocal(rival_->object().toWorld({0, height, other.frontAt(height)}));
    }
    for (const Limb limb : {LeadHand, RearHand, LeadFoot, RearFoot}) {
        if (pose.aim[limb] > pose.aim[striker_]) striker_ = limb;
    }
    lastAim_ = pose.aim;
}

float RobotAnimator::measureMovement() {
    // A menu slides its robots about as it likes.
    if (controller_->role == Role::Show) return 0;
    const Vec3 position = object().position();
    const float moved = glm::dot(position - lastPosition_.value_or(position), object().forward());
    lastPosition_ = position;
    // The end of a special move puts the performer back in full view.
    if (stateName() == kSpecialState && stateTime() >= kSpecialSeconds && std::abs(moved) < 2.5f) {
        glide_ -= moved;
        return moved;
    }
    if (std::abs(moved) <= kLongestMove) return moved;
    puppet_.liftFeet();
    glide_ = 0;
    return 0;
}

void RobotAnimator::pose(float time, float elapsed) {
    lifeTime_ += elapsed;
    current_ = clip_->poseAt(time);
    fadeLeft_ = std::max(fadeLeft_ - elapsed, 0.f);
    if (fadeLeft_ > 0)
        current_ = shifted(current_, clip_->poseAt(0), held_, ease(Ease::InQuad, fadeLeft_ / fadeSeconds_));
    current_.aim = glm::clamp(current_.aim, 0.f, 1.f);
    current_.turn.w = std::clamp(current_.turn.w, 0.f, 1.f);
    aim(current_);

    const float moved = measureMovement();
    glide_ *= std::exp(-6 * elapsed);
    crowded_ = glm::mix(crowding(), crowded_, std::exp(-8 * elapsed));
    Pose shown = inCharacter(current_);
    for (Vec4* carried : {&shown.body, &shown.limbs[LeadFoot], &shown.limbs[RearFoot]})
        carried->z += glide_ / puppet_.size();

    // A special move is filmed from between the two, and a fallen robot lies well behind its root.
    const bool sharesView = stateName() == kSpecialState && time > 0.8f && rival_;
    const float focus = sharesView ? (distanceToRival() + 0.5f * rival_->current_.fallen()) / 2 : 0;
    focus_ = glm::mix(focus, focus_, std::exp(-2.5f * elapsed));
    show(shown, moved, elapsed);
}

void RobotAnimator::show(const Pose& pose, float moved, float elapsed) {
    puppet_.apply(pose, marks_, moved, elapsed);
    points_.body->localPosition = puppet_.breast();
    points_.strike->localPosition = puppet_.tip(striker_);
    points_.look->localPosition = {0, 0.56f * puppet_.proportions().height() + 0.1f + 0.35f * pose.body.w,
                                   focus_ + glide_};
}

Vec3 RobotAnimator::target() const {
    return rival_ ? rival_->points_.body->position() : points_.body->position() + 3.f * object().forward();
}

Vec3 RobotAnimator::wound() const {
    if (!rival_ || !rival_->marks_[rival_->striker_]) return points_.body->position();
    Vec3 contact = *rival_->marks_[rival_->striker_];
    contact.y = rival_->puppet_.tip(rival_->striker_).y;
    return rival_->object().toWorld(contact);
}

} // namespace ib::art
