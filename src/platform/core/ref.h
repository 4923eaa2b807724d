// Ref<T>: a handle to an object or component that turns null when its target dies.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace ib {

/// Base of whatever a Ref can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() = default;
    void releaseRefs() { life_.reset(); }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

namespace detail {
[[noreturn]] void throwNullRef(const char* where);
}

/// Converts to and from T*, so `if (ref)` asks whether the target exists. Using a null one is a fault (fault.h).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = static_cast<const Tracked*>(target)->life_;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    operator T*() const { return get(); }
    T* operator->() const {
        if (life_.expired()) detail::throwNullRef(__PRETTY_FUNCTION__);
        return target_;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace ib
