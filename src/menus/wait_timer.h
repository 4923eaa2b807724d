// Skiptimer: the wait between buying a robot and fighting with it. It runs on the device clock, and is looked at
// while its object is shown.
#pragma once

#include "platform/core/object.h"
#include "platform/core/per_run.h"

namespace ib {

class Countdown;
class Text;

class Skiptimer : public Component {
public:
    /// The slot that was timed last.
    static inline int& Indexvalue = perRun(0);

    // Set by the garage before it shows the timer.
    int Assignvalue = 0;
    int TimerinMins = 5;
    Ref<Text> Timertext;

    /// Ends the wait.
    void CheckUnlockNow();

private:
    void shown() override;
    void hidden() override { cancelTimers(); }

    Countdown countdown() const;
    void Testprint();
    void ShowTimer();
    void Checktimerfinish();
};

} // namespace ib
