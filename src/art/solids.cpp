/*
 * Builds solids out of rings of points: addRing() stores a ring, bridge() joins two of them with a
 * strip of faces, and cap() fills an end. Faces refer to points by index, and corners run
 * anticlockwise seen from outside, so the order in which rings are laid and joined decides which
 * way the surface faces. Rings that are bridged need equal lengths; addRing() therefore repeats an
 * index where points coincide, and addFace() later drops the repeats. The builders trust their
 * callers for the least number of sections or path points, which is two.
 */
#include "art/solids.h"

#include <algorithm>

namespace ib::art {
namespace {

constexpr float kFacetedCrease = 24;

/// Indices of points, running from +z towards +x when seen along the shape's axis.
using Ring = std::vector<int>;

/// Neighbours that coincide share one point, so that poles and uncut corners leave no slivers.
Ring addRing(Solid& solid, std::span<const Vec3> points) {
    const auto coincide = [](Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; };
    Ring ring;
    for (const Vec3& point : points) {
        // Repeats the index instead of skipping it, so the ring keeps one entry per point and
        // columns still line up in bridge(). An octagon without cut corners becomes a, a, b, b, c,
        // c, d, d.
        if (!ring.empty() && coincide(point, solid.points[ring.back()])) {
            ring.push_back(ring.back());
        } else if (!ring.empty() && coincide(point, solid.points[ring.front()])) {
            ring.push_back(ring.front());
        } else {
            ring.push_back(int(solid.points.size()));
            solid.points.push_back(point);
        }
    }
    return ring;
}

void dropRepeats(Ring& ring) {
    ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
    // The ring is cyclic, so a repeat can also straddle its end, where unique() does not look.
    if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
}

void addFace(Solid& solid, Solid::Face face) {
    // A quad that ends in a pole, such as a, b, p, p, becomes the triangle a, b, p. One with fewer
    // than three different corners has no area and is left out.
    face.count = int(std::unique(face.corners.begin(), face.corners.begin() + face.count) - face.corners.begin());
    if (face.corners[0] == face.corners[face.count - 1]) --face.count;
    if (face.count >= 3) solid.faces.push_back(face);
}

void bridge(Solid& solid, const Ring& lower, const Ring& upper, int band, bool bevel = false, bool wraps = true) {
    const int count = int(lower.size());
    // An open strip stops one short, or its last face would run back across to the first point.
    for (int i = 0; i < (wraps ? count : count - 1); ++i) {
        const int next = (i + 1) % count;
        addFace(solid, {{lower[i], lower[next], upper[next], upper[i]}, 4, band, i, bevel});
    }
}

/// Fills a flat outline, concave or not, by clipping ears.
void cap(Solid& solid, Ring ring, int band, bool reversed) {
    dropRepeats(ring);
    if (reversed) std::ranges::reverse(ring);
    const auto at = [&](std::size_t i) { return solid.points[ring[i % ring.size()]]; };
    Vec3 normal{};
    // The sum is twice the outline's area along its normal, and dents subtract from it. It thus
    // points the right way for a concave outline too, where a single corner might not.
    for (std::size_t i = 0; i < ring.size(); ++i) normal += glm::cross(at(i) - at(0), at(i + 1) - at(0));
    const auto leftOf = [&](Vec3 a, Vec3 b, Vec3 p) { return glm::dot(glm::cross(b - a, p - a), normal) > 0; };
    const auto isEar = [&](std::size_t i) {
        const Vec3 a = at(i), b = at(i + 1), c = at(i + 2);
        for (std::size_t other = i + 3; other < i + ring.size(); ++other) {
            // A point inside the triangle, or on its open side from a to c, would be cut off by
            // this ear.
            if (leftOf(a, b, at(other)) && leftOf(b, c, at(other)) && !leftOf(a, c, at(other))) return false;
        }
        return leftOf(a, b, c);
    };
    while (ring.size() >= 3) {
        // When no corner qualifies, as with points in one line, the search stops at the last index
        // and clips there regardless. Each pass removes one point, so the loop ends: n points make
        // n - 2 triangles at most.
        std::size_t ear = 0;
        while (ear + 1 < ring.size() && !isEar(ear)) ++ear;
        const std::size_t tip = (ear + 1) % ring.size();
        addFace(solid, {{ring[ear], ring[tip], ring[(ear + 2) % ring.size()]}, 3, band});
        ring.erase(ring.begin() + long(tip));
    }
}

Ring addOctagon(Solid& solid, Vec3 centre, Vec2 size, float corner) {
    const float x = std::max(size.x, 0.f) / 2, z = std::max(size.y, 0.f) / 2;
    // The limit keeps opposite cuts from crossing; at the limit they meet in the middle of the
    // shorter side. A negative corner counts as none.
    const float c = std::clamp(corner, 0.f, std::min(x, z));
    // Starts at the corner between +z and +x, so even columns of a bridge are corners and odd ones
    // are sides. makeHull() relies on this.
    std::array<Vec3, 8> points{{{x - c, 0, z},
                                {x, 0, z - c},
                                {x, 0, c - z},
                                {x - c, 0, -z},
                                {c - x, 0, -z},
                                {-x, 0, c - z},
                                {-x, 0, z - c},
                                {c - x, 0, z}}};
    for (Vec3& point : points) point += centre;
    return addRing(solid, points);
}

/// Moves each edge of an anticlockwise outline inwards. Sharp tips are held back from shooting across the shape.
std::vector<Vec2> inset(const std::vector<Vec2>& outline, float distance) {
    const std::size_t count = outline.size();
    const auto inward = [&](std::size_t i) {
        const Vec2 edge = outline[(i + 1) % count] - outline[i % count];
        return Vec2{-edge.y, edge.x} / std::max(glm::length(edge), 1e-6f);
    };
    std::vector<Vec2> inner;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = inward(i + count - 1), after = inward(i);
        // Dividing by 1 + dot moves both edges by the full distance: at a square corner the dot is
        // 0, and (0, 0) inset by 0.1 goes to (0.1, 0.1). At a needle tip the divisor nears 0,
        // hence the lower limit.
        inner.push_back(outline[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), 0.08f));
    }
    return inner;
}

} // namespace

