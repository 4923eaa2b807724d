/*
 * Compares the camera's aspect with the design's and stretches objects by the ratio.
 * UIResolutionSet::created stores that ratio in the shared Multiplier and corrects its listed
 * objects. adjustToScreen reads the same value in firstFrame, so it needs a measurement before it:
 * the initial 0 would flatten x to 0.
 */
#include "shell/screen_fitting.h"

#include "platform/core/log.h"
#include "platform/graphics/camera.h"

#include <cmath>

namespace ib {
namespace {

// Three decimals absorb float noise: 1280x720 and 1920x1080 both give 1.778 and count as the same
// shape.
float roundedRatio(float ratio) {
    return float(std::nearbyint(double(ratio) * 1000) / 1000);
}

void correct(const UIResolutionSet::ObjectCustom& entry) {
    // Indexed by Direction, so the rows must keep the enum's order.
    static const std::array<Vec3, 7> kAxesOf{
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}}};
    // An axis masked with 0 keeps the factor 1. With Multiplier 1.2, Multiply 0.1 and direction XY
    // the factors are 1.1, 1.1 and 1.
    const Vec3 factors =
        glm::mix(Vec3{1}, Vec3{UIResolutionSet::Multiplier - entry.Multiply}, kAxesOf[int(entry.direction)]);

    Object& object = *entry.MainObject;
    using enum UIResolutionSet::TransformProperty;
    switch (entry.transformPropery) {
    case POSITION: object.setPosition(object.position() * factors); break;
    case ROTATION: object.localRotation = fromEuler(toEuler(object.localRotation) * factors); break;
    case SCALE: object.localScale *= factors; break;
    }
}

} // namespace

void UIResolutionSet::created() {
    if (!UICamera) UICamera = Camera::main();
    if (!UICamera) return log::warn("No Camera found with the tag MainCamera");
    if (!UICamera->orthographic) return log::warn("It works for only OrthoGraphic Cameras");

    const float defaultAspectRatio = roundedRatio(DefaultRes.x / DefaultRes.y);
    const float currentAspectRatio = roundedRatio(UICamera->aspect());
    isDefaultResolution = std::abs(currentAspectRatio - defaultAspectRatio) < 1e-5f;
    Multiplier = currentAspectRatio / defaultAspectRatio;
    if (!isDefaultResolution) std::ranges::for_each(UIObjects, correct);
}

void adjustToScreen::firstFrame() {
    const float multiplier = UIResolutionSet::Multiplier;
    object().setPosition(object().position() * Vec3{multiplier, 1, 1});
    // ShouldScale wins when both flags are set.
    if (ShouldScale) {
        object().localScale.x *= multiplier;
    } else if (scalexy) {
        object().localScale *= Vec3{multiplier, multiplier, 1};
    }
}

} // namespace ib
