#include "fight/fight_camera.h"

#include "fight/fight_match.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "platform/core/clocks.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh.h"
#include "platform/motion/tween.h"
#include "platform/ui/canvas.h"

namespace ib {
namespace {

constexpr float kHeight = 0.75f;
constexpr float kTilt = 10;
/// The share of the remaining way that the camera covers in a second.
constexpr float kFollowRate = 5;
/// The orbital deck's planet lies far out.
constexpr int kFarViewArena = 7;
/// The arenas hold up from this far back.
constexpr float kFarthest = 8.2f;

} // namespace

void Camfollow::firstFrame() {
    if (FightMatch::Themenumber == kFarViewArena) object().get<Camera>()->farClip = 300;
}

void Camfollow::Camfollowstart() {
    _leveltarget = FightMatch::current;
    if (!_leveltarget) return;
    _Playermovement = _leveltarget->_playermovement;
    _AIplayercontroller = _leveltarget->_AIplayercontroller;
}

void Camfollow::travel(const Object& holder, float seconds) {
    std::vector<Vec3> Campos;
    for (const Object* point : holder.children()) Campos.push_back(point->position());
    tween::stop(object());
    object().localPosition = {};
    rig().setPosition(Campos.at(0));
    tween::moveAlong(rig(), Campos, {.time = seconds, .ease = Ease::Linear});
}

void Camfollow::lateUpdate() {
    if (!_Playermovement || _leveltarget->Iscamstable) return;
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

void Camfollow::measure(const Object& part, float lineZ, Extent& extent) {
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
                extent.left = std::min(extent.left, point.x);
                extent.right = std::max(extent.right, point.x);
                extent.nearest = std::max(extent.nearest, lineZ - point.z);
            }
        }
        measure(*child, lineZ, extent);
    }
}

std::pair<float, float> Camfollow::framing() {
    const Camera* camera = object().get<Camera>();
    const Vec2 canvas = uiSize();
    // The shares of the screen's width that the controls take at each side.
    const float leftShare = clearOfControls.x / canvas.x, rightShare = clearOfControls.y / canvas.x;
    if (!camera || canvas.x <= 0 || canvas.y <= 0 || leftShare + rightShare >= 1) return {Offsetx, Offsetz};

    const float lineZ = _Playermovement->object().position().z;
    Extent extent;
    measure(_Playermovement->model(), lineZ, extent);
    measure(_AIplayercontroller->model(), lineZ, extent);
    if (extent.left > extent.right) return {Offsetx, Offsetz};

    // The view's width at a unit's distance. Parts nearer the camera than the line spread wider: measuring the
    // width at the nearest part's depth keeps them all in.
    const float widthPerDistance = 2 * std::tan(glm::radians(camera->fieldOfView / 2)) * canvas.x / canvas.y;
    const float needed =
        (extent.right - extent.left) / (1 - leftShare - rightShare) / widthPerDistance + extent.nearest;
    const float distance = std::min(std::max(Offsetz, needed), kFarthest);
    const float width = std::max(distance - extent.nearest, 0.f) * widthPerDistance;
    // The camera's x may go anywhere that leaves the left part right of the left controls and the right part left
    // of the right ones.
    const float lowest = extent.right - (0.5f - rightShare) * width;
    const float highest = extent.left + (0.5f - leftShare) * width;
    const float x = lowest <= highest ? std::clamp(Offsetx, lowest, highest) : (lowest + highest) / 2;
    return {x, distance};
}

void Camfollow::follow() {
    const float share = std::min(frameClock().delta() * kFollowRate, 1.f);
    const auto [x, distance] = framing();
    const Vec3 goal{x, kHeight, _Playermovement->object().position().z - distance};
    object().setPosition(glm::mix(object().position(), goal, share));
    object().setRotation(glm::slerp(object().rotation(), fromEuler({kTilt, 0, 0}), share));
}

} // namespace ib
