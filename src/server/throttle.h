// Throttle: allows each key a number of attempts within a period. Any thread may use it.
#pragma once

#include "server/clock.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace ib::server {

class Throttle {
public:
    Throttle(const Clock& clock, int most, std::chrono::seconds period) : clock_(clock), most_(most), period_(period) {}

    /// Counts an attempt, and throws a Refusal for one too many.
    void admit(const std::string& key);
    void forgive(const std::string& key);

private:
    struct Window {
        Time end;
        int attempts = 0;
    };

    const Clock& clock_;
    int most_;
    std::chrono::seconds period_;
    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
};

} // namespace ib::server
