#include "accounts/ranking.h"

#include "platform/core/log.h"
#include "platform/core/random.h"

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
    const auto arrange = [this, sorted] {
        InsertionSortByShift();
        sorted();
    };
    const auto arrived = [this, &owner, arrange, load = ++loads_](DatabaseHandler::Collection<User> answer) {
        if (load != loads_) return;
        users.reserve(answer.size());
        for (auto& [uid, user] : answer) users.push_back(std::move(user));
        if (!owner.hasTimer(kSortTimer)) arrange();
    };
    users.clear();
    DatabaseHandler::GetUsers(owner.whileAlive(arrived));
    // A timer and no routine: closing the page during the wait must not leave the list unsorted for good.
    owner.restartTimer(kSortTimer, kSortSeconds, arrange);
}

void Ranking::InsertionSortByShift() {
    std::ranges::stable_sort(users, std::greater{}, &User::CandiScore);
}

int Ranking::rankOf(std::string_view email) const {
    const auto found = std::ranges::find(users, email, &User::EmailID);
    return email.empty() || found == users.end() ? 0 : int(found - users.begin()) + 1;
}

void Ranking::logUsers() const {
    for (const User& user : users) log::debug("{} {} {}", user.Name, user.EmailID, user.CandiScore);
}

bool Ranking::publishWinners(DeviceTime now) const {
    if (users.size() < kWinnerCount) return false;
    for (int position = 1; position <= kWinnerCount; ++position) {
        const User& user = users[position - 1];
        DatabaseHandler::PostWinner(
            {user.Name, user.EmailID, position, utcDate(now), std::to_string(user.CandiScore), user.dpUrl},
            fmt::format("winner{}{}{}", position, user.Name, rng().integer(0, kKeyNumbers)));
    }
    return true;
}

} // namespace ib
