// Outline: the polygon around an image's shape, clockwise with y up.
#pragma once

#include "platform/core/math.h"

#include <vector>

namespace ib {

using Outline = std::vector<Vec2>;

/// `corners` runs clockwise from the top left; `pixel` decides how finely arcs are cut.
Outline boxOutline(const Rect& box, Vec4 corners, bool rounded, float pixel);
/// What lies where dot(point, direction) <= limit.
Outline clipped(const Outline& convex, Vec2 direction, float limit);
/// The centre, then the outline clockwise from the top through that share of a turn.
Outline sector(const Outline& convex, Vec2 centre, float share);

/// The outward unit normal of the side that starts at a point.
Vec2 sideNormal(const Outline& outline, std::size_t index);
/// How the point moves when every side moves outwards by one.
Vec2 mitre(const Outline& outline, std::size_t index);

} // namespace ib
