/*
 * Counts down a bought robot's wait and unlocks the robot when it is over. Each slot has its own
 * stored start, so closing the timer or the game does not restart the wait; opening it resumes
 * from the stored time. A repeating tick refreshes the text and checks for the end.
 */
#include "menus/wait_timer.h"

#include "menus/garage.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/countdown.h"

namespace ib {
namespace {

std::string keyOfSlot(std::string_view name) {
    return fmt::format("{}{}", name, Skiptimer::Indexvalue);
}

std::string startKey() {
    return keyOfSlot("KeyvalueEnergy");
}

} // namespace

Countdown Skiptimer::countdown() const {
    return {startKey(), std::chrono::minutes(TimerinMins)};
}

void Skiptimer::shown() {
    // Must come first: the keys below are built from Indexvalue, so slot 3 uses "IsTimerStarted3"
    // and "KeyvalueEnergy3".
    Indexvalue = Assignvalue;
    const std::string startedKey = keyOfSlot("IsTimerStarted");
    const bool started = prefs().getFlag(startedKey);
    // A wait whose start was lost would never end: it starts again.
    if (started && !prefs().has(startKey())) log::warn("Not saved time..");
    if (!started || !prefs().has(startKey())) {
        prefs().setFlag(startedKey, true);
        countdown().start();
    }
    Timertext->text = minutesAndSeconds(countdown().left());
    Testprint();
}

void Skiptimer::Testprint() {
    repeatTimer("ShowTimer", 0, 1, &Skiptimer::ShowTimer);
}

void Skiptimer::ShowTimer() {
    Timertext->text = minutesAndSeconds(countdown().left());
    Checktimerfinish();
}

// With TimerinMins below 1 the clock never ends the wait.
void Skiptimer::Checktimerfinish() {
    if (TimerinMins >= 1 && countdown().isOver()) CheckUnlockNow();
}

void Skiptimer::CheckUnlockNow() {
    // Already ended, so a second call changes nothing.
    if (UpgradePage::GetCharacterWaitstatusNow(Indexvalue)) return;
    UpgradePage::SetCharacterWaitStatus(Indexvalue);
    UpgradePage::mee->Checkcharacterstatus(Indexvalue);
    object().hide();
}

} // namespace ib
