/*
 * Finds the collider at a point or along a ray. Both searches ask canvasControlAt first, and a
 * control found there settles the matter: one of the wrong kind gives nothing, and the search does
 * not go on beneath it. Only where no canvas control is found does raycast walk the colliders
 * outside canvases, keeping the nearest that entryDistance reports.
 */
#include "platform/ui/collider.h"

#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/ui/placement.h"

namespace ib {
namespace {

/// How far along the ray it enters the box.
std::optional<float> entryDistance(const BoxCollider& collider, const Ray& ray) {
    const Mat4 world = collider.object().worldMatrix();
    // An object scaled to 0 on an axis has no inverse to bring the ray into its space.
    if (glm::determinant(world) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(world);
    const Vec3 origin = Vec3(toLocal * Vec4{ray.origin, 1}) - collider.centre;
    // Not normalised again, so results stay in units of the world ray and compare between objects
    // of different scale.
    const Vec3 direction = toLocal * Vec4{ray.direction, 0};
    const Vec3 half = Vec3{collider.size, collider.depth} / 2.f;

    // Starting from 0, a ray from inside the box enters at 0, and a box behind the ray is missed.
    float entry = 0;
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        // The ray is between this axis's two faces from middle - reach to middle + reach: origin
        // -5, direction 1 and half 0.5 give 4.5 to 5.5. It hits the box if the spans of all axes
        // overlap.
        const float middle = -origin[axis] / direction[axis];
        const float reach = half[axis] / std::abs(direction[axis]);
        entry = std::max(entry, middle - reach);
        exit = std::min(exit, middle + reach);
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

bool isSeenBy(const Camera& camera, const Collider* collider) {
    return collider && collider->isLive() && collider->interactable && (collider->object().layer & camera.cullingMask);
}

} // namespace

Object* Collider2D::at(Vec2 uiPoint) {
    const auto* collider = dynamic_cast<Collider2D*>(canvasControlAt(uiToScreen(uiPoint)));
    return collider && collider->interactable ? &collider->object() : nullptr;
}

std::optional<RayHit> raycast(const Camera& camera, Vec2 screenPoint, float maxDistance) {
    const Ray ray = camera.rayThrough(screenPoint);
    if (Control* control = canvasControlAt(screenPoint)) {
        if (!isSeenBy(camera, dynamic_cast<BoxCollider*>(control))) return std::nullopt;
        const Vec3 point{screenToUi(screenPoint), control->object().position().z};
        return RayHit{&control->object(), point, glm::distance(point, ray.origin)};
    }

    std::optional<RayHit> nearest;
    for (const BoxCollider* collider : world().root().allBelow<BoxCollider>()) {
        if (!isSeenBy(camera, collider) || collider->object().getAbove<Canvas>()) continue;
        const auto distance = entryDistance(*collider, ray);
        if (!distance || *distance > (nearest ? nearest->distance : maxDistance)) continue;
        nearest = RayHit{&collider->object(), ray.origin + ray.direction * *distance, *distance};
    }
    return nearest;
}

} // namespace ib
