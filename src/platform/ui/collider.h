// Colliders: controls that game code finds for itself, by a point test or a ray. On a canvas the topmost control
// wins, so a popup shields the colliders under it.
#pragma once

#include "platform/ui/control.h"

#include <optional>

namespace ib {

class Camera;

// What a collider's object is sent (Component::onMessage) as a finger presses it, lifts, and lifts over it.
inline constexpr const char* kPointerDownMessage = "OnPointerDown";
inline constexpr const char* kPointerUpMessage = "OnPointerUp";
inline constexpr const char* kClickMessage = "OnClick";

class Collider : public Control {
public:
    /// What the driver calls it, when that is not its object's name.
    std::string handler;

    std::string handlerName() const override { return handler.empty() ? object().name : handler; }
    bool showsFeedback() const override { return true; }

private:
    void pointerDown(const Pointer&) override { object().send(kPointerDownMessage); }
    void pointerUp(const Pointer&) override { object().send(kPointerUpMessage); }
    void clicked() override { object().send(kClickMessage); }
};

/// On a canvas only.
class Collider2D : public Collider {
public:
    /// The object of the topmost control at a point in UI units, when that control is a Collider2D.
    static Object* at(Vec2 uiPoint);
};

/// On a canvas, or anywhere in the 3D world, where the main camera's rays bring it the pointer messages.
class BoxCollider : public Collider {
public:
    // In the 3D world, the box is `size` by `depth` around `centre`.
    float depth = 1;
    Vec3 centre{};
};

struct RayHit {
    Object* object = nullptr;
    Vec3 point{};
    float distance = 0;
};

/// The BoxCollider that the camera sees at a screen point, within its culling mask. Any control on a canvas hides the
/// 3D world behind it; those on canvases are seen by a UI camera (addUiCamera).
std::optional<RayHit> raycast(const Camera& camera, Vec2 screenPoint, float maxDistance = 1000);

} // namespace ib
