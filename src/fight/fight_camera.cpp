#include "fight/fight_camera.h"

#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "match/match_controller.h"
#include "menus/level_select.h"
#include "platform/core/clocks.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh.h"
#include "platform/motion/tween.h"
#include "platform/ui/canvas.h"

#include <limits>

namespace ib {
namespace {

constexpr float kHeight = 0.75f;
constexpr float kTilt = 10;
/// The share of the remaining way that the camera covers in a second.
constexpr float kFollowRate = 5;
/// The orbital deck's planet lies far out.
constexpr int kFarViewArena = 7;
/// Past this the robots would be too small to read; the line keeping holds them closer than that anyway.
constexpr float kFarthest = 12;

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

void Camfollow::frame(const Object& part, Framing& framing) {
    for (const Object* child : part.children()) {
        if (!child->isShown()) continue;
        // Only the robot's own body casts a shadow; its shield and effects do not.
        if (const auto* view = child->get<MeshView>(); view && view->mesh && view->material.castsShadow) {
            auto [found, added] = boxes_.try_emplace(view->mesh.get());
            if (added) {
                Vec3 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
                for (const Vertex& vertex : view->mesh->vertices) {
                    low = glm::min(low, vertex.position);
                    high = glm::max(high, vertex.position);
                }
                found->second = {low, high};
            }
            const auto [low, high] = found->second;
            const Mat4 world = child->worldMatrix();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
                const Vec3 point = world * glm::vec4(at, 1);
                // A part nearer the camera than the line stands further out on the screen.
                const float aside = point.x - Offsetx;
                const float needed =
                    aside / (aside < 0 ? -framing.leftShare : framing.rightShare) - (point.z - framing.lineZ);
                framing.distance = std::max(framing.distance, needed);
            }
        }
        frame(*child, framing);
    }
}

float Camfollow::framingDistance() {
    const Camera* camera = object().get<Camera>();
    const Vec2 canvas = uiSize();
    if (!camera || canvas.x <= 0 || canvas.y <= 0) return 0;
    // The share of the screen's width between its middle and the inner edge of each side's controls.
    const float leftRoom = 0.5f - clearOfControls.x / canvas.x;
    const float rightRoom = 0.5f - clearOfControls.y / canvas.x;
    if (leftRoom <= 0 || rightRoom <= 0) return 0;
    const float widthPerDistance = 2 * std::tan(glm::radians(camera->fieldOfView / 2)) * canvas.x / canvas.y;

    Framing framing{.lineZ = _Playermovement->object().position().z,
                    .leftShare = leftRoom * widthPerDistance,
                    .rightShare = rightRoom * widthPerDistance};
    frame(_Playermovement->model(), framing);
    frame(_AIplayercontroller->model(), framing);
    return std::min(framing.distance, kFarthest);
}

void Camfollow::follow() {
    const float share = std::min(frameClock().delta() * kFollowRate, 1.f);
    const float distance = std::max(Offsetz, framingDistance());
    const Vec3 goal{Offsetx, kHeight, _Playermovement->object().position().z - distance};
    object().setPosition(glm::mix(object().position(), goal, share));
    object().setRotation(glm::slerp(object().rotation(), fromEuler({kTilt, 0, 0}), share));
}

} // namespace ib
