// The two clocks: the frame clock that game time runs on, and the device's calendar clock.
#pragma once

#include "platform/core/service.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ib {

class FrameClock : public Service<FrameClock> {
public:
    static constexpr float kLongestFrame = 1.f / 3;
    /// Slack for comparing times that were summed from single-precision frame lengths.
    static constexpr double kTolerance = 1e-4;

    /// 0 pauses the game. Takes effect with the next frame.
    float timeScale = 1;

    void advance(float seconds);

    float delta() const { return delta_; }
    double time() const { return time_; }
    float unscaledDelta() const { return unscaledDelta_; }
    double unscaledTime() const { return unscaledTime_; }
    std::int64_t frame() const { return frame_; }

private:
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    std::int64_t frame_ = 0;
};

inline FrameClock& frameClock() {
    return FrameClock::current();
}

using DeviceTime = std::chrono::sys_time<std::chrono::milliseconds>;

class DeviceClock : public Service<DeviceClock> {
public:
    /// Without a start it is the system's clock; with one it advances with the frames.
    explicit DeviceClock(std::optional<DeviceTime> start) : start_(start) {}

    DeviceTime now() const;
    void advance(float frameSeconds);
    /// What a player does in the device's settings.
    void shift(double seconds) { offsetSeconds_ += seconds; }

private:
    std::optional<DeviceTime> start_;
    double offsetSeconds_ = 0;
};

inline DeviceClock& deviceClock() {
    return DeviceClock::current();
}

/// ISO 8601 local time with its offset: "2027-01-04T10:00:00+01:00".
std::string formatDeviceTime(DeviceTime time);
/// Reads that form; without an offset (or "Z") the time is local.
std::optional<DeviceTime> parseDeviceTime(std::string_view text);
/// The same moment on the device's wall clock, for calendar arithmetic.
std::chrono::local_seconds toLocal(DeviceTime time);

} // namespace ib
