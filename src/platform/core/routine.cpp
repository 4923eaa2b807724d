#include "platform/core/routine.h"

#include "platform/core/clocks.h"

namespace ib {
namespace {

double now(bool unscaled) {
    return unscaled ? frameClock().unscaledTime() : frameClock().time();
}

} // namespace

bool Routine::isDue() const {
    const promise_type& wait = handle_.promise();
    return frameClock().frame() > wait.waitingSinceFrame &&
           now(wait.unscaled) + FrameClock::kTolerance >= wait.wakeTime;
}

void Wait::await_suspend(Routine::Handle routine) const {
    routine.promise() = {now(unscaled) + seconds, unscaled, frameClock().frame()};
}

} // namespace ib
