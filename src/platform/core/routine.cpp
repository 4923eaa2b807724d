/*
 * Notes when a coroutine's wait began and when it ends, then tells whether it is over.
 */
#include "platform/core/routine.h"

#include "platform/core/clocks.h"

namespace ib {

bool Routine::isDue() const {
    const promise_type& wait = handle_.promise();
    return frameClock().frame() > wait.waitingSinceFrame &&
           frameClock().time() + FrameClock::kTolerance >= wait.wakeTime;
}

void Wait::await_suspend(Routine::Handle routine) const {
    // Each wait replaces both conditions that isDue tests.
    routine.promise() = {frameClock().time() + seconds, frameClock().frame()};
}

} // namespace ib
