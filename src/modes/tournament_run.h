// Checktournament: the bracket of a tournament run.
#pragma once

#include "platform/core/per_run.h"

#include <array>

namespace ib {

class Checktournament {
public:
    /// The flags of the run's opponents, by match number - 1.
    static inline auto& AIplayerflagindexes = perRun<std::array<int, 4>>();
};

} // namespace ib
