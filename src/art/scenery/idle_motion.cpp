/*
 * Works out an object's pose and tint from the time alone, so no error gathers from frame to
 * frame.
 */
#include "art/scenery/idle_motion.h"

#include "platform/core/clocks.h"
#include "platform/graphics/mesh.h"

namespace ib::art {

void IdleMotion::update() {
    pose(frameClock().time());
}

void IdleMotion::pose(double seconds) {
    const double periods = seconds / movement_.period + movement_.phase;
    const float share = float(glm::fract(periods)), wave = std::sin(glm::radians(360 * share));
    // The spin is wrapped to one turn in doubles, before it becomes floats, which would grow
    // coarse as the time grows.
    object().localRotation =
        fromEuler(Vec3{glm::mod(glm::dvec3{movement_.spin} * seconds, 360.)} + movement_.swing * wave);
    object().localPosition = movement_.shift * wave + movement_.travel * share;
    // Opacity runs between 1 - pulse and 1.
    object().tint.a = 1 - movement_.pulse * (0.5f + 0.5f * wave);
    if (movement_.scroll == Vec2{}) return;
    for (const auto& component : object().components()) {
        auto* view = dynamic_cast<MeshView*>(component.get());
        if (view) view->material.textureOffset = glm::fract(glm::dvec2{movement_.scroll} * periods);
    }
}

} // namespace ib::art
