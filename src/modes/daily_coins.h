// The daily coins: their schedule, the popup that takes a claim, and the page that lists them.
#pragma once

#include "shell/countdown.h"
#include "shell/page_stack.h"

#include <array>

namespace ib {

class Text;

/// Eight claims, each a whole day or more after the last.
class QZCoins {
public:
    /// Holds the time of the last claim.
    static constexpr const char* keyy = "QZcoins";
    static constexpr std::array daycoins{150, 200, 300, 400, 1000, 1200, 1500, 2000};
    static constexpr int kClaims = daycoins.size();

    /// What a claim would pay now; 0 when none is due.
    static int CheckDailyCoins();
    /// Makes the claim. The caller adds the gold that it answers to the wallet.
    static int AddDailyCoins();
    /// The number of claims made.
    static int GetCurrentDay();
    static void StartTimer();
    static Countdown::Span GetFromLastTimer();

private:
    static int dayToPay();
};

/// One day of the strip.
struct dailyBonusObj_VX {
    Ref<Object> tick;
    /// Marks the next claim, and a later one.
    Ref<Object> activeStrip, deactiveStrip;

    void show(int day, int claimsMade) const;
};

class DailyBonus_VX : public Page {
public:
    static inline Ref<DailyBonus_VX> Obj;
    static inline bool& dailyBonusOpened = perRun(false);

    std::vector<dailyBonusObj_VX> objects;
    Ref<Text> rewardTxt;
    /// What drops in (to a local y of 0), what grows, and what fades in.
    ObjectRefs objectsType1, objectsType2, objectsType3;
    /// The height of the drop.
    float val = 1000;
    Ref<Object> Coineffectparticle;

    /// Opens with the amount, when a claim is due and it is not open.
    void offerWhenDue();
    void Open() { object().show(); }
    void ClaimBonus();
    void Closebtnclicked() { Page::Close(); }
    void backClose() override;

private:
    void created() override;
    void shown() override;

    void Close();
    void playEntrance();
};

class dailyRewardPage : public Page {
public:
    static inline Ref<dailyRewardPage> mee;

    void openPage();
    void closePage();
    void backBtnClick();
    void backClose() override { closePage(); }
    /// Claims what is due, as the popup does, for a player who closed the popup without claiming.
    void claimClick();

private:
    void created() override;
};

} // namespace ib
