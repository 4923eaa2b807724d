// Keeps a 3D view and the canvas over it in step on every screen shape.
#pragma once

#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "scenes/live_text.h"

namespace ib {

/// `fieldOfView` holds at 16:9 and wider. On a taller screen the view grows as the canvas does, so that nothing is
/// cut off at the sides and robots keep their place between the panels.
inline void fitToCanvas(Camera& camera, float fieldOfView) {
    camera.object().add<WhileShown>([&camera, halfHeight = std::tan(glm::radians(fieldOfView / 2))] {
        camera.fieldOfView = 2 * glm::degrees(std::atan(halfHeight * uiSize().y / kDesignSize.y));
    });
}

} // namespace ib
