// Watchdog: ends connections that outstay a deadline. An idle time-out alone would let a client that sends a byte
// now and then hold its place for ever.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace ib::server {

class Watchdog {
public:
    /// Beyond `mostSockets` the one nearest its deadline goes, so that a newcomer always finds room.
    explicit Watchdog(std::size_t mostSockets);

    /// Replaces the socket's deadline.
    void allow(int socket, std::chrono::milliseconds time);
    /// Before the socket is closed.
    void forget(int socket);

private:
    using Deadlines = std::map<int, std::chrono::steady_clock::time_point>;

    void patrol(const std::stop_token& stop);
    Deadlines::iterator cut(Deadlines::iterator entry);

    std::size_t mostSockets_;
    std::mutex mutex_;
    Deadlines deadlines_;
    std::jthread thread_;
};

} // namespace ib::server
