// Clock: the server's time, which decides what has expired and which week it is.
#pragma once

#include <atomic>
#include <chrono>

namespace ib::server {

using Time = std::chrono::sys_seconds;

class Clock {
public:
    Time now() const { return frozen_ ? Time{offset_.load()} : systemTime() + offset_.load(); }
    /// It runs on from there, unless it is frozen.
    void set(Time time) { offset_ = frozen_ ? time.time_since_epoch() : time - systemTime(); }
    /// It stands still where it is, and only `set` moves it: for tests that count its seconds. Before it serves.
    void freeze() {
        offset_ = now().time_since_epoch();
        frozen_ = true;
    }

private:
    static Time systemTime() { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

    std::atomic<std::chrono::seconds> offset_{};
    std::atomic<bool> frozen_ = false;
};

} // namespace ib::server
