/*
 * Leads a new player from control to control with one counter, Helpcount, which also numbers the
 * arrows in the menu. On creation the component either hides itself or locks the scene's controls,
 * publishes itself in Obj and calls Checkhelp once. After that, advanceFrom lets a used control
 * move the tour on only if the counter stands at that control's step. lockScene gives the counter
 * its start value for the scene, so it must run before Checkhelp.
 */
#include "menus/guided_tour.h"

#include "match/versus_page.h"
#include "menus/level_map.h"
#include "menus/robot_display.h"
#include "platform/core/log.h"
#include "platform/device/analytics.h"
#include "platform/storage/preferences.h"
#include "platform/ui/scroll_view.h"
#include "shell/wallet.h"

namespace ib {
namespace {

/// The robot that the tour buys, its place in the grid, and the gold that pays for it.
constexpr int kTourSlot = 5;
constexpr int kTourGridButton = 1;
constexpr int kTourGold = 250;

constexpr int kGarageControl = 0;
constexpr int kCampaignControl = 4;
constexpr int kSelectControl = 0;
constexpr int kBuyControl = 1;

void setTouchable(Object& object, bool touchable) {
    // An object without a Control is passed over, so the lists may hold plain objects.
    if (auto* control = object.get<Control>()) control->setEnabled(touchable);
}

void lockAll(const ObjectRefs& controls) {
    for (Object* control : controls) setTouchable(*control, false);
}

} // namespace

// For kRobotButton to kSelect, Checkhelp raises the counter, so a second report of the same step
// returns false.
bool Showcharacterhelp::advanceFrom(Step step) {
    if (!isAt(step)) return false;
    Obj->Checkhelp();
    return true;
}

void Showcharacterhelp::created() {
    // Both must hold: only level 1 is unlocked and the stored text is exactly "false". Otherwise
    // this object never becomes Obj.
    if (Levelshandler::highestUnlocked() != 1 || prefs().getText(storeManager::Showcharhelp) != "false") {
        _Arrowcontainer->hide();
        object().hide();
        return;
    }
    lockScene();
    Disableallarrows();
    _Arrowcontainer->show();
    Obj = this;
    Versuspage::fightPressedEvent.subscribe(*this, [this] {
        Helpfinished();
        trackEvent("Versuspage", "Fightbtnclicked");
    });
    Checkhelp();
}

void Showcharacterhelp::lockScene() {
    switch (_Currentscene) {
    case Scenes::Gameselection:
        lockAll(_Allgameselectbtns);
        lockAll(_AllUpgradbtns);
        setTouchable(*_Allgameselectbtns.at(kGarageControl), true);
        // The menu part starts again from kStart whenever this scene is created with the tour
        // still due, so these two calls are repeated as well.
        storeManager::Resetchar(kTourSlot);
        storeManager::SaveGold(kTourGold);
        Helpcount = kStart;
        break;
    case Scenes::Levelselection:
        lockAll(_Alllevlsecionbtns);
        Helpcount = kLevelMap;
        break;
    case Scenes::Ingame:
        lockAll(_Allingamebtns);
        Helpcount = kVersusPage;
        break;
    }
}

void Showcharacterhelp::Checkallupgradebtns() {
    // The order found here decides which button kTourGridButton means. The list must be filled
    // before Checkhelp reaches kRobotButton, or its at() throws.
    for (Selectcharacter* button : _Contentofupgrade->allBelow<Selectcharacter>()) _Allbuttons.push_back(button);
    _Scrollrect->vertical = false;
}

void Showcharacterhelp::Checkhelp() {
    log::debug("Help count : {}", Helpcount);
    if (Helpcount <= kCampaignButton) log::debug("Count {}", Helpcount);

    switch (Helpcount) {
    // Nothing to unlock: lockScene has left the garage control enabled.
    case kStart: break;
    case kRobotButton:
        for (Selectcharacter* button : _Allbuttons) setTouchable(button->object(), false);
        setTouchable(_Allbuttons.at(kTourGridButton)->object(), true);
        break;
    case kGridButton:
        setTouchable(_Allbuttons.at(kTourGridButton)->object(), false);
        setTouchable(*_AllUpgradbtns.at(kBuyControl), true);
        break;
    case kBuy:
        setTouchable(*_AllUpgradbtns.at(kBuyControl), false);
        setTouchable(*_AllUpgradbtns.at(kSelectControl), true);
        break;
    case kSelect:
        lockAll(_AllUpgradbtns);
        lockAll(_Allgameselectbtns);
        setTouchable(*_Allgameselectbtns.at(kCampaignControl), true);
        break;
    // The counter stays put here, because lockScene sets it afresh in the next scene.
    case kCampaignButton:
        lockAll(_Allgameselectbtns);
        Disableallarrows();
        return;
    case kLevelMap:
    case kVersusPage:
        Disableallarrows();
        // Outside the menu the arrows count from 0 again, so the timer shows arrow 0 whatever
        // Helpcount is.
        restartTimer("Showarrownowdelay", 1.5f, &Showcharacterhelp::Showarrownowdelay);
        return;
    default: return;
    }
    // Shows the arrow of the old value, then waits for the next step: kStart shows arrow 0 and
    // leaves 1, kRobotButton.
    Showarrownow(Helpcount++);
}

void Showcharacterhelp::Showarrownow(int arrow) {
    showOnly(_Allarrows, arrow);
}

void Showcharacterhelp::Disableallarrows() {
    hideAll(_Allarrows);
}

void Showcharacterhelp::Helpfinished() {
    prefs().setFlag(storeManager::Showcharhelp, true);
    // A fight started within the 1.5 seconds would otherwise bring the arrow back after it was
    // hidden.
    cancelTimer("Showarrownowdelay");
    Disableallarrows();
}

} // namespace ib
