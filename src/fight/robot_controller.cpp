/*
 * Carries out the round steps that both robots share: binding the match, freeing the model, camera
 * travels, effects and the winner's part of a round's end. bindMatch has to come before the
 * finish, which counts a win only through the match stored there. prepareModel collects the trails
 * that hideTrails later hides. Sounds go through the robot's Particlehandler, whose Dontplaysounds
 * flag can hold them back.
 */
#include "fight/robot_controller.h"

#include "fight/animation_events.h"
#include "fight/fight_camera.h"
#include "fight/fight_match.h"
#include "fight/hud_link.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "fight/robot_sounds.h"
#include "platform/core/strings.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/trail.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "shell/fight_audio.h"

namespace ib {
namespace {

constexpr float kTrailSeconds = 1;
constexpr float kSpecialMoveSeconds = 8;
constexpr float kFinishSeconds = 3;

} // namespace

Object& RobotController::model() const {
    return animator().object();
}

bool RobotController::bindMatch() {
    _leveltarget = FightMatch::current;
    _UIcontrolref = HudLink::current;
    return _leveltarget;
}

void RobotController::cancelRobotTimers() {
    cancelTimers();
    for (const auto& component : model().components()) component->cancelTimers();
}

void RobotController::prepareModel(ObjectRefs& shieldParts) {
    model().setParent(nullptr);
    // Later rounds only detach the model. A second search would list each trail and shield part
    // twice and add another Disableit to the trails.
    if (std::exchange(modelSearched_, true)) return;
    for (Trail* trail : model().allBelow<Trail>()) {
        trail->object().hide();
        trail->object().add<Disableit>(kTrailSeconds);
        _xtrails.emplace_back(trail->object());
    }
    for (Drawable* part : model().allBelow<Drawable>()) {
        if (contains(part->object().name, "Shield_")) shieldParts.emplace_back(part->object());
    }
}

void RobotController::hideTrails() {
    hideAll(_xtrails);
    if (auto* events = model().get<Hitcontroller>()) events->Disableblockhit();
}

// Two quick hits show both effects: the second finds the front one still shown and takes the back
// one. An empty list shows nothing.
void RobotController::showHitEffect(const ObjectRefs& effects) {
    if (!effects.empty()) (effects.front()->isShown() ? effects.back() : effects.front())->show();
}

void RobotController::showSpecialEffects(const ObjectRefs& effects, int set) {
    if (set == 1 || set == 3) effects.at(0)->show();
    if (set == 2 || set == 3) effects.at(1)->show();
}

void RobotController::shakeCamera(float amount) {
    tween::shakePosition(_camfollow->object(), {amount, amount, 0}, {.time = 0.25f, .ease = Ease::Linear});
    _particlehandler->Playsound(FightSound::Fall);
}

void RobotController::startIntro() {
    animator().trigger("Startintro");
    _camfollow->travel(*Introcam, kIntroSeconds);
    _particlehandler->Playsound(FightSound::Intro);
    if (_particlehandler->_soundmg) _particlehandler->_soundmg->Playcharacterbgsound();
}

void RobotController::Getspecialmovecampos(const Object& path) {
    _camfollow->travel(path, kSpecialMoveSeconds);
    // Playsound returns at once while this flag is set, so it is cleared before the sound is asked
    // for.
    _particlehandler->Dontplaysounds = false;
    _particlehandler->Playsound(FightSound::SpecialMove);
    hideTrails();
}

void RobotController::startFinishView(int& roundWins) {
    _camfollow->travel(*Finishcam, kFinishSeconds);
    if (_UIcontrolref) _UIcontrolref->Disablecontrols();
    // A round already counted adds no second win, but the camera, sound and trails are still
    // handled. The win is added before Checkwinstatus runs, so the caller's counter already holds
    // the new total there.
    if (_leveltarget && !_leveltarget->isRoundCounted()) {
        ++roundWins;
        _leveltarget->Checkwinstatus();
    }
    _particlehandler->Dontplaysounds = false;
    _particlehandler->Playsound(FightSound::Win);
    hideTrails();
}

void RobotController::placeRobots(Object& playerModel, float playerX, Object& opponentModel, float opponentX) {
    const float y = model().position().y;
    const auto stand = [y](Object& model, float x, float yaw) {
        model.setPosition({x, y, 0});
        model.setRotation(fromEuler({0, yaw, 0}));
    };
    stand(playerModel, playerX, 90);
    stand(opponentModel, opponentX, -90);
    // Must follow the stand calls, as it copies the model's new x: a model placed at -2 brings its
    // controller to -2, with the controller's y and z unchanged.
    setX(object(), model().position().x);
}

void RobotController::setX(Object& object, float x) {
    const Vec3 at = object.position();
    object.setPosition({x, at.y, at.z});
}

} // namespace ib
