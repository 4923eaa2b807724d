#include "server/throttle.h"

#include "server/http.h"

namespace ib::server {
namespace {

constexpr std::size_t kMostKeys = 50'000;

} // namespace

void Throttle::admit(const std::string& key) {
    const std::lock_guard lock(mutex_);
    const Time now = clock_.now();
    if (windows_.size() >= kMostKeys)
        std::erase_if(windows_, [&](const auto& entry) { return entry.second.end <= now; });
    // A full table refuses newcomers: dropping old keys would let a flood wipe the count of the key under attack.
    if (windows_.size() < kMostKeys || windows_.contains(key)) {
        Window& window = windows_[key];
        if (window.end <= now) window = {now + period_};
        if (window.attempts < most_) {
            ++window.attempts;
            return;
        }
    }
    throw Refusal(Status::TooManyRequests, "Too many attempts. Try again later.");
}

void Throttle::forgive(const std::string& key) {
    const std::lock_guard lock(mutex_);
    windows_.erase(key);
}

} // namespace ib::server
