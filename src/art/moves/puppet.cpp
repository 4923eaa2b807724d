#include "art/moves/puppet.h"

#include <algorithm>

namespace ib::art {
namespace {

constexpr Vec3 kRight{1, 0, 0}, kDown{0, -1, 0}, kForward{0, 0, 1};
/// A limb never quite locks straight.
constexpr float kFullReach = 0.985f;
constexpr float kLongestLunge = 0.7f;
constexpr float kLongestLean = -0.3f;
/// From the ankle to where a kick lands.
constexpr float kFootReach = 0.2f;

/// A foot further than this from its place takes a step; the second value holds while the other foot is stepping.
constexpr float kStepSlack = 0.1f;
constexpr float kHopSlack = 0.22f;
constexpr float kStepSeconds = 0.13f;
constexpr float kStepHeight = 0.08f;
constexpr float kOffFloor = 0.025f;

constexpr bool isHand(Limb limb) {
    return limb <= RearHand;
}

/// -1 for the left.
constexpr float sideOf(Limb limb) {
    return limb == LeadHand || limb == LeadFoot ? -1 : 1;
}

constexpr std::array<Bone, kLimbCount> kSockets{ShoulderL, ShoulderR, ThighL, ThighR};

Quat pitch(float radians) {
    return glm::angleAxis(radians, kRight);
}

/// Two bones in a row that hang along their -y and fold about their x.
struct Hinge {
    Quat straight; ///< Points the whole limb at its target.
    float spread;  ///< Radians between that and the upper bone.
    float fold;    ///< Radians between the two bones.
    Vec3 end;      ///< From the socket.
};

/// The joint keeps the side it has when the limb is `restPitch` degrees forward in `frame`, and is then rolled.
Hinge solveHinge(Vec3 toTarget, float upper, float lower, Quat frame, float restPitch, float roll) {
    const float distance = glm::length(toTarget);
    const Vec3 way = distance > 1e-4f ? toTarget / distance : kDown;
    const float reach = std::clamp(distance, std::abs(upper - lower) + 0.08f, kFullReach * (upper + lower));
    const auto corner = [](float a, float b, float opposite) {
        return std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.f, 1.f));
    };
    const Quat rest = frame * pitch(glm::radians(-restPitch));
    return {glm::angleAxis(glm::radians(roll), way) * Quat(rest * kDown, way) * rest, corner(upper, reach, lower),
            glm::pi<float>() - corner(upper, lower, reach), way * reach};
}

} // namespace

void Puppet::Torso::move(Vec3 by) {
    for (Vec3* point : {&pelvis, &heart, &head}) *point += by;
    for (Vec3& socket : sockets) socket += by;
}

float Puppet::size() const {
    return proportions().hipHeight() / Proportions{}.hipHeight();
}

Object& Puppet::sided(int bone) const {
    if (mirrored_ && bone >= ShoulderL) {
        const int left = bone >= ThighL ? ThighL : ShoulderL, count = (bone >= ThighL ? ThighR : ShoulderR) - left;
        bone = left + (bone - left + count) % (2 * count);
    }
    return *body_.bones[bone];
}

Object& Puppet::extremity(Limb limb) const {
    return sided(std::array{FistL, FistR, FootL, FootR}[limb]);
}

void Puppet::setRotation(int bone, Quat local) const {
    sided(bone).localRotation = mirrored_ ? Quat{local.w, local.x, -local.y, -local.z} : local;
}

Vec3 Puppet::breast() const {
    return reflect(torso_.heart + kForward * proportions().chestDepth);
}

float Puppet::heightOf(float mark) const {
    return glm::mix(torso_.heart.y, mark < 0 ? 0.7f * torso_.pelvis.y : torso_.head.y, std::abs(mark));
}

float Puppet::frontAt(float height) const {
    // The fight takes a fist near the chest's front for a hit, so no mark lies much before or behind that.
    constexpr float kRelief = 0.16f;
    const float chest = breast().z;
    const bool high = height > torso_.heart.y;
    const float end = high ? torso_.head.z + 0.5f * proportions().head : torso_.pelvis.z + 0.3f * size();
    const float span = std::max(std::abs(heightOf(high ? 1 : -1) - torso_.heart.y), 0.1f);
    return chest + std::clamp(end - chest, -kRelief, kRelief) * std::min(std::abs(height - torso_.heart.y) / span, 1.f);
}

Vec3 Puppet::uprightPelvis(const Pose& pose) const {
    const Proportions& build = proportions();
    const float onGuard = build.ankle + (build.thigh + build.shin) * (0.93f - 0.13f * build.crouch);
    return Vec3{0, onGuard, 0} + Vec3(pose.body) * size();
}

