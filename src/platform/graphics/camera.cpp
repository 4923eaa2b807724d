/*
 * Finds the main camera and converts between world space and screen pixels. rayThrough works out
 * by hand what projection does with matrices, so a change to the field of view, the orthographic
 * size or the aspect must be made in both.
 */
#include "platform/graphics/camera.h"

#include "platform/core/application.h"
#include "platform/core/world.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace ib {

Camera* Camera::main() {
    for (Camera* camera : world().root().allBelow<Camera>()) {
        if (camera->isMain && camera->object().isActive()) return camera;
    }
    return nullptr;
}

Vec2 Camera::pixelSize() const {
    return target ? Vec2(target->width, target->height) : application().screenSize;
}

float Camera::aspect() const {
    return pixelSize().x / pixelSize().y;
}

Mat4 Camera::view() const {
    const Quat inverse = glm::inverse(object().rotation());
    return composeMatrix(inverse * -object().position(), inverse, Vec3{1});
}

Mat4 Camera::projection(float aspectRatio) const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspectRatio, nearClip, farClip);
    const float halfWidth = orthographicSize * aspectRatio;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Ray Camera::rayThrough(Vec2 screenPoint) const {
    // Screen y runs down and the view's runs up, hence the -1. On an 800 by 400 target the point
    // (800, 0) becomes (1, -1) and then (2, 1), the top right corner.
    const Vec2 offset = (screenPoint / pixelSize() * 2.f - 1.f) * Vec2{aspect(), -1};
    const Quat rotation = object().rotation();
    if (orthographic) return {object().position() + rotation * Vec3{offset * orthographicSize, 0}, object().forward()};
    return {object().position(), rotation * glm::normalize(Vec3{offset * std::tan(glm::radians(fieldOfView) / 2), 1})};
}

std::optional<Vec2> Camera::toScreen(Vec3 worldPoint) const {
    const Vec4 clip = projection(aspect()) * view() * Vec4{worldPoint, 1};
    // In perspective w is the depth ahead of the camera, and dividing by a negative one would
    // mirror the point onto the screen.
    if (clip.w <= 0) return std::nullopt;
    return (Vec2{clip.x, -clip.y} / clip.w + 1.f) / 2.f * pixelSize();
}

} // namespace ib
