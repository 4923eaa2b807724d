#include "platform/graphics/shadow_mask.h"

#include <algorithm>
#include <cmath>

namespace ib {
namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

ShadowMask::ShadowMask(int side)
    : side_(side), stride_(side + 2 * kBorder), filled_(std::size_t(stride_ * stride_)), blocks_(filled_.size()),
      soft_(std::size_t(side * side)) {}

void ShadowMask::clear() {
    std::ranges::fill(filled_, 0);
}

void ShadowMask::fill(const Mesh& outline, const Mat4& toMask) {
    const bool mirrored = glm::determinant(glm::mat3{toMask}) < 0;
    const float half = float(side_) / 2;
    points_.clear();
    for (const Vertex& vertex : outline.vertices)
        points_.push_back((Vec2{toMask * Vec4{vertex.position, 1}} + 1.f) * half);

    for (std::size_t i = 0; i + 2 < outline.indices.size(); i += 3) {
        Vec2 a = points_[outline.indices[i]], b = points_[outline.indices[i + 1]], c = points_[outline.indices[i + 2]];
        const float area = cross(b - a, c - a);
        if (!std::isfinite(area) || area == 0 || (area < 0) == mirrored) continue;
        if (area < 0) std::swap(b, c);

        // Cell centres sit at half steps; an edge function of each side is at least 0 inside.
        const Vec2 low = glm::max(glm::ceil(glm::min(a, glm::min(b, c)) - 0.5f), Vec2{0});
        const Vec2 high = glm::min(glm::floor(glm::max(a, glm::max(b, c)) - 0.5f), Vec2{float(side_ - 1)});
        if (low.x > high.x || low.y > high.y) continue;
        const std::array<std::pair<Vec2, Vec2>, 3> sides{{{a, b}, {b, c}, {c, a}}};
        for (int y = int(low.y); y <= int(high.y); ++y) {
            // Each side's edge function grows or shrinks along the row, which leaves one span inside all three.
            const Vec2 start{low.x + 0.5f, float(y) + 0.5f};
            float first = low.x, last = high.x;
            for (const auto& [from, to] : sides) {
                const float edge = cross(to - from, start - from), step = from.y - to.y;
                if (step > 0)
                    first = std::max(first, low.x + std::ceil(-edge / step));
                else if (step < 0)
                    last = std::min(last, low.x + std::floor(edge / -step));
                else if (edge < 0)
                    last = -1;
            }
            if (first <= last) std::fill_n(&filled(int(first), y), int(last - first) + 1, 1);
        }
    }
}

const std::vector<std::uint8_t>& ShadowMask::softened() {
    // Each cell takes four blocks of 2x2 cells, turned about it like a pinwheel: the blur of four bilinear reads at
    // (±1.5, ±0.5) and (∓0.5, ±1.5) cells, which leaves the cell itself out.
    for (int y = 0; y + 1 < stride_; ++y) {
        for (int x = 0; x + 1 < stride_; ++x) {
            const int at = y * stride_ + x;
            blocks_[at] = filled_[at] + filled_[at + 1] + filled_[at + stride_] + filled_[at + stride_ + 1];
        }
    }
    const auto block = [&](int x, int y) { return blocks_[cell(x, y)]; };
    for (int y = 0; y < side_; ++y) {
        for (int x = 0; x < side_; ++x) {
            const int count = block(x + 1, y) + block(x - 2, y - 1) + block(x - 1, y + 1) + block(x, y - 2);
            soft_[y * side_ + x] = std::uint8_t((count * 255 + 8) / 16);
        }
    }
    return soft_;
}

} // namespace ib
