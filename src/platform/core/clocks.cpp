/*
 * Advances game time by clamped and scaled frame lengths, and turns device moments into ISO 8601
 * text and back. The device clock reads the system's time unless it was given a start, from which
 * frame lengths and shifts then move it.
 */
#include "platform/core/clocks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace ib {

using namespace std::chrono;

namespace {

std::tm localParts(DeviceTime time) {
    const std::time_t since1970 = floor<seconds>(time).time_since_epoch().count();
    std::tm parts{};
    localtime_r(&since1970, &parts);
    return parts;
}

} // namespace

void FrameClock::advance(float frameSeconds) {
    // A frame of 2 s counts as a third of a second and a negative one as 0; with a timeScale of
    // 0.5 the 2 s frame adds a sixth of a second to game time.
    unscaledDelta_ = std::clamp(frameSeconds, 0.f, kLongestFrame);
    delta_ = unscaledDelta_ * timeScale;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    ++frame_;
}

DeviceTime DeviceClock::now() const {
    const DeviceTime base = start_ ? *start_ : floor<milliseconds>(system_clock::now());
    return base + milliseconds(std::llround(offsetSeconds_ * 1000));
}

void DeviceClock::advance(float frameSeconds) {
    if (start_) offsetSeconds_ += frameSeconds;
}

std::string formatDeviceTime(DeviceTime time) {
    const std::tm t = localParts(time);
    // The sign is written apart, so -12600 s becomes 210 minutes and prints as "-03:30".
    const long offsetMinutes = std::abs(t.tm_gmtoff) / 60;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec, t.tm_gmtoff < 0 ? '-' : '+', offsetMinutes / 60,
                       offsetMinutes % 60);
}

std::optional<DeviceTime> parseDeviceTime(std::string_view text) {
    const std::string terminated(text);
    std::tm parts{};
    const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    if (!rest) return std::nullopt;
    // strptime takes day 31 in any month, so a date like 2027-02-31 is refused here.
    if (!(year(parts.tm_year + 1900) / month(parts.tm_mon + 1) / day(parts.tm_mday)).ok()) return std::nullopt;
    if (*rest == '\0') {
        // Leaves it to mktime to find out whether summer time holds on that date.
        parts.tm_isdst = -1;
        return DeviceTime(seconds(std::mktime(&parts)));
    }
    std::tm zone{};
    rest = strptime(rest, "%z", &zone);
    if (!rest || *rest != '\0') return std::nullopt;
    // The parts are read as if they were UTC, then the offset comes off: 10:00+01:00 gives 09:00
    // UTC.
    return DeviceTime(seconds(timegm(&parts) - zone.tm_gmtoff));
}

local_seconds toLocal(DeviceTime time) {
    return local_seconds(floor<seconds>(time).time_since_epoch() + seconds(localParts(time).tm_gmtoff));
}

} // namespace ib
