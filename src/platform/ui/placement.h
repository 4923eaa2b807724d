// Where the canvases' widgets are on the screen: the one walk that drawing, touching and inspecting share.
#pragma once

#include "platform/ui/control.h"

namespace ib {

struct Placement {
    /// From the widget's object's plane to screen pixels.
    glm::mat3x2 toScreen{1};
    Color tint = kWhite;
    /// Added to the colours: the light on a hovered control.
    float highlight = 0;
    Rect clip;

    Vec2 point(Vec2 local) const { return toScreen * Vec3{local, 1}; }
    Rect bounds(const Rect& local) const;
    bool sees(const Rect& local) const;
    /// Whether a touch at the screen point falls on the control.
    bool touches(const Control& control, Vec2 screenPoint) const;
};

Placement placementOf(const Mat4& world);

enum class Walk {
    Layout,
    /// With paint effects and control feedback, and without what is fully transparent.
    Drawing,
};
/// Visits the live widgets in drawing order.
void forEachWidget(Walk walk, const std::function<void(Widget&, const Placement&)>& visit);

/// The topmost control on a canvas.
Control* canvasControlAt(Vec2 screenPoint);
/// That, or else the collider in the 3D world that the main camera sees there.
Control* controlAt(Vec2 screenPoint);

} // namespace ib
