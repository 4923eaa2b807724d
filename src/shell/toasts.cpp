/*
 * Looks for the toast component while none is cached.
 */
#include "shell/toasts.h"

#include "platform/core/world.h"

namespace ib {

Toasts* Toasts::Instance() {
    if (!instance_) instance_ = world().find<Toasts>();
    return instance_;
}

} // namespace ib
