/*
 * Keeps only a start time, as text in the preferences, and works out elapsed and remaining time
 * afresh at each read. left and isOver both rest on elapsed, which can itself write a new start
 * although it is const. The two formatters turn a remaining span into label text.
 */
#include "shell/countdown.h"

#include "platform/core/log.h"
#include "platform/storage/preferences.h"

#include <algorithm>

namespace ib {

namespace {

// 298.2 s becomes 299, shown as 04:59; a negative span becomes 0.
long long wholeSeconds(Countdown::Span left) {
    return std::max<long long>(std::chrono::ceil<std::chrono::seconds>(left).count(), 0);
}

} // namespace

void Countdown::start() const {
    prefs().setText(key_, formatDeviceTime(deviceClock().now()));
}

Countdown::Span Countdown::elapsed() const {
    if (!prefs().has(key_)) {
        log::debug("Not saved time..");
        return {};
    }
    const auto began = parseDeviceTime(prefs().getText(key_));
    if (!began) {
        log::warn("The time stored under {} cannot be read; its period starts again", key_);
        start();
        return {};
    }
    const Span span = deviceClock().now() - *began;
    // A negative span means the clock stands before the stored start. Under Wait that start is
    // kept, so reads give zero until the clock passes it.
    if (span >= Span::zero()) return span;
    if (whenSetBack_ == ClockSetBack::Restart) start();
    return {};
}

Countdown::Span Countdown::left() const {
    // Elapsed time has no upper limit, so 7 minutes into a 5 minute period this gives zero, not
    // minus 2.
    return std::max(length_ - elapsed(), Span::zero());
}

std::string minutesAndSeconds(Countdown::Span left) {
    const long long seconds = wholeSeconds(left);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string hoursMinutesAndSeconds(Countdown::Span left) {
    const long long seconds = wholeSeconds(left);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace ib
