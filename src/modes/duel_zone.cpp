/*
 * Runs the duel war's fight zone on the card in Contentobj: the player picks a side, the zone is
 * filled from the card, and punches become points. Free, gold and video punches all end in land(),
 * which books the points on the card, hands the attack number to the preview's left robot and adds
 * a cheer to the chat. The video's punch arrives later, through an event. A named timer refreshes
 * the health bars from Showfightzone() until closePage() cancels it.
 */
#include "modes/duel_zone.h"

#include "modes/duel_cards.h"
#include "modes/duel_preview.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/ads.h"
#include "shell/localisation.h"
#include "shell/menu_audio.h"
#include "shell/toasts.h"
#include "shell/wallet.h"

namespace ib {

void Selectplayerforduelwar::created() {
    Obj = this;
    Ads::duelwarRewardEvent.subscribe(*this, [this] { Entervideoinput(); });
    object().hide();
}

void Selectplayerforduelwar::Openpage() {
    object().show();
    Fightzoneset->hide();
    Selectplayerset->show();
    if (!Contentobj) return;
    SelectPlayer1->picture = Contentobj->Player1->picture;
    SelectPlayer2->picture = Contentobj->Player2->picture;
    _SelectTeamText->text = Contentobj->_Teamname->text;
    _SelectwinrewardText->text = Contentobj->Winrewardtext->text;
}

// The card must know the side before Showfightzone() runs, since that reads it back to decide
// which robot goes first.
void Selectplayerforduelwar::Playerselected(int index) {
    if (Contentobj) {
        Contentobj->Setenterednow();
        Contentobj->Setselectedplayervalue(index);
    }
    Showfightzone();
}

void Selectplayerforduelwar::Showfightzone() {
    Fightzoneset->show();
    Selectplayerset->hide();
    // Without a card the preview camera goes off, and the labels keep what they last showed.
    Showcharset(Contentobj ? 1 : 0);
    if (!Contentobj) return;
    const Duelwarcontent& card = *Contentobj;

    struct Side {
        int slot;
        PicturePtr picture;
        std::string team;
    };
    Side backed{card.Getplayerindexvalue(), card.Player1->picture, card._Teamonetext};
    Side other{card.GetAIplayerindexvalue(), card.Player2->picture, card._Teamtwotext};
    // With 2 chosen, the card's second slot, picture and team move into `backed`, so the code
    // below can fill the first place without asking again.
    if (card.Showselectedplayervalue() != 1) std::swap(backed, other);
    Fightzoneplayer1->picture = backed.picture;
    Fightzoneplayer2->picture = other.picture;
    _Teamonetext->text = backed.team;
    _Teamtwotext->text = other.team;
    // In this order: the player's side keeps its distance by the opponent's robot.
    if (_AIplayerwarcontrollerref) _AIplayerwarcontrollerref->SetAIPlayernow(other.slot);
    if (_Playerwarcontrollerref) _Playerwarcontrollerref->Setplayernow(backed.slot);

    _FightzoneTeamText->text = card._Teamname->text;
    showPayout();
    _Contentext->text = Assigntext = card.Getchattext();
    // The index is the punch's: 1 and 3 show the very prices that Superpunch() and
    // SuperUltrapunch() charge.
    _Allpricetexts[0]->text = localised("Free");
    _Allpricetexts[1]->text = std::to_string(Pricevalues[1]);
    _Allpricetexts[2]->text = localised("Watch Video");
    _Allpricetexts[3]->text = std::to_string(Pricevalues[3]);
    // Fills the bars at once instead of leaving them to the timer.
    Enterpublictext();
    repeatTimer("Enterpublictext", 2, 2, &Selectplayerforduelwar::Enterpublictext);
}

void Selectplayerforduelwar::Enterpublictext() {
    if (Contentobj) Playerhealthbar->fillAmount = AIplayerhealthbar->fillAmount = Contentobj->Sethealthofplayers();
}

void Selectplayerforduelwar::showPayout() {
    _FightzoneRewardText->text = fmt::format(" : {}", Contentobj->Showrewardtoplayer());
}

void Selectplayerforduelwar::closePage() {
    cancelTimer("Enterpublictext");
    Showcharset(0);
    if (_Playerwarcontrollerref) _Playerwarcontrollerref->hideModel();
    if (_AIplayerwarcontrollerref) _AIplayerwarcontrollerref->hideModel();
    Cashobj->hide();
    object().hide();
    leaveStack();
    if (Duelwarpage::Obj) Duelwarpage::Obj->Openpage();
}

void Selectplayerforduelwar::Showcharset(int status) {
    // Off works at any time. On needs this page to be shown, so a page that closes over a closed
    // fight zone cannot bring the camera back.
    if (Menucharcam && (status == 0 || object().isShown())) Menucharcam->setShown(status != 0);
}

bool Selectplayerforduelwar::takesPunches() const {
    return Contentobj && Contentobj->takesPunches();
}

void Selectplayerforduelwar::Punch() {
    log::debug("Punch");
    // land() uses Contentobj unchecked; takesPunches() is false without a card, so it has to be
    // asked first.
    if (takesPunches()) land(Addpunchvalue, 0, 1);
    playClick();
}

void Selectplayerforduelwar::Superpunch() {
    log::debug("SuperPunch");
    buyPunch(Pricevalues[1], Addsuperpunchvalue, 2, -22);
}

void Selectplayerforduelwar::SuperUltrapunch() {
    log::debug("SuperUltraPunch");
    buyPunch(Pricevalues[3], Addsuperultrapunch, 5, 24);
}

void Selectplayerforduelwar::Ultrapunch() {
    log::debug("UltraPunch");
    if (!takesPunches()) return playClick();
    // Without a network there is no video to watch, and the player should know why nothing plays.
    if (!rewardedVideoReady() && !application().networkReachable) return showNoNetworkToast();
    // Nothing is booked here: the points come when duelwarRewardEvent calls Entervideoinput().
    showRewardedVideo(Rewardtype::Duelwar);
    playClick();
}

// A video that began in time counts, even when the event ended while it ran.
void Selectplayerforduelwar::Entervideoinput() {
    if (Contentobj) land(Addultrapunchvalue, 0, 3);
}

void Selectplayerforduelwar::buyPunch(int price, int points, int attack, float cashTilt) {
    // The order matters: a card that takes no punches ends the test before any gold is deducted.
    if (takesPunches() && storeManager::CheckAndDeductGold(price)) {
        land(points, price, attack);
        SetCashobj(cashTilt);
    }
    playClick();
}

void Selectplayerforduelwar::land(int points, int price, int attack) {
    // Booked first, because Enterplayertext() ends by showing the payout, which is read from the
    // card.
    Contentobj->Addspendpointsnow(points, price > 0, price);
    if (_Playerwarcontrollerref) _Playerwarcontrollerref->GiveInputnow(attack);
    Enterplayertext();
}

void Selectplayerforduelwar::Enterplayertext() {
    Assigntext +=
        fmt::format("{} : {}\n", prefs().getText(storeManager::UserName), localised(rng().pick(_Playertexts)));
    _Contentext->text = Assigntext;
    // Stored on the card as well, for Showfightzone() loads the chat from there.
    Contentobj->Setchattext(Assigntext);
    showPayout();
}

void Selectplayerforduelwar::SetCashobj(float rotvalue) {
    // Only the tilt towards the punch changes: the effect may lean in depth by its own design.
    Vec3 angles = toEuler(Cashobj->localRotation);
    angles.z = rotvalue;
    Cashobj->localRotation = fromEuler(angles);
    Cashobj->hide(); // Each punch plays it from the start.
    Cashobj->show();
}

} // namespace ib
