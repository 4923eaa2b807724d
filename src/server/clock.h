// Clock: the server's time, which decides what has expired and which week it is.
#pragma once

#include <atomic>
#include <chrono>

namespace ib::server {

using Time = std::chrono::sys_seconds;

class Clock {
public:
    Time now() const { return systemTime() + offset_.load(); }
    /// It runs on from there.
    void set(Time time) { offset_ = time - systemTime(); }

private:
    static Time systemTime() { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

    std::atomic<std::chrono::seconds> offset_{};
};

} // namespace ib::server
