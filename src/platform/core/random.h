// Seeded random numbers that are the same with every compiler and standard library.
#pragma once

#include "platform/core/service.h"

#include <cstdint>
#include <iterator>

namespace ib {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `first` up to but not including `end`; `first` when the range is empty.
    int integer(int first, int end);
    float decimal(float low = 0, float high = 1);
    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list.at(integer(0, int(std::size(list))));
    }

private:
    std::uint64_t next();
    std::uint64_t state_;
};

/// The stream that decides the game. Anything that only decorates keeps a Random of its own, so that drawing or not
/// drawing a frame never changes a run.
class GameRandom : public Random, public Service<GameRandom> {
public:
    using Random::Random;
};

inline Random& rng() {
    return GameRandom::current();
}

} // namespace ib
