// A bug in one callback (a dead handle, an index out of range) ends that callback, not the player's game.
#pragma once

#include <exception>

namespace ib {

void reportFault(const std::exception& fault);
/// Faults of this run. Tests and the driver treat any as a failure.
int faultCount();

template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& fault) {
        reportFault(fault);
    }
}

} // namespace ib
