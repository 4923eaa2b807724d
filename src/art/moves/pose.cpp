/*
 * Samples clips at a given time and joins them. poseAt and travelAt both take their pair of keys
 * from spanAt, so pose and root motion follow the same easing.
 */
#include "art/moves/pose.h"

#include <algorithm>

namespace ib::art {
namespace {

struct Span {
    const Key& from;
    const Key& to;
    float share;
};

Span spanAt(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return {*next, *next, 0};
    const Key& last = *(next - 1);
    if (next == keys.end()) return {last, last, 0};
    return {last, *next, ease(next->ease, (time - last.time) / (next->time - last.time))};
}

} // namespace

Pose shifted(Pose base, const Pose& from, const Pose& to, float share) {
    Vec4 turn = to.turn - from.turn;
    // From 350 to 10 degrees the difference of -340 becomes 20. w is no angle and stays unwrapped.
    for (int axis = 0; axis < 3; ++axis) turn[axis] = std::remainder(turn[axis], 360.f);
    base.turn += turn * share;
    for (Vec4 Pose::*channel : {&Pose::body, &Pose::hips, &Pose::chest, &Pose::head, &Pose::aim}) {
        base.*channel += (to.*channel - from.*channel) * share;
    }
    for (int limb = 0; limb < kLimbCount; ++limb) base.limbs[limb] += (to.limbs[limb] - from.limbs[limb]) * share;
    base.mark += (to.mark - from.mark) * share;
    return base;
}

Pose Clip::poseAt(float time) const {
    const Span span = spanAt(keys, time);
    return blend(span.from.pose, span.to.pose, span.share);
}

float Clip::travelAt(float time) const {
    const Span span = spanAt(keys, time);
    return glm::mix(span.from.travel, span.to.travel, span.share);
}

void Clip::add(float time, const Pose& pose, Ease ease) {
    keys.push_back({time, pose, ease, keys.empty() ? 0 : keys.back().travel});
}

void Clip::append(const Clip& next, float start, float stretch, float carry) {
    // Taken before the loop, since each added key changes keys.back(). This clip must already have
    // a key.
    const float travelled = keys.back().travel;
    for (const Key& key : next.keys) {
        // A first key at 0 is only where `next` starts from when it plays alone.
        if (key.time > 0)
            keys.push_back({start + key.time * stretch, key.pose, key.ease, travelled + key.travel * carry});
    }
    for (const ClipEvent& event : next.events)
        events.push_back({start + event.time * stretch, event.name, event.number});
}

} // namespace ib::art
