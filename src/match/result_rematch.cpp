// The rematch of an online match: the loser's request, the winner's answer, and the way back to the versus page.
#include "match/result_screen.h"

#include "fight/opponent_robot.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "match/online_room.h"
#include "match/versus_page.h"
#include "platform/core/log.h"
#include "platform/core/scenes.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"
#include "shell/toasts.h"
#include "shell/wallet.h"

namespace ib {
namespace {

/// Without an acceptance by then, the rematch is against the fallback opponent.
constexpr float kSecondsToAnswer = 10;

OnlineMatch& onlineMatch() {
    return *OnlineMatch::current;
}

/// The request and the notice go out only for a player whom the game backend knows.
bool isKnownToBackend() {
    return OnlineMatch::current && OnlineMatch::current->isKnownToBackend();
}

} // namespace

void Checklevelstatus::reMatch() {
    const int cost = Versuspage::mee->_Assigncostofmatch;
    log::debug("Cost {}", cost);
    if (!storeManager::CheckAndDeductGold(cost)) return showToast("not enough gold");
    _Goldcounttext->text = std::to_string(storeManager::getGold());

    rematchBtn->interactable = false;
    RematchWaiting->show();
    Waitingtext->text = localised("waiting for other player...");
    rematchRequested_ = true;
    startTimer("startRematchWithAI", kSecondsToAnswer, &Checklevelstatus::startRematchWithAI);
    if (isKnownToBackend()) onlineMatch().sendRematch();
}

void Checklevelstatus::showRematchConfirmPop() {
    log::debug("showReMatchConfirmPop");
    RematchPopUp->show();
}

void Checklevelstatus::yesClick() {
    log::debug("yesClick");
    onlineMatch().ReMatchAccept();
    Checkmultiplayerreset();
}

void Checklevelstatus::noClick() {
    log::debug("noClick");
    onlineMatch().ReMatchDeny();
    onlineMatch().isRematchOffered = false;
    RematchPopUp->hide();
}

void Checklevelstatus::Checkmultiplayerreset() {
    cancelTimer("startRematchWithAI");
    if (!AIplayercontroller::IsautoAIactive) resetForRematch();
}

void Checklevelstatus::noClickResponse() {
    endRematchRequest();
    Waitingtext->text = localised("Player denied your request...");
    startTimer("hideWaitingPop", 2, &Checklevelstatus::Disablebuttonnow);
}

void Checklevelstatus::cancelRematch() {
    if (!rematchRequested_) return;
    endRematchRequest();
    RematchWaiting->hide();
    rematchBtn->interactable = true;
    // Withdraws the offer, so that a late yes starts nothing.
    if (isKnownToBackend()) onlineMatch().ReMatchDeny();
}

void Checklevelstatus::endRematchRequest() {
    rematchRequested_ = false;
    cancelTimer("startRematchWithAI");
    storeManager::AddGold(Versuspage::mee->_Assigncostofmatch);
    _Goldcounttext->text = std::to_string(storeManager::getGold());
}

void Checklevelstatus::rematchWithdrawn() {
    onlineMatch().isRematchOffered = false;
    RematchPopUp->hide();
}

void Checklevelstatus::startRematchWithAI() {
    if (scenes().isLoading()) return;
    Versuspage::mee->standInForOpponent();
    resetForRematch();
    if (isKnownToBackend()) onlineMatch().startedWithAI();
}

void Checklevelstatus::resetForRematch() {
    // An ad or a jingle that the old result still owes would break into the new match.
    cancelTimers();
    rematchRequested_ = onlineMatch().isRematchOffered = false;
    zeroStatistics();
    Islevelcomplete = false;
    Leveltarget::Obj->clearForRematch();

    UIcontrol& hud = *UIcontrol::Obj;
    hud.Disablecontrols();
    hideAll({hud.Pauseset, hud.KOset, RematchPopUp, RematchWaiting, object(), Completset, Failset});
    hideAll({hud.Levelcompletecanvas, hud.Levelfailcanvas, hud.Checklevelcanvas});

    Versuspage& page = *Versuspage::mee;
    showAll({page.Faceoffset, page.Versussetup});
    page.Ingameset->hide();
    page.Isfromrematch = true;
    page.RematchStart();
}

} // namespace ib
