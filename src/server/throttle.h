// Throttle: allows each key a number of attempts within a period. Any thread may use it.
#pragma once

#include "server/clock.h"

#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ib::server {

class Throttle {
public:
    /// At most `mostKeys` are counted at once: a newcomer to a full table takes the place of the oldest count.
    Throttle(const Clock& clock, int most, std::chrono::seconds period, std::size_t mostKeys = 50'000)
        : clock_(clock), most_(most), period_(period), mostKeys_(mostKeys) {}

    /// Counts an attempt, and throws a Refusal for one too many.
    void admit(const std::string& key);
    void forgive(const std::string& key);
    /// Forgives every key for which `matches` holds.
    void forgiveWhere(const std::function<bool(const std::string&)>& matches);

private:
    struct Window {
        Time end;
        int attempts = 0;
        std::list<std::string>::iterator place;
    };

    void forget(std::unordered_map<std::string, Window>::iterator entry);

    const Clock& clock_;
    int most_;
    std::chrono::seconds period_;
    std::size_t mostKeys_;
    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
    /// The keys by the start of their windows, the oldest first; as all windows are as long, also by their ends.
    std::list<std::string> byAge_;
};

} // namespace ib::server
