/*
 * Remembers where an object has been and draws that path as a ribbon turned towards the eye.
 * lateUpdate drops points from the old end and adds them at the new one; draw has rounded smooth
 * them and then builds the mesh anew, narrower and fainter with age.
 */
#include "platform/graphics/trail.h"

#include "platform/core/clocks.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace ib {
namespace {

/// A fast swing takes only a few frames, and would show its corners.
constexpr int kPiecesAStep = 4;
// Measured from the newest point, so slow movement adds up until it lays one, while an object at
// rest lays none.
constexpr float kShortestStep = 0.02f;
/// A longer step is a jump to another place, not a movement.
constexpr float kLongestStep = 2.5f;

} // namespace

void Trail::lateUpdate() {
    const double now = frameClock().time();
    while (!points_.empty() && now - points_.back().time > seconds) points_.pop_back();
    if (!emitting) return;
    const Vec3 position = object().position();
    // An empty trail counts as a full step, so that its first point is laid at once.
    const float step = points_.empty() ? kShortestStep : glm::distance(position, points_.front().position);
    if (step > kLongestStep) points_.clear();
    if (step >= kShortestStep) points_.push_front({position, now});
}

std::vector<Trail::Point> Trail::rounded() const {
    const int last = int(points_.size()) - 1;
    // Past either end the end point is repeated, which gives the spline its missing neighbours.
    const auto at = [&](int index) { return points_[std::clamp(index, 0, last)].position; };
    std::vector<Point> curve;
    for (int i = 0; i < last; ++i) {
        for (int piece = 0; piece < kPiecesAStep; ++piece) {
            const float share = float(piece) / kPiecesAStep;
            curve.push_back({glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), share),
                             glm::mix(points_[i].time, points_[i + 1].time, double(share))});
        }
    }
    // Each step adds its start but not its end, so the oldest point is still due: 3 points give 2
    // * 4 + 1 = 9. This needs at least one point, which draw makes sure of.
    curve.push_back(points_.back());
    return curve;
}

void Trail::draw(DrawQueue& queue, const Mat4&, Color tint) const {
    if (points_.size() < 2) return;
    const std::vector<Point> curve = rounded();
    Mesh ribbon;
    for (std::uint32_t i = 0; i < curve.size(); ++i) {
        const Point& point = curve[i];
        const Vec3 along =
            curve[i == 0 ? 0 : i - 1].position - curve[std::min<std::size_t>(i + 1, curve.size() - 1)].position;
        const Vec3 across = glm::cross(along, queue.eye - point.position);
        const float left = std::max(1 - float(frameClock().time() - point.time) / seconds, 0.f);
        // Full width when new, 30% at the end of its life. The bound avoids dividing by zero where
        // the path points straight at the eye.
        const Vec3 side = across * (width / 2 * (0.3f + 0.7f * left) / std::max(glm::length(across), 1e-6f));
        // Fades both tips: alpha goes 0, 0.5, 1 over the first samples, and over the last four it
        // falls by quarters to 0.
        const float ends = std::min(float(std::min<std::size_t>(2uL * i, curve.size() - 1 - i)) / kPiecesAStep, 1.f);
        const auto shade = packColor(withAlpha(color, color.a * left * ends));
        // A cut through the middle of the sprite gives the ribbon its soft edges.
        ribbon.vertices.push_back({.position = point.position - side, .uv = {0.5f, 0}, .color = shade});
        ribbon.vertices.push_back({.position = point.position + side, .uv = {0.5f, 1}, .color = shade});
        if (i == 0) continue;
        for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) ribbon.indices.push_back(2 * (i - 1) + corner);
    }
    queue.drawTransient(ribbon, spriteMaterial(Sprite::Dot), tint);
}

} // namespace ib
