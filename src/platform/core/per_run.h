// Statics that outlive scenes but not the run: every new engine in the process starts from their first values.
#pragma once

#include <functional>

namespace ib {

namespace detail {
void onNewRun(std::function<void()> reset);
}

/// static inline int& Currentround = perRun(0);
template <class T>
T& perRun(T first = {}) {
    // The reset function owns the value for the life of the process.
    T* value = new T(first);
    detail::onNewRun([value, first = std::move(first)] { *value = first; });
    return *value;
}

void resetPerRunStatics();

} // namespace ib