void Puppet::poseTorso(const Pose& pose) {
    const Proportions& build = proportions();
    const float hunch = build.hunch * (1 - pose.fallen());
    const Vec3 bend = Vec3(pose.chest) + kRight * hunch;
    Torso& torso = torso_;
    torso.turn = fromEuler(pose.turn);
    torso.hips = torso.turn * fromEuler(pose.hips);
    // The chest leans towards the other robot, not towards wherever the hips have turned.
    const Vec3 lean = Vec3(pose.hips) + bend;
    torso.chest = torso.turn * fromEuler({0.5f * lean.x, 0, 0}) * fromEuler({0.5f * lean.x, lean.y, lean.z});
    const Quat waist = glm::slerp(torso.hips, torso.chest, 0.5f);
    const Quat head = torso.turn * fromEuler({pose.head.x + 0.3f * (lean.x - hunch), pose.head.y + 0.2f * lean.y,
                                              pose.head.z + 0.4f * lean.z});
    const Quat neck = glm::slerp(torso.chest, head, 0.4f);

    torso.pelvis = uprightPelvis(pose);
    torso.pelvis.y = glm::mix(torso.pelvis.y, 0.9f * build.backDepth, pose.fallen()) + pose.body.w;
    const Vec3 chest = torso.pelvis + torso.hips * build.restPosition(Waist) + waist * build.restPosition(Chest);
    torso.heart = chest + torso.chest * Vec3{0, 0.55f * build.shoulderHeight, 0};
    torso.head = chest + torso.chest * Vec3{0, build.neckHeight + build.neck + 0.4f * build.head, build.neckForward};
    for (int limb = 0; limb < kLimbCount; ++limb) {
        const Vec3 socket = build.restPosition(kSockets[limb]);
        torso.sockets[limb] = isHand(Limb(limb)) ? chest + torso.chest * socket : torso.pelvis + torso.hips * socket;
    }

    setRotation(Pelvis, torso.hips);
    setRotation(Waist, glm::conjugate(torso.hips) * waist);
    setRotation(Chest, glm::conjugate(waist) * torso.chest);
    setRotation(Neck, glm::conjugate(torso.chest) * neck);
    setRotation(Head, glm::conjugate(neck) * head);
}

Vec3 Puppet::ankleOf(const Pose& pose, Limb limb) const {
    const Proportions& build = proportions();
    const Vec3 written = Vec3(pose.limbs[limb]) * size();
    const float wider = build.hipWidth * build.stance - Proportions{}.hipWidth * size();
    const Vec3 upright{sideOf(limb) * (written.x + wider), written.y + build.ankle, written.z};
    return torso_.pelvis + torso_.turn * (upright - uprightPelvis(pose));
}

/// A small robot that aims at a giant's head hits as high as it can.
Vec3 Puppet::reachable(Limb limb, Vec3 mark) const {
    const Proportions& build = proportions();
    const float span = isHand(limb) ? 0.5f * build.armLength() : 0.65f * (build.thigh + build.shin);
    mark.y = std::clamp(mark.y, torso_.sockets[limb].y - span, torso_.sockets[limb].y + span);
    // Two fists land side by side.
    mark.x = isHand(limb) ? 0.12f * sideOf(limb) : 0;
    if (!isHand(limb)) mark.z -= kFootReach;
    return mark;
}

/// How far the body must go for the striking limb to land stretched as the pose has it.
float Puppet::lungeFor(const Pose& pose, const Marks& marks) const {
    float lunge = 0, weights = 0;
    for (const Limb limb : {LeadHand, RearHand, LeadFoot, RearFoot}) {
        if (!marks[limb] || pose.aim[limb] <= 0) continue;
        const Proportions& build = proportions();
        const float stretch = std::clamp(glm::length(Vec3(pose.limbs[limb])), 0.8f, 0.96f);
        const float reach = stretch * (isHand(limb) ? build.armLength() : build.thigh + build.shin);
        const Vec3 gap = reachable(limb, *marks[limb]) - torso_.sockets[limb];
        const float forward = std::sqrt(std::max(reach * reach - gap.x * gap.x - gap.y * gap.y, 0.f));
        lunge += pose.aim[limb] * std::clamp(gap.z - forward, kLongestLean, kLongestLunge);
        weights += pose.aim[limb];
    }
    return lunge / std::max(weights, 1.f);
}

Vec3 Puppet::plant(Limb limb, Vec3 ankle, bool offFloor, float moved, float elapsed) {
    Footing& foot = feet_[limb - LeadFoot];
    const Vec2 wanted{ankle.x, ankle.z};
    if (!std::exchange(foot.placed, true)) foot.at = wanted;
    foot.at.y -= moved;

    if (offFloor) {
        foot.lag *= std::exp(-25 * elapsed);
        foot.at = wanted + foot.lag;
        foot.step = 1;
        return {foot.at.x, ankle.y, foot.at.y};
    }
    if (foot.step >= 1) {
        foot.lag = foot.at - wanted;
        const bool otherSteps = feet_[RearFoot - limb].step < 1;
        if (glm::length(foot.lag) > (otherSteps ? kHopSlack : kStepSlack)) foot.step = 0;
    }
    if (foot.step < 1) {
        foot.step = std::min(foot.step + elapsed / kStepSeconds, 1.f);
        foot.at = wanted + foot.lag * (1 - ease(Ease::InOutSine, foot.step));
        ankle.y += kStepHeight * std::sin(glm::pi<float>() * foot.step);
    }
    return {foot.at.x, ankle.y, foot.at.y};
}

