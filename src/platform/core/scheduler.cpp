/*
 * Holds timers and routines in lists and runs those that are due. Cancelling only nulls an entry's
 * owner, and the next run sweeps it out. List entries never move, so callbacks may add others
 * during a run.
 */
#include "platform/core/scheduler.h"

#include "platform/core/clocks.h"
#include "platform/core/fault.h"

#include <algorithm>

namespace ib {

void Scheduler::addTimer(Component& owner, std::string_view name, float first, float every,
                         std::function<void()> action) {
    // A negative delay counts as none, but the recorded frame still holds the timer back until a
    // later one.
    const double due = frameClock().time() + std::max(first, 0.f);
    timers_.push_back({owner, std::string(name), due, every, frameClock().frame(), std::move(action)});
}

void Scheduler::cancelTimers(const Component& owner, std::optional<std::string_view> name) {
    for (Timer& timer : timers_) {
        if (timer.owner == &owner && (!name || timer.name == *name)) timer.owner = nullptr;
    }
}

bool Scheduler::hasTimer(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(timers_,
                               [&](const Timer& timer) { return timer.owner == &owner && timer.name == name; });
}

void Scheduler::runTimers() {
    const double now = frameClock().time();
    std::vector<Timer*> due;
    for (Timer& timer : timers_) {
        if (timer.due <= now + FrameClock::kTolerance && timer.armedInFrame < frameClock().frame()) {
            due.push_back(&timer);
        }
    }
    // Stable, so timers due at the same time fire in the order they were added.
    std::ranges::stable_sort(due, {}, &Timer::due);

    for (Timer* timer : due) {
        // A callback earlier in this loop may have cancelled it or ended its owner.
        if (!timer->owner) continue;
        if (timer->every > 0) {
            // Missed turns do not pile up: due at 5, every 1, now 8.5 gives 8.5 rather than 6.
            timer->due = std::max(timer->due + timer->every, now);
        } else {
            // Ended before its action runs, so hasTimer no longer counts it there.
            timer->owner = nullptr;
        }
        guarded(timer->action);
    }
    timers_.remove_if([](const Timer& timer) { return !timer.owner; });
}

void Scheduler::startRoutine(Component& owner, Routine routine) {
    routines_.push_back({owner, std::move(routine)});
    // Runs up to the first wait at once. It is listed beforehand, so stopRoutines finds it even
    // from inside.
    guarded([&started = routines_.back().routine] { started.resume(); });
}

void Scheduler::stopRoutines(const Component& owner) {
    for (Running& running : routines_) {
        if (running.owner == &owner) running.owner = nullptr;
    }
}

void Scheduler::runRoutines() {
    for (Running& running : routines_) {
        Routine& routine = running.routine;
        if (running.owner && !routine.isDone() && routine.isDue()) guarded([&] { routine.resume(); });
    }
    routines_.remove_if([](const Running& running) { return !running.owner || running.routine.isDone(); });
}

} // namespace ib
