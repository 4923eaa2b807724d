/*
 * Runs the popups' own behaviour and leaves the fight to others: the pause page closes through the
 * HUD, and the revive offer reports its outcome to the match. That offer counts down once a second
 * and ends in one of two ways, with the reward or with a decline or time-out, and hides itself
 * after either. The rules page keeps its page number inside the list.
 */
#include "match/fight_popups.h"

#include "match/hud.h"
#include "match/match_controller.h"
#include "platform/core/application.h"
#include "platform/core/clocks.h"
#include "platform/core/log.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"
#include "shell/ads.h"
#include "shell/toasts.h"

namespace ib {

void Pausepage::Closepage() {
    if (UIcontrol::Obj) UIcontrol::Obj->Hidepausepopup();
    object().hide();
}

void watchvideoingame::backClose() {
    object().hide();
    // The HUD stops the frame clock a moment after it opens this offer, so closing it has to start
    // the clock again.
    frameClock().timeScale = 1;
}

void Revivepopup::shown() {
    _timertext->text = std::to_string(Timvervalue);
    repeatTimer("Callback", 1, 1, &Revivepopup::Callback);
}

void Revivepopup::Callback() {
    // A tick that comes after zero must not report the failure a second time.
    if (Timvervalue <= 0) return;
    _timertext->text = std::to_string(--Timvervalue);
    if (Timvervalue == 0) Showfinalstatusnow();
}

void Revivepopup::Showfinalstatusnow() {
    if (Leveltarget::Obj) Leveltarget::Obj->ReviveFailed();
    object().hide();
}

void Revivepopup::CompleteMethod(bool completed, std::string_view advertiser) {
    log::info("Closed rewarded from: {} -> Completed {}", advertiser, completed ? "True" : "False");
}

void Revivepopup::Reviveclicked() {
    if (!application().networkReachable) {
        showNoNetworkToast();
    } else {
        showRewardedVideo(Rewardtype::Revive);
    }
}

void Revivepopup::Reviveissucess() {
    // A reward that arrives after the offer has run out must not restart a match whose result is on its way.
    if (!isLive()) return;
    if (Leveltarget::Obj) Leveltarget::Obj->Revivesucceeded();
    object().hide();
}

void Rules::shown() {
    UpdatePageStatus();
    turnTo(0);
}

void Rules::turnTo(int page) {
    const int last = int(rules.size()) - 1;
    // A step past either end stays on that page: with 4 pages, a request for page 4 gives 3, and
    // `next` stops taking presses.
    rulenum = std::clamp(page, 0, last);
    showOnly(rules, rulenum);
    next->interactable = rulenum < last;
    prev->interactable = rulenum > 0;
}

} // namespace ib
