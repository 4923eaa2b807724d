/*
 * Bends progress between 0 and 1 along a named curve. The place of a curve in Ease encodes its
 * family and direction, three to a family, and both ease and easeFromName rely on it, so the enum,
 * kFamilies and kDirections have to keep the same order.
 */
#include "platform/motion/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace ib {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float bounceIn(float t) {
    // Four parabolic hops, seen backwards; u counts in units of the first fall.
    const float u = (1 - t) * 2.75f;
    // The highest hop wins. Neighbours meet at 0, as the first two do at u = 1, and the last is
    // back at 0 for u = 2.75, where t is 0.
    const auto hop = [u](float centre, float height) { return height - (u - centre) * (u - centre); };
    return std::max({hop(0, 1), hop(1.5f, 0.25f), hop(2.25f, 0.0625f), hop(2.625f, 0.015625f)});
}

/// A family is given by its "in" curve; "out" and "in-out" are its mirror images. In the order of Ease.
struct Family {
    std::string_view name;
    float (*in)(float);
};
constexpr std::array<Family, 7> kFamilies{{
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Expo", [](float t) { return (std::exp2(10 * t) - 1) / 1023; }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Bounce", bounceIn},
    {"Elastic", [](float t) { return (std::exp2(10 * t) - 1) / 1023 * std::cos((1 - t) * 2 * kPi / 0.3f); }},
}};
constexpr std::array<std::string_view, 3> kDirections{"In", "Out", "InOut"};
constexpr int kFirstOfFamilies = int(Ease::InQuad);

} // namespace

float ease(Ease curve, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (curve == Ease::Linear) return t;
    // Passes 1 when the cosine turns negative at t = 0.2; the factor 1 - t makes it settle at
    // exactly 1.
    if (curve == Ease::Spring) return 1 - std::exp(-5 * t) * (1 - t) * std::cos(2.5f * kPi * t);

    // OutCubic has index 4: 4 / 3 picks family 1, Cubic, and 4 % 3 picks direction 1, Out.
    const int index = int(curve) - kFirstOfFamilies;
    const auto in = kFamilies.at(index / 3).in;
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    // Both halves give 0.5 at t = 0.5, so they join without a jump.
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> easeFromName(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    if (name == "Spring") return Ease::Spring;
    for (int index = 0; index < int(3 * kFamilies.size()); ++index) {
        if (name == std::string(kDirections[index % 3]).append(kFamilies[index / 3].name)) {
            return Ease(kFirstOfFamilies + index);
        }
    }
    return std::nullopt;
}

} // namespace ib