void Puppet::poseArm(const Pose& pose, Limb limb, const std::optional<Vec3>& mark) {
    const Proportions& build = proportions();
    const Vec4 written = pose.limbs[limb];
    const Vec3 socket = torso_.sockets[limb];
    Vec3 tip = socket + torso_.turn * Vec3{sideOf(limb) * written.x, written.y, written.z} * build.armLength();
    tip.y = std::max(tip.y, 0.6f * build.fist);
    if (mark) tip = glm::mix(tip, reachable(limb, *mark), pose.aim[limb]);

    const Hinge arm =
        solveHinge(tip - socket, build.upperArm, build.forearm + build.fist, torso_.turn, 75, sideOf(limb) * written.w);
    const Quat upper = glm::conjugate(torso_.chest) * arm.straight * pitch(arm.spread);
    const Quat shoulder = glm::slerp(kNoRotation, upper, 0.22f);
    setRotation(kSockets[limb], shoulder);
    setRotation(kSockets[limb] + 1, glm::conjugate(shoulder) * upper);
    setRotation(kSockets[limb] + 2, pitch(-arm.fold));
    tips_[limb] = socket + arm.end;
}

void Puppet::poseLeg(const Pose& pose, Limb limb, Vec3 ankle, const std::optional<Vec3>& mark) {
    constexpr float kSplay = 12;
    const Proportions& build = proportions();
    const Vec3 socket = torso_.sockets[limb];
    if (mark) ankle = glm::mix(ankle, reachable(limb, *mark), pose.aim[limb]);
    // On the floor the foot lies flat or stands on its toes; in the air it hangs from the shin.
    const float free = std::max(glm::smoothstep(0.05f, 0.4f, ankle.y - build.ankle), std::min(2 * pose.fallen(), 1.f));
    const float toes = glm::radians(pose.limbs[limb].w);
    const float lever = (toes > 0 ? build.toe : -build.heel) * (1 - pose.fallen());
    ankle.y = std::max(ankle.y, build.ankle * std::cos(toes) + lever * std::sin(toes));

    const Hinge leg = solveHinge(ankle - socket, build.thigh, build.shin, torso_.hips, 40, -sideOf(limb) * kSplay);
    const Quat thigh = leg.straight * pitch(-leg.spread), shin = thigh * pitch(leg.fold);
    const Quat flat = fromEuler({0, pose.turn.y + 0.65f * pose.hips.y + sideOf(limb) * kSplay, 0});
    setRotation(kSockets[limb], glm::conjugate(torso_.hips) * thigh);
    setRotation(kSockets[limb] + 1, pitch(leg.fold));
    setRotation(kSockets[limb] + 2, glm::conjugate(shin) * glm::slerp(flat, shin, free) * pitch(toes));
    tips_[limb] = socket + leg.end + kForward * kFootReach;
}

void Puppet::apply(const Pose& pose, const Marks& marks, float moved, float elapsed) {
    const Proportions& build = proportions();
    poseTorso(pose);
    const float lunge = lungeFor(pose, marks);

    // The front foot goes with a lunge, and so does a foot that has to carry a kick.
    std::array<Vec3, 2> ankles;
    float sag = 0;
    for (const Limb limb : {LeadFoot, RearFoot}) {
        Vec3 ankle = ankleOf(pose, limb);
        ankle.z += lunge * (limb == LeadFoot ? 1 : 0.55f + 0.45f * pose.aim[LeadFoot]);
        const bool offFloor = ankle.y > build.ankle + kOffFloor || pose.fallen() > 0.05f;
        ankles[limb - LeadFoot] = ankle = plant(limb, ankle, offFloor, moved, elapsed);

        // The pelvis comes down as far as it must for a standing foot to reach the floor.
        const Vec3 leg = torso_.sockets[limb] + kForward * lunge - ankle;
        const float reach = kFullReach * (build.thigh + build.shin);
        const float highest = std::sqrt(std::max(reach * reach - leg.x * leg.x - leg.z * leg.z, 0.5f * reach * reach));
        const float standing = 1 - glm::smoothstep(0.f, 0.15f, ankle.y - build.ankle);
        sag = std::max(sag, (leg.y - highest) * standing);
    }
    torso_.move({0, -sag, lunge});
    bone(Pelvis).localPosition = pelvis();

    for (const Limb limb : {LeadHand, RearHand}) poseArm(pose, limb, marks[limb]);
    for (const Limb limb : {LeadFoot, RearFoot}) poseLeg(pose, limb, ankles[limb - LeadFoot], marks[limb]);
}

} // namespace ib::art
