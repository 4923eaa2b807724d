// Base of the things that a running game has exactly one of: it makes the living one reachable from anywhere.
#pragma once

#include <cassert>

namespace ib {

template <class T>
class Service {
public:
    static bool exists() { return current_ != nullptr; }
    static T& current() {
        assert(current_ && "the service is used outside its lifetime");
        return static_cast<T&>(*current_);
    }

protected:
    ~Service() { current_ = nullptr; }

private:
    friend T;
    Service() {
        assert(!current_ && "one game runs in a process at a time");
        current_ = this;
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static inline Service* current_ = nullptr;
};

} // namespace ib
