#include "fight/fight_camera.h"

#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "match/match_controller.h"
#include "menus/level_select.h"
#include "platform/core/clocks.h"
#include "platform/graphics/camera.h"
#include "platform/motion/tween.h"

namespace ib {
namespace {

constexpr float kHeight = 0.75f;
constexpr float kTilt = 10;
/// The share of the remaining way that the camera covers in a second.
constexpr float kFollowRate = 5;
/// The orbital deck's planet lies far out.
constexpr int kFarViewArena = 7;

} // namespace

void Camfollow::firstFrame() {
    if (Selectlevel::Themenumber == kFarViewArena) object().get<Camera>()->farClip = 300;
}

void Camfollow::Camfollowstart() {
    if (!Leveltarget::Obj) return;
    _Playermovement = Leveltarget::Obj->_playermovement;
    _AIplayercontroller = Leveltarget::Obj->_AIplayercontroller;
}

void Camfollow::travel(const Object& holder, float seconds) {
    std::vector<Vec3> Campos;
    for (const Object* point : holder.children()) Campos.push_back(point->position());
    tween::stop(object());
    object().localPosition = {};
    rig().setPosition(Campos.at(0));
    tween::moveAlong(rig(), std::move(Campos), {.time = seconds, .ease = Ease::Linear});
}

void Camfollow::lateUpdate() {
    if (!_Playermovement || Leveltarget::Obj->Iscamstable) return;
    if (const Object* target = lookTarget()) return object().lookAt(target->position());
    follow();
}

const Object* Camfollow::lookTarget() const {
    const Playermovement& player = *_Playermovement;
    const AIplayercontroller& opponent = *_AIplayercontroller;
    if (player.Isintro) return player._playerlookobj;
    if (opponent.Isintro) return opponent._AIhand;
    if (player.Isspecialmove && player.Isplayerspecialmove) return player._playerlookobj;
    if (opponent.Isspecialmove || opponent.IsfinishmatchAI) return opponent._AIhand;
    if (player.Isfinishmatch || player.Isspecialmove) return player._playerlookobj;
    return nullptr;
}

void Camfollow::follow() {
    const float share = std::min(frameClock().delta() * kFollowRate, 1.f);
    const Vec3 goal{Offsetx, kHeight, _Playermovement->object().position().z - Offsetz};
    object().setPosition(glm::mix(object().position(), goal, share));
    object().setRotation(glm::slerp(object().rotation(), fromEuler({kTilt, 0, 0}), share));
}

} // namespace ib
