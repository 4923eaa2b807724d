/*
 * Drives a component's life cycle from two inputs, whether its object is active and whether it is
 * enabled, and hands timers and routines to the scheduler. The callbacks run guarded, so a fault
 * in one doesn't stop the caller.
 */
#include "platform/core/component.h"

#include "platform/core/fault.h"
#include "platform/core/object.h"
#include "platform/core/scheduler.h"
#include "platform/core/world.h"

namespace ib {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_) syncLife();
}

void Component::syncLife() {
    if (underConstruction_) return;
    if (object_->isActive() && !created_) {
        // Set before the callback, which may show or hide the object and so come back into
        // syncLife.
        created_ = true;
        guarded([this] { created(); });
    }
    if (!object_->isActive()) stopRoutines();

    // Read afresh, because `created` may have hidden the object or disabled the component.
    const bool live = object_->isActive() && enabled_;
    if (live == live_) return;
    live_ = live;
    if (live) World::current().enlist(*this);
    guarded([&] { live ? shown() : hidden(); });
}

void Component::addTimer(std::string_view name, float first, float every, std::function<void()> action) {
    Scheduler::current().addTimer(*this, name, first, every, std::move(action));
}

void Component::cancelTimer(std::string_view name) {
    Scheduler::current().cancelTimers(*this, name);
}

void Component::cancelTimers() {
    Scheduler::current().cancelTimers(*this, std::nullopt);
}

bool Component::hasTimer(std::string_view name) const {
    return Scheduler::current().hasTimer(*this, name);
}

void Component::startRoutine(Routine routine) {
    if (!object_->isActive()) return;
    hasRoutines_ = true;
    Scheduler::current().startRoutine(*this, std::move(routine));
}

void Component::stopRoutines() {
    // The flag spares the scheduler a call for components without routines.
    if (std::exchange(hasRoutines_, false)) Scheduler::current().stopRoutines(*this);
}

} // namespace ib
