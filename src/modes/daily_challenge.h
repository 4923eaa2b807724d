// Dailychallengepage: one fight a day against a set opponent.
#pragma once

#include "platform/core/per_run.h"

namespace ib {

class Dailychallengepage {
public:
    /// The present fight is the daily challenge.
    static inline bool& Isdailychallenge = perRun(false);
    /// Its opponent's flag, 0 to 19.
    static inline int& Dailychallengefladindex = perRun(0);
};

} // namespace ib
