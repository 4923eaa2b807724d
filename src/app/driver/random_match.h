// A match played by fingers that press at random: it finds stuck states that no scripted player reaches.
#pragma once

#include "app/driver/driver.h"

namespace ib {

struct RandomMatch {
    bool won = false;
    float seconds = 0; ///< Of game time, from the versus page to the result.
};

/// Plays match `number` of an endless series that goes through every robot on both sides and every arena. Needs a
/// game that is past its start-up and sits out ads. Throws DriverError when the match reaches no result, a round
/// stalls, or a robot leaves the fight line.
RandomMatch playRandomMatch(Driver& driver, int number);

} // namespace ib
