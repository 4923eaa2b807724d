/*
 * Works out which daily claim is due, pays it, and runs the popup and the page that offer it. Two
 * stored values carry the state between runs: the count of claims made and the time of the last
 * one. The popup and the page both claim through AddDailyCoins, which asks again whether a claim
 * is due and answers the gold for its caller to put in the wallet.
 */
#include "modes/daily_coins.h"

#include "menus/main_menu.h"
#include "menus/menu_entries.h"
#include "platform/core/log.h"
#include "platform/motion/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/menu_audio.h"
#include "shell/wallet.h"

#include <algorithm>

namespace ib {
namespace {

constexpr const char* kClaimsKey = "BikeDay";
constexpr std::chrono::days kDay{1};

} // namespace

int QZCoins::GetCurrentDay() {
    return std::max(prefs().getInt(kClaimsKey), 0);
}

void QZCoins::StartTimer() {
    Countdown(keyy, kDay).start();
}

Countdown::Span QZCoins::GetFromLastTimer() {
    return Countdown(keyy, kDay).elapsed();
}

// Without a stored time the count is disregarded and the series begins again: a count of 3 then
// pays 150 and becomes 1.
int QZCoins::dayToPay() {
    return prefs().has(keyy) ? GetCurrentDay() : 0;
}

int QZCoins::CheckDailyCoins() {
    // The cap comes first and keeps the index inside daycoins: after 8 claims nothing more is due.
    // With 2 claims made and 25 hours gone, daycoins[2] pays 300, and missed days skip no amount.
    if (GetCurrentDay() >= kClaims || (prefs().has(keyy) && GetFromLastTimer() < kDay)) return 0;
    return daycoins[dayToPay()];
}

int QZCoins::AddDailyCoins() {
    const int gold = CheckDailyCoins();
    if (gold == 0) return 0;
    // The count is written before StartTimer stores a time, because dayToPay restarts the series
    // only while that time is absent.
    prefs().setInt(kClaimsKey, dayToPay() + 1);
    StartTimer();
    return gold;
}

void dailyBonusObj_VX::show(int day, int claimsMade) const {
    tick->setShown(day < claimsMade);
    activeStrip->setShown(day == claimsMade);
    deactiveStrip->setShown(day > claimsMade);
}

void DailyBonus_VX::created() {
    Obj = this;
    MenuEntries::set(MenuEntries::DailyCoins, *this, [this] { offerWhenDue(); });
    log::debug("-->> GetCurrentDay {}", QZCoins::GetCurrentDay());
    dailyBonusOpened = false;
    object().hide();
}

void DailyBonus_VX::offerWhenDue() {
    const int gold = QZCoins::CheckDailyCoins();
    log::debug("-->> CheckCoins {} {}", gold, dailyBonusOpened);
    if (gold == 0 || dailyBonusOpened) return;
    Open();
    rewardTxt->text = std::to_string(gold);
}

void DailyBonus_VX::shown() {
    for (int day = 0; day < std::ssize(objects); ++day) objects[day].show(day, QZCoins::GetCurrentDay());
    playEntrance();
    dailyBonusOpened = true;
    UpdatePageStatus();
}

// Each part is put at rest first: the last entrance may have been cut short.
void DailyBonus_VX::playEntrance() {
    for (Object* part : objectsType1) {
        tween::stop(*part);
        part->localPosition.y = 0;
        tween::moveFrom(*part, {.y = val}, {.time = 1.5f, .local = true});
    }
    float delay = 0.5f;
    for (Object* part : objectsType2) {
        tween::stop(*part);
        part->localScale = Vec3{1};
        tween::scaleFrom(*part, {.x = 0, .y = 0}, {.time = 1, .delay = delay});
        delay += 0.2f;
    }
    for (Object* part : objectsType3) {
        tween::stop(*part);
        part->tint.a = 1;
        tween::fadeFrom(*part, 0, {.time = 1});
    }
}

void DailyBonus_VX::ClaimBonus() {
    storeManager::AddGold(QZCoins::AddDailyCoins());
    const int claims = QZCoins::GetCurrentDay();
    // The count is read after the claim, so the third claim ticks objects[2]. The bounds cover a
    // count of 0 and one beyond the strip.
    if (claims > 0 && claims <= std::ssize(objects)) objects[claims - 1].show(claims - 1, claims);
    startTimer("Close", 0.5f, &DailyBonus_VX::Close);
}

void DailyBonus_VX::Close() {
    BackNavController::Trimstring(object().name);
    playClick();
}

void DailyBonus_VX::backClose() {
    // Otherwise, going back within the half second after a claim would leave a timer running that
    // could close a popup opened since.
    cancelTimer("Close");
    dailyBonusOpened = false;
    object().hide();
    // It may have opened over the garage, which has a view of its own.
    if (gameSelection::mee && gameSelection::mee->object().isShown()) gameSelection::mee->Showcamera();
}

void dailyRewardPage::created() {
    mee = this;
    MenuEntries::set(MenuEntries::DailyRewards, *this, [this] { openPage(); });
    object().hide();
}

void dailyRewardPage::openPage() {
    object().show();
    playPopupSound();
}

void dailyRewardPage::closePage() {
    playClick();
    object().hide();
    leaveStack();
}

void dailyRewardPage::backBtnClick() {
    log::debug("backBtnClick");
    closePage();
}

void dailyRewardPage::claimClick() {
    log::debug("claim click");
    // Pays nothing when nothing is due, so a second tap before the button hides is harmless.
    storeManager::AddGold(QZCoins::AddDailyCoins());
    playClick();
}

} // namespace ib
