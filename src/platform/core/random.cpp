/*
 * Steps a 64-bit state and maps each mixed draw onto a range of integers or decimals.
 */
#include "platform/core/random.h"

namespace ib {

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

int Random::integer(int first, int end) {
    if (end <= first) return first;
    // Widened before subtracting, as -2000000000 to 2000000000 spans more than an int holds.
    const auto count = std::uint64_t(std::int64_t(end) - first);
    return int(first + std::int64_t(next() % count));
}

float Random::decimal(float low, float high) {
    constexpr float kLargest24Bits = (1 << 24) - 1;
    return low + (high - low) * (float(next() >> 40) / kLargest24Bits);
}

} // namespace ib
