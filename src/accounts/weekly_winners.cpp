/*
 * Takes the date from the server's answer, works out the time left in the week and then counts
 * down locally once a minute. The figures live in DatabaseHandler, so a later showing can go on
 * from them without a new request. On a Sunday the ranking is also loaded and its winners posted.
 */
#include "accounts/weekly_winners.h"

#include "accounts/own_record.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/net/server_link.h"
#include "platform/net/web.h"
#include "platform/net/wire/api.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"

namespace ib {
namespace {

constexpr const char* kTickTimer = "offlineTimer";
constexpr float kTickSeconds = 60;
constexpr float kPublishSeconds = 2;
constexpr std::array<const char*, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};

} // namespace

void DailyReward::shown() {
    // startWeek stores at least 1 hour, so 0 means that no time has been fetched yet or that the
    // countdown has reached its last hour; either way the server is asked.
    if (DatabaseHandler::Internethours == 0) return GetNetTime();
    countDownAfter(0);
}

void DailyReward::hidden() {
    cancelTimer(kTickTimer);
}

void DailyReward::GetNetTime() {
    web().get(serverUrl(wire::kPing), whileAlive([this](const WebResponse& answer) {
                  // An answer without a date starts nothing, and the text stays as it was.
                  if (const auto now = answer.date()) startWeek(*now);
              }));
}

void DailyReward::startWeek(DeviceTime now) {
    using namespace std::chrono;
    const local_seconds local = toLocal(now);
    const local_days midnight = floor<days>(local);
    const weekday today(midnight);
    log::debug("Today is:{}", kDayNames.at(today.c_encoding()));

    // Subtracting weekdays wraps round the week and gives 0 to 6: Wednesday gives 4, Saturday 1.
    // Sunday's 0 is replaced.
    const auto daysToGo = today == Sunday ? 6 : (Sunday - today).count();
    DatabaseHandler::daysLeft = daysToGo == 1 ? "1 Day " : fmt::format("{} Days ", daysToGo);
    if (today == Sunday) {
        log::debug("--Result Day-- ");
        LeaderBoardSetup(now);
    } else {
        log::debug("{} Days to GO", daysToGo);
    }

    const hh_mm_ss clock(local - midnight);
    DatabaseHandler::Internethours = 24 - int(clock.hours().count());
    DatabaseHandler::InternetMinutes = 60 - int(clock.minutes().count());
    showTimeLeft();
    countDownAfter(kTickSeconds);
}

void DailyReward::countDownAfter(float seconds) {
    // Cancelled first, so that showing the page again cannot leave two ticks running.
    cancelTimer(kTickTimer);
    repeatTimer(kTickTimer, seconds, kTickSeconds, &DailyReward::offlineTimer);
}

void DailyReward::offlineTimer() {
    int& hours = DatabaseHandler::Internethours;
    int& minutes = DatabaseHandler::InternetMinutes;
    // Borrows from the hours: 5 hours 0 minutes becomes 4 hours 59 minutes.
    if (minutes <= 0) {
        minutes = 59;
        hours = hours <= 0 ? 23 : hours - 1;
    } else {
        --minutes;
    }
    showTimeLeft();
}

void DailyReward::showTimeLeft() {
    // daysLeft ends in a space, which is trimmed for the translation lookup and then added back.
    TimeLeft->text = localised(trim(DatabaseHandler::daysLeft)) + " " +
                     localised("{} Hours {} Minutes", DatabaseHandler::Internethours, DatabaseHandler::InternetMinutes);
}

void DailyReward::LeaderBoardSetup(DeviceTime now) {
    ranking_.load(*this, [this, now] {
        ranking_.logUsers();
        // The ranking may report twice if its answer is late; a second report within the two
        // seconds restarts the wait. The server's time is passed along to date the winners.
        restartTimer("getTheWinners", kPublishSeconds, [this, now] { getTheWinners(now); });
    });
}

void DailyReward::getTheWinners(DeviceTime now) {
    if (ranking_.publishWinners(now)) postOwnRecord();
}

} // namespace ib
