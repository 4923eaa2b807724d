// A component on an object of its own, wired before it is created.
#pragma once

#include "support/engine_test.h"

namespace ib::test {

template <class T>
T& wired(const std::function<void(T&)>& wire = {}) {
    T* component = nullptr;
    world().build([&] {
        component = &world().add("Wired").add<T>();
        if (wire) wire(*component);
    });
    return *component;
}

} // namespace ib::test
