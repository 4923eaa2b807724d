/*
 * Samples a Catmull-Rom curve through the points and notes the length walked up to each sample.
 * Looking up by length instead of by curve parameter is what makes the speed even.
 */
#include "platform/motion/path.h"

#include <algorithm>

namespace ib {
namespace {

constexpr int kSamplesPerSpan = 24;

Vec3 catmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 square = 2.f * before - 5.f * from + 4.f * to - after;
    const Vec3 cube = 3.f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

} // namespace

Path::Path(const std::vector<Vec3>& points) : samples_{points.at(0)}, distances_{0} {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i];
        const Vec3 to = points[i + 1];
        // A missing neighbour is the other point mirrored: for a span from 0 to 1 it is -1 before
        // and 2 after.
        const Vec3 before = i > 0 ? points[i - 1] : 2.f * from - to;
        const Vec3 after = i + 2 < points.size() ? points[i + 2] : 2.f * to - from;
        // Starts at 1 because the span's first point is already the last sample.
        for (int sample = 1; sample <= kSamplesPerSpan; ++sample) {
            const Vec3 point = catmullRom(before, from, to, after, float(sample) / kSamplesPerSpan);
            distances_.push_back(distances_.back() + glm::distance(samples_.back(), point));
            samples_.push_back(point);
        }
    }
}

Vec3 Path::at(float fraction) const {
    const float distance = std::max(fraction, 0.f) * distances_.back();
    // The first sample strictly further on, so the division below never meets a piece of length 0,
    // even with repeated points.
    const auto next = std::size_t(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    // Reached from a fraction of 1 upwards, and by a path of a single point.
    if (next == samples_.size()) return samples_.back();
    const float t = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return glm::mix(samples_[next - 1], samples_[next], t);
}

} // namespace ib
