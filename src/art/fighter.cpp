/*
 * Assembles animated robots. The builders share addActor(), which must keep its order: the
 * animator takes the body and the points, and the effects take the animator. buildFighter() then
 * adds the fight's effects and the camera paths, duel robots get trails and one hit effect, and
 * show robots get no more than the actor.
 */
#include "art/fighter.h"

#include "art/moves/move_library.h"
#include "art/moves/robot_animator.h"
#include "art/moves/robot_effects.h"

#include <algorithm>

namespace ib {
namespace {

using namespace art;

/// The opponent's special move takes its camera path before it is put at about x = 3, and leaves its root at 1.5.
constexpr float kOpponentSpecialShift = -1.5f;
/// The paths are drawn up for a robot of this height and half width together.
constexpr float kFramedBulk = 2.6f;

// Each run of kModeCount consecutive slots belongs to one robot; a slot out of range counts as the
// nearest end.
int robotOf(int slot) {
    return std::clamp(slot, 0, kSlotCount - 1) / kModeCount;
}

// Refers to the components that addActor() puts on the model, so it must not outlive them.
struct Actor {
    RobotAnimator::Points points;
    RobotAnimator& animator;
    RobotEffects& effects;
};

Actor addActor(Object& model, int slot, Role role, Side side, Livery livery = Livery::Own) {
    const RobotBody body = buildRobot(model, slot, livery);
    const RobotAnimator::Points points{&model.addChild("Damage"), &model.addChild("Combohit"), &model.addChild("Look")};
    auto& animator = model.add<RobotAnimator>(controllerOf(role, slot), body, robotOf(slot), side, points);
    return {points, animator, model.add<RobotEffects>(animator, robotAccent(slot, livery))};
}

// The shift moves the path object itself along z, so `scale` does not affect it.
Object* addPath(Object& root, std::string name, const std::vector<Vec3>& points, Vec3 scale, float shift = 0) {
    Object& path = root.addChild(std::move(name), {0, 0, shift});
    for (const Vec3 point : points) path.addChild("Point", point * scale);
    return &path;
}

} // namespace

FighterRig buildFighter(Object& root, int slot, Side side, Livery livery) {
    const bool isPlayer = side == Side::Player;
    Object& model = root.addChild("Model");
    const auto [points, animator, effects] =
        addActor(model, slot, isPlayer ? Role::Player : Role::Opponent, side, livery);
    effects.addBlockEffect();
    effects.addShield();
    effects.addTrails();

    const CameraPaths& camera = MoveLibrary::shared().performance(robotOf(slot)).camera;
    // A path point at x = 2 lands at x = -2 for the opponent.
    const Vec3 mirror{isPlayer ? 1 : -1, 1, 1};
    const Proportions& build = robotProportions(slot);
    // A height and shoulder width that add up to 3.12 give 3.12 / 2.6 = 1.2, which puts the points
    // 1.2 times as far out. The special path takes the mirror alone.
    const Vec3 portrait = mirror * (build.height() + build.shoulderWidth) / kFramedBulk;
    // Braced lists are evaluated from left to right, so in the pairs by hand index 0 is the lead
    // hand and 1 the rear.
    return {.model = &model,
            .animator = &animator,
            .bodyPoint = points.body,
            .strikePoint = points.strike,
            .lookTarget = points.look,
            .hitEffects = {effects.addHitEffect(), effects.addHitEffect()},
            .powerPunchEffects = {effects.addFistGlow(LeadHand), effects.addFistGlow(RearHand)},
            .specialEffects = {effects.addShotEffect(LeadHand), effects.addShotEffect(RearHand)},
            .introPath = addPath(root, "IntroPath", camera.intro, portrait),
            .specialPath = addPath(root, "SpecialPath", camera.special, mirror, isPlayer ? 0 : kOpponentSpecialShift),
            .finishPath = addPath(root, "FinishPath", camera.finish, portrait)};
}

Animator& buildShowRobot(Object& model, int slot) {
    // The Actor is a temporary, but its animator refers to the component on the model.
    return addActor(model, slot, Role::Show, Side::Player).animator;
}

DuelRig buildDuelRobot(Object& model, int slot, Side side) {
    const Actor actor = addActor(model, slot, Role::Duel, side);
    actor.effects.addTrails();
    return {&actor.animator, &actor.effects.addHitEffect()};
}

} // namespace ib
