/*
 * Fetches the users, sorts them by score and posts the first three as winners. A load number and a
 * timer on the owning component decide which answer counts and when it is sorted. rankOf and
 * publishWinners read positions straight from the lists, so they mean something only after the
 * sort.
 */
#include "accounts/ranking.h"

#include "platform/core/log.h"
#include "platform/core/random.h"

#include <numeric>

namespace ib {
namespace {

constexpr const char* kSortTimer = "ArrangeData";
constexpr float kSortSeconds = 4;
constexpr int kWinnerCount = 3;
constexpr int kKeyNumbers = 9999999;

std::string utcDate(DeviceTime time) {
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time));
    return fmt::format("{}/{}/{}", unsigned(date.day()), unsigned(date.month()), int(date.year()));
}

} // namespace

void Ranking::load(Component& owner, std::function<void()> sorted) {
    const auto arrange = [this, sorted = std::move(sorted)] {
        InsertionSortByShift();
        sorted();
    };
    // Each call takes a new load number, and an answer that carries an older one is dropped, so it
    // cannot add its users to the newer list.
    const auto arrived = [this, &owner, arrange, load = ++loads_](DatabaseHandler::Collection<User> answer) {
        if (load != loads_) return;
        users.reserve(answer.size());
        userIds.reserve(answer.size());
        for (auto& [uid, user] : answer) {
            userIds.push_back(uid);
            users.push_back(std::move(user));
        }
        // While the timer runs, sorting is left to it: an answer after one second is sorted at
        // four, one after six seconds at once.
        if (!owner.hasTimer(kSortTimer)) arrange();
    };
    users.clear();
    userIds.clear();
    DatabaseHandler::GetUsers(owner.whileAlive(arrived));
    // A timer and no routine: closing the page during the wait must not leave the list unsorted for good.
    owner.restartTimer(kSortTimer, kSortSeconds, arrange);
}

void Ranking::InsertionSortByShift() {
    // Positions are sorted instead of users, so that both lists can be put in the same order.
    // Scores 5, 9, 5 give the order 1, 0, 2.
    std::vector<std::size_t> order(users.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [this](std::size_t at) { return users[at].CandiScore; });
    std::vector<User> sortedUsers;
    std::vector<std::string> sortedIds;
    for (const std::size_t at : order) {
        sortedUsers.push_back(std::move(users[at]));
        // The check allows for users that were filled in without keys.
        if (at < userIds.size()) sortedIds.push_back(std::move(userIds[at]));
    }
    users = std::move(sortedUsers);
    userIds = std::move(sortedIds);
}

int Ranking::rankOf(std::string_view uid) const {
    const auto found = std::ranges::find(userIds, uid);
    return uid.empty() || found == userIds.end() ? 0 : int(found - userIds.begin()) + 1;
}

void Ranking::logUsers() const {
    for (const User& user : users) log::debug("{} {} {}", user.Name, user.EmailID, user.CandiScore);
}

bool Ranking::publishWinners(DeviceTime now) const {
    if (users.size() < kWinnerCount) return false;
    for (int position = 1; position <= kWinnerCount; ++position) {
        const User& user = users[position - 1];
        // The random number in the key keeps a repeated post for the same name and place from
        // landing on the same key, save by rare chance.
        DatabaseHandler::PostWinner(
            {user.Name, user.EmailID, position, utcDate(now), std::to_string(user.CandiScore), user.dpUrl},
            fmt::format("winner{}{}{}", position, user.Name, rng().integer(0, kKeyNumbers)));
    }
    return true;
}

} // namespace ib
