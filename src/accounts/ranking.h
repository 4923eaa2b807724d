// Ranking: all users by score, as the leaderboard and the weekly winners fetch, sort and crown them.
#pragma once

#include "accounts/database.h"
#include "platform/core/clocks.h"
#include "platform/core/component.h"

namespace ib {

/// A member of the component that it is given.
class Ranking {
public:
    /// In the order of the answer, and by rank once sorted.
    std::vector<User> users;
    /// The key of each user, in the same order.
    std::vector<std::string> userIds;

    /// Empties the list and fetches it. Four seconds later what has arrived is sorted and `sorted` runs; that happens
    /// once more for an answer that comes later still. A new call takes the place of the last.
    void load(Component& owner, std::function<void()> sorted);
    /// Highest first; equal scores keep their order.
    void InsertionSortByShift();
    /// From 1; 0 when no user has that key.
    int rankOf(std::string_view uid) const;
    void logUsers() const;
    /// Posts the first three as the winners of that day. False, and nothing is posted, with fewer than three users.
    bool publishWinners(DeviceTime now) const;

private:
    int loads_ = 0;
};

} // namespace ib
