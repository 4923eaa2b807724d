#include "platform/graphics/trail.h"

#include "platform/core/clocks.h"

namespace ib {
namespace {

constexpr float kShortestStep = 0.02f;
/// A longer step is a jump to another place, not a movement.
constexpr float kLongestStep = 2.5f;

} // namespace

void Trail::lateUpdate() {
    const double now = frameClock().time();
    while (!points_.empty() && now - points_.back().time > seconds) points_.pop_back();
    if (!emitting) return;
    const Vec3 position = object().position();
    const float step = points_.empty() ? kShortestStep : glm::distance(position, points_.front().position);
    if (step > kLongestStep) points_.clear();
    if (step >= kShortestStep) points_.push_front({position, now});
}

void Trail::draw(DrawQueue& queue, const Mat4&, Color tint) const {
    if (points_.size() < 2) return;
    Mesh ribbon;
    for (std::uint32_t i = 0; i < points_.size(); ++i) {
        const Point& point = points_[i];
        const Vec3 along =
            points_[i == 0 ? 0 : i - 1].position - points_[std::min<std::size_t>(i + 1, points_.size() - 1)].position;
        const Vec3 across = glm::cross(along, queue.eye - point.position);
        const float left = std::max(1 - float(frameClock().time() - point.time) / seconds, 0.f);
        const Vec3 side = across * (width / 2 * (0.3f + 0.7f * left) / std::max(glm::length(across), 1e-6f));
        const auto shade = packColor(withAlpha(color, i + 1 < points_.size() ? color.a * left : 0));
        // A cut through the middle of the sprite gives the ribbon its soft edges.
        ribbon.vertices.push_back({.position = point.position - side, .uv = {0.5f, 0}, .color = shade});
        ribbon.vertices.push_back({.position = point.position + side, .uv = {0.5f, 1}, .color = shade});
        if (i == 0) continue;
        for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) ribbon.indices.push_back(2 * (i - 1) + corner);
    }
    queue.drawTransient(ribbon, spriteMaterial(Sprite::Dot), tint);
}

} // namespace ib
