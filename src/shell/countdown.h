// Countdown: a period of device-clock time whose start is stored, so that it runs on while the game is closed.
#pragma once

#include "platform/core/clocks.h"

#include <chrono>
#include <string>

namespace ib {

/// Holds no state of its own: make one where it is needed.
///
///     Countdown wait("KeyvalueEnergy", std::chrono::minutes(5));
///     label.setText(minutesAndSeconds(wait.left()));
class Countdown {
public:
    using Span = std::chrono::milliseconds;

    /// What reading does while the device clock stands before the stored start.
    enum class ClockSetBack {
        Wait,   ///< No time has passed until the clock reaches the start again.
        Restart ///< The period starts again now.
    };

    Countdown(std::string startKey, Span length, ClockSetBack whenSetBack = ClockSetBack::Wait)
        : key_(std::move(startKey)), length_(length), whenSetBack_(whenSetBack) {}

    /// Stores the present moment as the start.
    void start() const;
    /// Never negative; zero while no start is stored. A stored start that is no time restarts the period.
    Span elapsed() const;
    /// From the whole length down to zero.
    Span left() const;
    bool isOver() const { return elapsed() >= length_; }

private:
    std::string key_;
    Span length_;
    ClockSetBack whenSetBack_;
};

// Both round up to the second, so a label reaches zero only when the time is up.

/// "04:59"; the minutes go past 59.
std::string minutesAndSeconds(Countdown::Span left);
/// "23:59:59"
std::string hoursMinutesAndSeconds(Countdown::Span left);

} // namespace ib
