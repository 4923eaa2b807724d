#include "server/throttle.h"

#include "server/http.h"

namespace ib::server {

void Throttle::admit(const std::string& key) {
    const std::lock_guard lock(mutex_);
    const Time now = clock_.now();
    auto entry = windows_.find(key);
    if (entry != windows_.end() && entry->second.end <= now) {
        forget(entry);
        entry = windows_.end();
    }
    if (entry == windows_.end()) {
        // Room is made by dropping the oldest counts, expired or not: refusing newcomers instead would let made-up
        // keys shut everyone out for as long as they keep the table full.
        while (!byAge_.empty() && (windows_.size() >= mostKeys_ || windows_.at(byAge_.front()).end <= now)) {
            forget(windows_.find(byAge_.front()));
        }
        byAge_.push_back(key);
        entry = windows_.emplace(key, Window{now + period_, 0, std::prev(byAge_.end())}).first;
    }
    if (entry->second.attempts >= most_) throw Refusal(Status::TooManyRequests, "Too many attempts. Try again later.");
    ++entry->second.attempts;
}

void Throttle::forgive(const std::string& key) {
    const std::lock_guard lock(mutex_);
    if (const auto entry = windows_.find(key); entry != windows_.end()) forget(entry);
}

void Throttle::forgiveWhere(const std::function<bool(const std::string&)>& matches) {
    const std::lock_guard lock(mutex_);
    for (auto entry = windows_.begin(); entry != windows_.end();) {
        const auto next = std::next(entry);
        if (matches(entry->first)) forget(entry);
        entry = next;
    }
}

void Throttle::forget(std::unordered_map<std::string, Window>::iterator entry) {
    byAge_.erase(entry->second.place);
    windows_.erase(entry);
}

} // namespace ib::server
