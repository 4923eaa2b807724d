/*
 * Offers one special fight a day and, once it is spent, a countdown to the next. Opening the page
 * shows either the fight's details or the remaining time, depending on the stored played flag.
 * Gotoinagme loads an arena and marks the coming fight as the daily one; the fight then spends the
 * try and collects the prize through the two free functions at the end. Two separate day-long
 * countdowns can free the try: this page's own and DailyBonusTimer's.
 */
#include "modes/daily_challenge.h"

#include "match/fight_modes.h"
#include "match/versus_page.h"
#include "menus/level_select.h"
#include "menus/main_menu.h"
#include "menus/robot_display.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/analytics.h"
#include "platform/graphics/camera.h"
#include "platform/ui/text.h"
#include "shell/countdown.h"
#include "shell/menu_audio.h"
#include "shell/robot_slot.h"
#include "shell/scene_loader.h"
#include "shell/stored_values.h"
#include "shell/wallet.h"

namespace ib {
namespace {

constexpr int kOpponentFlags = 20;
constexpr std::chrono::days kDay{1};

Countdown pageWait() {
    return {Dailychallengepage::keyy, kDay, Countdown::ClockSetBack::Restart};
}

// Holds only for the exact text "false".
bool isFree() {
    return prefs().getText(storeManager::Dailychallengplayed) == "false";
}

} // namespace

void Dailychallengepage::StartTimer() {
    pageWait().start();
}

void Dailychallengepage::created() {
    Obj = this;
    const char* levelKey = storeManager::Dailychallengelevelnumber;
    // No upper limit: numbers past the last level are kept, and Assigndetails answers them with
    // random opponents.
    prefs().setInt(levelKey, storedInRange(levelKey, 1, std::numeric_limits<int>::max(), Levelnumber));
    storeIfAbsent(Dailychallenge, "false");
    // A visit to the garage from the versus page leads back to the same fight.
    if (!Versuspage::Showupgradenow) Isdailychallenge = false;
    _Dailychallengeset->hide();
}

void Dailychallengepage::shown() {
    // The Dailychallenge flag records that this page's wait has begun. Without it, each visit
    // after a spent try would start the day over.
    if (!prefs().getFlag(Dailychallenge) && !isFree()) {
        prefs().setFlag(Dailychallenge, true);
        StartTimer();
    }
    CheckChallengeDetails();
    hideAll({Trophiesobj, Goldcountobj});
    UpdatePageStatus();
}

void Dailychallengepage::hidden() {
    cancelTimers();
    Showcam(false);
}

void Dailychallengepage::Showcam(bool status) {
    if (_cam) _cam->object().setShown(status);
}

void Dailychallengepage::CheckChallengeDetails() {
    const bool free = isFree();
    Showcam(true);
    showAll({Fightbtn, _Rewardtext->object()}, free);
    showAll({_Timerobj, _visittext, _challengecompletetext}, !free);
    _defeattext->hide();
    if (free) {
        // Gotoinagme looks for this timer by name, so the two names must agree.
        restartTimer("Assigndetails", 0.1f, &Dailychallengepage::Assigndetails);
    } else {
        Testprint();
        Isdailychallenge = false;
    }
    playPopupSound();
}

void Dailychallengepage::Assigndetails() {
    const int level = prefs().getInt(storeManager::Dailychallengelevelnumber);
    log::debug("Level by user {}", level);
    Selectlevel::Selectedlevelbyuser = std::min(level, kLastLevel);
    // Rolled once and kept while Israndomize is set, so reopening the page shows the same
    // opponent; Spendtry clears it. The level itself is capped at the last one.
    if (level > kLastLevel && !std::exchange(Israndomize, true)) {
        RandomAIindex = rng().integer(0, kRobotCount);
        RandomAImode = rng().integer(0, kModeCount);
    }
    Selectlevel::Getdatavalues();
    // After Getdatavalues, so that the rolled robot and mode replace those of the capped level.
    if (Israndomize) {
        Selectlevel::AIindex = RandomAIindex;
        Selectlevel::AImodevalue = RandomAImode;
    }

    const int slot = slotOf(Selectlevel::AIindex, Selectlevel::AImodevalue);
    log::debug("index {} reward {} index {}", Selectlevel::AIindex, Selectlevel::Rewardvalue, slot);
    _Rewardtext->text = std::to_string(Selectlevel::Rewardvalue);
    _dailychallengechars->Dailychallengechar(slot);
    // _Allplayernames needs a name for every slot that can come up; at throws otherwise.
    Aiplyaername->text = Selectlevel::AIplayername = _Allplayernames.at(slot);
    Dailychallengefladindex = rng().integer(0, kOpponentFlags);
    _defeattext->show();
}

void Dailychallengepage::Testprint() {
    Timertext->text = hoursMinutesAndSeconds(pageWait().left());
    repeatTimer("ShowTimer", 0, 1, &Dailychallengepage::ShowTimer);
}

void Dailychallengepage::ShowTimer() {
    Timertext->text = hoursMinutesAndSeconds(pageWait().left());
    Checktimerfinish();
}

// Both flags are cleared before the page is redrawn, because CheckChallengeDetails reads the
// played flag to choose between fight and countdown.
void Dailychallengepage::Checktimerfinish() {
    if (!pageWait().isOver()) return;
    log::debug("Exists...");
    prefs().setFlag(storeManager::Dailychallengplayed, false);
    prefs().setFlag(Dailychallenge, false);
    cancelTimer("ShowTimer");
    CheckChallengeDetails();
}

void Dailychallengepage::Gotoinagme() {
    // So quick a press would otherwise spend the day on whichever fight was selected last.
    if (hasTimer("Assigndetails")) Assigndetails();
    _Dailychallengeset->hide();
    _loadingset->show();
    if (AsyncLoading::mee) loadScene(Scenenames::arena(rng().integer(1, kArenaCount + 1)));
    Isdailychallenge = true;
    // Resets both marks for the new fight, so its try can be spent and an unclaimed prize does not
    // carry over.
    Istryspent = Isprizedue = false;
    trackEvent("Dailychallenge", "Clickedonfightbtn");
}

// Only the first call per fight counts. It makes the prize due and starts DailyBonusTimer at once,
// while the page's own wait begins when the page is next shown.
void Dailychallengepage::Spendtry() {
    if (std::exchange(Istryspent, true)) return;
    Isprizedue = true;
    prefs().setFlag(storeManager::Dailychallengplayed, true);
    addToStored(storeManager::Dailychallengelevelnumber);
    DailyBonusTimer::StartTimer();
    Israndomize = false;
    RandomAIindex = RandomAImode = 0;
}

// Answers true at most once per spent try; outside a daily fight the due mark is left as it is.
bool Dailychallengepage::takePrize() {
    return Isdailychallenge && std::exchange(Isprizedue, false);
}

void Dailychallengepage::Gotogameselection() {
    Close();
    playClick();
}

void Dailychallengepage::backClose() {
    gameSelection::mee->openPage();
    _Dailychallengeset->hide();
    showAll({Trophiesobj, Goldcountobj});
    playClick();
}

void DailyBonusTimer::StartTimer() {
    Countdown(keyy, kDay).start();
}

// Frees the try as soon as this object is created after the day has passed, without the page being
// opened.
void DailyBonusTimer::created() {
    if (Countdown(keyy, kDay).isOver()) prefs().setFlag(storeManager::Dailychallengplayed, false);
}

void spendDailyTry() {
    if (Dailychallengepage::Isdailychallenge) Dailychallengepage::Spendtry();
}

bool takeDailyPrize() {
    return Dailychallengepage::takePrize();
}

} // namespace ib
