/*
 * Keeps the energy count in the preferences, between 0 and Totalnooflives, and credits what came
 * back by the clock. Spending starts a period unless one is running; while the panel is shown, a
 * repeating timer calls ShowTimer(), which credits finished periods and then writes the time left.
 * Since the count, the running flag and the period's start are all stored, time that passed with
 * the panel hidden is credited when it is next shown.
 */
#include "modes/energy.h"

#include "match/fight_modes.h"
#include "modes/daily_coins.h"
#include "platform/core/log.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"
#include "shell/countdown.h"
#include "shell/localisation.h"
#include "shell/stored_values.h"
#include "shell/wallet.h"

#include <algorithm>
#include <cmath>

namespace ib {

namespace {

constexpr const char* kPeriodStart = "KeyvalueEnergy";

Countdown period() {
    return {kPeriodStart, std::chrono::minutes(Energyset::TimerinMins)};
}

Countdown::Span GetFromLastTimer() {
    return period().elapsed();
}

bool isPeriodRunning() {
    return prefs().getFlag(Energyset::IsTimerStarted);
}

bool isFull() {
    return Energyset::GetEnergies() == Energyset::Totalnooflives;
}

/// A running period stands, unless its start is lost: it would never end.
void ensurePeriodRuns() {
    // A second spend during a running period must not restart it, or the time already waited would
    // be lost.
    if (!isPeriodRunning() || !prefs().has(kPeriodStart)) Energyset::StartTimer();
    prefs().setFlag(Energyset::IsTimerStarted, true);
}

} // namespace

int Energyset::GetEnergies() {
    // Clamped on reading too, so a stored 25 counts as 10 and a stored -3 as 0.
    return std::clamp(prefs().getInt(TotalavailableEnergies), 0, Totalnooflives);
}

void Energyset::AddEnergies(int Number) {
    // Number may be negative, as DeductEnergies() passes it. At 9, adding 2 gives 10.
    prefs().setInt(TotalavailableEnergies, std::clamp(GetEnergies() + Number, 0, Totalnooflives));
    // A full store ends the period: what it ran for was paid otherwise, and the next spend starts one afresh.
    if (isFull()) prefs().setFlag(IsTimerStarted, false);
}

void Energyset::DeductEnergies(int Number) {
    AddEnergies(-Number);
    ensurePeriodRuns();
}

void Energyset::StartTimer() {
    period().start();
}

void Energyset::created() {
    Obj = this;
    Energypoup->hide();
}

void Energyset::shown() {
    // Before the first reading of the count: a new player starts with a full store.
    storeIfAbsent(TotalavailableEnergies, Totalnooflives);
    repairNegativeCount(TotalavailableEnergies);
    storeIfAbsent(IsTimerStarted, "false");
    Pricetext->text = std::to_string(Goldvalue);
    Checkbars();
    if (isFull()) return showFull();
    ensurePeriodRuns();
    Testprint();
}

void Energyset::Testprint() {
    repeatTimer("ShowTimer", 1, 1, &Energyset::ShowTimer);
    ShowTimer();
}

void Energyset::ShowTimer() {
    if (!isPeriodRunning()) return;
    Checktimerfinish();
    // Asked again because the check above may have filled the store and ended the period; "Full"
    // must then stay on the labels.
    if (isPeriodRunning()) Popuptext->text = Timertext->text = minutesAndSeconds(period().left());
}

void Energyset::Checktimerfinish() {
    const double minutes = std::chrono::duration<double, std::ratio<60>>(GetFromLastTimer()).count();
    if (minutes < TimerinMins) return;
    // 12.2 minutes round to 12, and 12 / 5 = 2.4 is cut to 2 points. The cap comes before the
    // cast, since a huge span after a clock change might not fit an int.
    const int gained = int(std::min<double>(std::nearbyint(minutes) / TimerinMins, Totalnooflives));
    log::debug("addvalue :: {}", gained);
    AddEnergies(gained);
    log::debug("Timer value is reset...{} total {} vak {}", GetEnergies(), Totalnooflives, gained);
    if (isFull()) {
        cancelTimers();
        prefs().setFlag(IsTimerStarted, false);
        showFull();
    } else {
        // Without a new start, the same minutes would be credited again at the next tick.
        StartTimer();
    }
    Checkbars();
}

void Energyset::Checkbars() {
    const int count = GetEnergies();
    for (int bar = 0; bar < int(Allbars.size()); ++bar) Allbars[bar]->setShown(bar < count);
}

void Energyset::showFull() {
    Popuptext->text = Timertext->text = localised("Full");
    offerRefill();
}

void Energyset::offerRefill() {
    const bool affordable = storeManager::getGold() >= Goldvalue;
    Purchasebtn->interactable = !isFull() && affordable;
    if (_Notenoughgold) _Notenoughgold->setShown(!isFull() && !affordable);
}

void Energyset::Showenergypopupnow() {
    Energypoup->show();
    offerRefill();
    if (!isFull()) return;
    showFull();
    prefs().setFlag(IsTimerStarted, false);
}

void Energyset::Purchaseenergies() {
    // The full store is tested first, so that no gold is taken for nothing.
    if (isFull() || !storeManager::CheckAndDeductGold(Goldvalue)) return;
    // The clamp makes this a refill from any count, and reaching the top ends the period.
    AddEnergies(Totalnooflives);
    Checkbars();
    showFull();
}

void Energypopup::shown() {
    UpdatePageStatus();
    if (DailyBonus_VX::Obj) DailyBonus_VX::Obj->Coineffectparticle->hide();
}

void Energypopup::Yesbtnclicked() {
    Close();
    if (DailyBonus_VX::Obj) DailyBonus_VX::Obj->Coineffectparticle->show();
}

bool takeFightEnergy() {
    // With 1 point left nothing is spent: the popup opens if the panel exists, and the caller must
    // not start the fight.
    if (Energyset::GetEnergies() < Energyset::kPerFight) {
        if (Energyset::Obj) Energyset::Obj->Showenergypopupnow();
        return false;
    }
    Energyset::DeductEnergies(Energyset::kPerFight);
    return true;
}

void returnFightEnergy() {
    Energyset::AddEnergies(Energyset::kPerFight);
}

} // namespace ib
