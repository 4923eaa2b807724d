/*
 * Drives the popups that ask the player to share or rate the game and pay gold for it. Each
 * shown() puts its popup back to its opening state, and the click handlers work on from there.
 * Texts and amounts come from ConfigService::current; without it, sharing and rating do nothing.
 */
#include "match/result_popups.h"

#include "match/hud.h"
#include "match/result_screen.h"
#include "platform/device/links.h"
#include "platform/motion/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/config_service.h"
#include "shell/localisation.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"

namespace ib {

namespace {

/// With fewer, the player is thanked and not sent to the store.
constexpr int kStarsWorthAReview = 4;

} // namespace

void ResultPopup::Closebtnclicked() {
    // A won tournament left standing would make the menu reopen its bracket after the final.
    if (Checklevelstatus::Obj) Checklevelstatus::Obj->resetTournament();
    loadScene(Scenenames::Menupage);
    if (UIcontrol::Obj) UIcontrol::Obj->Loadingcanvas->show();
    _Loadingset->show();
    object().hide();
}

void Sharepopup::shown() {
    // Makes the reward available again for this showing.
    paid_ = false;
    if (ConfigService::current) _Assigntext->text = localised(ConfigService::current->shareText);
    Set1->show();
    if (Set2) Set2->hide();
    showReward();
}

void Sharepopup::Shareclicked() {
    if (!ConfigService::current) return;
    shareGame();
    // exchange returns the old value and sets the flag in one step: the first click pays, later
    // ones still share but add no gold.
    if (!std::exchange(paid_, true)) storeManager::AddGold(ConfigService::current->Shareamountinlevelcomplete);
    showReward();
}

void Sharepopup::showReward() {
    const int amount = ConfigService::current ? ConfigService::current->Shareamountinlevelcomplete : 0;
    if (!_Rewardtext) return;
    // An amount of 0, as when there is no configuration, hides the line.
    _Rewardtext->object().setShown(amount > 0);
    _Rewardtext->text = paid_ ? localised("{} gold earned", amount) : localised("share once for {} gold", amount);
}

void Ratepopup::shown() {
    if (ConfigService::current) _Assigntext->text = localised(ConfigService::current->rateText);
    tween::moveFrom(*Set, {.y = 1000}, {.time = 0.5f, .ease = Ease::OutBack});
    // Neither button is offered until Checkstarcount has a rating to choose by.
    hideAll({Thankyoubtn, Ratebtn});
    hideAll(_Allstars);
}

void Ratepopup::Checkstarcount(int number) {
    // Stars are indexed from 0, so a rating of 3 lights 0 to 2 and offers the thank-you button; 4
    // lights 0 to 3 and offers the rate button.
    for (int star = 0; star < int(_Allstars.size()); ++star) _Allstars[star]->setShown(star < number);
    Thankyoubtn->setShown(number < kStarsWorthAReview);
    Ratebtn->setShown(number >= kStarsWorthAReview);
}

void Ratepopup::Rateclicked() {
    if (!ConfigService::current) return;
    openLink(ownStoreLink());
    prefs().setFlag(storeManager::Israted, true);
    storeManager::AddGold(ConfigService::current->Rateamount);
    if (Checklevelstatus::Obj) Checklevelstatus::Obj->Showrate = false;
    object().hide();
}

} // namespace ib
