/*
 * Builds and cuts the closed polygons that shapes are painted from. Points run clockwise with y up
 * and the last joins the first; sideNormal relies on that direction to point outwards, and
 * rimPoint and mitre rely on sideNormal. Cutting expects a convex outline, and new points go
 * through append, which keeps neighbours apart.
 */
#include "platform/ui/outline.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace ib {
namespace {

constexpr float kSamePoint = 0.01f;
constexpr float kTurn = glm::two_pi<float>();

void append(Outline& outline, Vec2 point) {
    const auto isApart = [&](Vec2 other) { return glm::distance(point, other) > kSamePoint; };
    // Two equal neighbours would make a side of no length, which has no normal. The front is
    // checked as well because the outline closes on it.
    if (outline.empty() || (isApart(outline.back()) && isApart(outline.front()))) outline.push_back(point);
}

/// The unit vector that many radians clockwise from straight up.
Vec2 heading(float radians) {
    return {std::sin(radians), std::cos(radians)};
}

// Needs `centre` inside the outline. Of the sides that face `direction`, the one whose line is met
// first is where the ray leaves.
Vec2 rimPoint(const Outline& convex, Vec2 centre, Vec2 direction) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < convex.size(); ++i) {
        const Vec2 normal = sideNormal(convex, i);
        const float approach = glm::dot(normal, direction);
        if (approach > 0) nearest = std::min(nearest, glm::dot(normal, convex[i] - centre) / approach);
    }
    return centre + direction * nearest;
}

} // namespace

Outline boxOutline(const Rect& box, Vec4 corners, bool rounded, float pixel) {
    constexpr Vec2 kSides[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    const Vec2 half = box.size() / 2.f;
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Capped at half the box, so opposite corners meet but do not overlap. With a radius of 0
        // all steps fall on the corner and append keeps one.
        const float radius = std::min({corners[corner], half.x, half.y});
        const Vec2 pivot = box.centre() + kSides[corner] * (half - radius);
        // Each step bends under half a pixel from the true arc: a round button shows no corners, even enlarged.
        const int steps = rounded ? std::clamp(int(0.9f * std::sqrt(radius / pixel)), 2, 24) : 1;
        for (int step = 0; step <= steps; ++step) {
            // Corner 0, the top left, turns from a quarter before straight up to straight up, and
            // each later corner goes on a quarter further.
            append(outline, pivot + radius * heading((float(corner - 1) + float(step) / float(steps)) * kTurn / 4));
        }
    }
    return outline;
}

Outline clipped(const Outline& convex, Vec2 direction, float limit) {
    Outline kept;
    for (std::size_t i = 0; i < convex.size(); ++i) {
        const Vec2 from = convex[i];
        const Vec2 to = convex[(i + 1) % convex.size()];
        const float fromBeyond = glm::dot(from, direction) - limit;
        const float toBeyond = glm::dot(to, direction) - limit;
        if (fromBeyond <= 0) append(kept, from);
        // From 20 to 60 with a limit of 30 the distances are -10 and 30, so the crossing is 0.25
        // of the way, at 30. A point exactly on the limit was already kept and adds no crossing.
        if (fromBeyond * toBeyond < 0) append(kept, glm::mix(from, to, fromBeyond / (fromBeyond - toBeyond)));
    }
    return kept;
}

Outline sector(const Outline& convex, Vec2 centre, float share) {
    const auto shareAt = [&](Vec2 point) {
        // Share of a clockwise turn from the top: right is 0.25, and left is -0.25, which fract
        // makes 0.75.
        return glm::fract(std::atan2(point.x - centre.x, point.y - centre.y) / kTurn);
    };
    Outline sorted = convex;
    // The outline starts at its top left corner, but the wedge must run clockwise from the top.
    std::ranges::sort(sorted, {}, shareAt);

    // The centre has to come first: painting fans out from it and leaves it out of the edge.
    Outline wedge{centre, rimPoint(convex, centre, heading(0))};
    for (const Vec2 point : sorted) {
        if (shareAt(point) < share) append(wedge, point);
    }
    append(wedge, rimPoint(convex, centre, heading(share * kTurn)));
    return wedge;
}

Vec2 sideNormal(const Outline& outline, std::size_t index) {
    const Vec2 along = glm::normalize(outline[(index + 1) % outline.size()] - outline[index]);
    return {-along.y, along.x};
}

// The step that moves both adjoining sides outwards by 1: normals {0, 1} and {1, 0} give {1, 1},
// longer than 1 as a corner needs.
Vec2 mitre(const Outline& outline, std::size_t index) {
    const Vec2 before = sideNormal(outline, (index + outline.size() - 1) % outline.size());
    const Vec2 after = sideNormal(outline, index);
    // Limited, or a sharp corner would grow a spike.
    return (before + after) / std::max(1 + glm::dot(before, after), 0.4f);
}

} // namespace ib