Solid makeHull(std::span<const Section> sections, float bevel, float cut) {
    Solid solid{.crease = kFacetedCrease};
    const int last = int(sections.size()) - 1;
    const auto cornerOf = [&](Vec2 size) { return cut > 0 ? cut * std::min(size.x, size.y) : bevel; };
    const auto endRing = [&](const Section& end) {
        // Moving a 45 degree cut inwards by the bevel shortens it by 2 - sqrt(2), about 0.6, of
        // the bevel. An uncut corner shrinks to nothing, so the cap is a plain rectangle.
        return addOctagon(solid, end.centre, end.size - 2 * bevel, cornerOf(end.size) - bevel * (cut > 0 ? 0.6f : 1));
    };
    const auto sideRing = [&](int i) {
        Section section = sections[i];
        if (i == 0 || i == last) {
            const Section& inner = sections[i == 0 ? 1 : last - 1];
            // Slides the end section towards its neighbour by the height of the bevel, so that the
            // rim follows tapered and leaning sides. With height 2 and bevel 0.1 the share is
            // 0.05. The limit of 0.45 keeps the two rims of a single span apart.
            const float share = std::min(bevel / std::max(std::abs(inner.centre.y - section.centre.y), 1e-6f), 0.45f);
            section = {glm::mix(section.centre, inner.centre, share), glm::mix(section.size, inner.size, share)};
        }
        return addOctagon(solid, section.centre, section.size, cornerOf(section.size));
    };

    Ring ring = bevel > 0 ? endRing(sections.front()) : sideRing(0);
    const auto climb = [&](Ring next, int band, bool isBevel) {
        bridge(solid, ring, next, band, isBevel);
        ring = std::move(next);
    };
    // The lower cap comes before the first climb, which replaces `ring`. For a bevelled block the
    // caps have 4 triangles, the sides 16 and the two rims 24, in total 44.
    cap(solid, ring, 0, true);
    if (bevel > 0) climb(sideRing(0), 0, true);
    for (int i = 1; i <= last; ++i) climb(sideRing(i), i - 1, false);
    if (bevel > 0) climb(endRing(sections.back()), last - 1, true);
    cap(solid, ring, last - 1, false);
    // Without a cut, the corner columns are narrow bevels; with one, they are broad sides in their
    // own right.
    for (Solid::Face& face : solid.faces) face.bevel |= cut <= 0 && face.column % 2 == 0;
    return solid;
}

