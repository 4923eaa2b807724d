/*
 * Shuts down sockets that outstay their deadline. Callers set or renew a deadline with allow and
 * remove it with forget, while a background thread patrols the same table under the same mutex;
 * cut expects that mutex to be held already.
 */
#include "server/watchdog.h"

#include <sys/socket.h>

#include <algorithm>

namespace ib::server {
namespace {

using std::chrono::steady_clock;

constexpr std::chrono::milliseconds kPatrolPeriod{200};

} // namespace

Watchdog::Watchdog(std::size_t mostSockets)
    : mostSockets_(mostSockets), thread_([this](const std::stop_token& stop) { patrol(stop); }) {}

void Watchdog::allow(int socket, std::chrono::milliseconds time) {
    const std::lock_guard lock(mutex_);
    // Renewing a known socket displaces nobody; a new one in a full table costs the socket whose
    // deadline is nearest its connection.
    if (deadlines_.size() >= mostSockets_ && !deadlines_.contains(socket)) {
        cut(std::ranges::min_element(deadlines_, {}, &Deadlines::value_type::second));
    }
    deadlines_[socket] = steady_clock::now() + time;
}

void Watchdog::forget(int socket) {
    const std::lock_guard lock(mutex_);
    deadlines_.erase(socket);
}

/// Its owner sees the end of the stream, and closes it.
Watchdog::Deadlines::iterator Watchdog::cut(Deadlines::iterator entry) {
    // Shutting down leaves the descriptor open, so its number cannot be reused while the owner
    // still holds it.
    shutdown(entry->first, SHUT_RDWR);
    return deadlines_.erase(entry);
}

void Watchdog::patrol(const std::stop_token& stop) {
    std::condition_variable_any sleep;
    std::unique_lock lock(mutex_);
    // The wait releases the mutex while it sleeps. It returns false on a timeout, which starts a
    // round, and true as soon as a stop is requested.
    while (!sleep.wait_for(lock, stop, kPatrolPeriod, [&] { return stop.stop_requested(); })) {
        const auto now = steady_clock::now();
        for (auto entry = deadlines_.begin(); entry != deadlines_.end();) {
            entry = entry->second < now ? cut(entry) : std::next(entry);
        }
    }
}

} // namespace ib::server