Solid makeLathe(std::span<const Vec2> profile, const Sweep& sweep) {
    const bool whole = sweep.arc >= 360;
    Solid solid{.crease = sweep.flute > 0 ? kFacetedCrease : 50, .closed = whole && !sweep.loop};
    const float step = sweep.arc / float(sweep.sides);
    std::vector<Ring> rings;
    // A partial arc needs one more point than it has sides; a full circle wraps round to its
    // first.
    std::vector<Vec3> points(whole ? sweep.sides : sweep.sides + 1);
    for (const Vec2& level : profile) {
        // Half a step puts the middle of a side, not an edge, at +z: four sides have their points
        // at 45, 135, 225 and 315 degrees. The twist adds up from level to level.
        const float start = (whole ? step / 2 : -sweep.arc / 2) + sweep.twist * float(rings.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const float angle = glm::radians(start + step * float(i));
            // Pulls in every second point; a flute of 0.2 leaves it at 0.8 of the radius.
            const float radius = level.x * (i % 2 ? 1 - sweep.flute : 1);
            points[i] = {radius * std::sin(angle), level.y, radius * std::cos(angle)};
        }
        rings.push_back(addRing(solid, points));
    }
    const int last = int(rings.size()) - 1;
    for (int i = 0; i < last; ++i) bridge(solid, rings[i], rings[i + 1], i, false, whole);
    // Joins the last level back to the first, which closes the profile. On a partial arc with two
    // levels this is the back of the shell.
    if (sweep.loop || !whole) bridge(solid, rings[last], rings[0], last, false, whole);
    if (solid.closed) {
        cap(solid, rings[0], 0, true);
        cap(solid, rings[last], last - 1, false);
    } else if (!whole) {
        // The cut ends of a partial arc are the profile itself, seen from opposite sides, hence
        // one reversed cap. A profile of two points encloses nothing and gets no faces here.
        Ring first, second;
        for (const Ring& ring : rings) {
            first.push_back(ring.front());
            second.push_back(ring.back());
        }
        cap(solid, first, 0, false);
        cap(solid, second, 0, true);
    }
    return solid;
}

Solid makePlate(std::vector<Vec2> outline, float depth, float bevel) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // A negative area means a clockwise outline, for which inset() would push outwards and the
    // faces would point inwards.
    if (area < 0) std::ranges::reverse(outline);

    Solid solid{.crease = kFacetedCrease};
    const auto ringAt = [&](const std::vector<Vec2>& flat, float z) {
        std::vector<Vec3> points;
        for (const Vec2& point : flat) points.emplace_back(point, z);
        return addRing(solid, points);
    };
    // Half the straight part of the edge. Depth 0.4 and bevel 0.05 give 0.15, so the rings lie at
    // -0.2, -0.15, 0.15 and 0.2.
    const float wall = depth / 2 - bevel;
    const std::vector<Vec2> inner = inset(outline, bevel);
    const Ring back = ringAt(inner, -depth / 2), front = ringAt(inner, depth / 2);
    if (bevel <= 0) {
        bridge(solid, back, front, 1);
    } else {
        const Ring rear = ringAt(outline, -std::max(wall, 0.f));
        // When the bevels use up the depth they meet in a single ring at z = 0. The bridge from
        // that ring to itself then adds nothing, and the slopes are the edge proper, not marked as
        // bevels.
        const Ring fore = wall > 0 ? ringAt(outline, wall) : rear;
        bridge(solid, back, rear, 1, wall > 0);
        bridge(solid, rear, fore, 1);
        bridge(solid, fore, front, 1, wall > 0);
    }
    cap(solid, back, 0, true);
    cap(solid, front, 0, false);
    return solid;
}

Solid makeTube(std::span<const Vec4> path, int sides) {
    Solid solid{.crease = 80, .closed = path.size() == 2};
    const int last = int(path.size()) - 1;
    // Slightly off +z, so that a tube that runs straight along an axis does not start with its
    // direction parallel to `up`.
    Vec3 up{0.01f, 0.02f, 1};
    Ring previous;
    std::vector<Vec3> points(sides);
    // An inner ring faces along the line from the point before to the point after, which splits
    // the bend between them; the end rings use their one neighbour.
    for (int i = 0; i <= last; ++i) {
        // Each ring keeps as near as it can to the turn of the one before, so that the tube does not wring.
        const Quat frame = lookRotation(Vec3(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]), up);
        up = frame * Vec3{0, 1, 0};
        for (int side = 0; side < sides; ++side) {
            const float angle = glm::radians(360.f * float(side) / float(sides));
            points[side] = Vec3(path[i]) + frame * Vec3{std::cos(angle), std::sin(angle), 0} * path[i].w;
        }
        const Ring ring = addRing(solid, points);
        if (i == 0) cap(solid, ring, 0, true);
        if (i > 0) bridge(solid, previous, ring, i - 1);
        if (i == last) cap(solid, ring, i - 1, false);
        previous = ring;
    }
    return solid;
}

Solid makeVent(Vec2 size, int slats) {
    Solid solid{.crease = 1, .closed = false};
    const float pitch = size.y / float(slats);
    Ring previous;
    for (int i = 0; i <= 2 * slats; ++i) {
        // Edges alternate between the back plane and 0.3 of a pitch in front, so strips tilt down
        // and up by turns. Height 1 with 4 slats has a pitch of 0.25: nine edges 0.125 apart, and
        // eight strips.
        const float y = -size.y / 2 + pitch * float(i) / 2, z = i % 2 ? pitch * 0.3f : 0;
        const Ring edge = addRing(solid, std::array{Vec3{-size.x / 2, y, z}, Vec3{size.x / 2, y, z}});
        if (i > 0) bridge(solid, previous, edge, i, false, false);
        previous = edge;
    }
    return solid;
}

} // namespace ib::art
