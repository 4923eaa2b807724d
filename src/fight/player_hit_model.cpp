/*
 * Applies blows to the player's robot: takes health, feeds the opponent's meters and ends the
 * round when health runs out. Offline, Checkhealth subtracts the damage; in multiplayer it
 * subtracts none, and health arrives through UpdateNCheckHealth and is judged after a short delay.
 * Checkanim deals with the pose apart from the health, and a finisher keeps the robot down through
 * Isready until Getup. A knock-out calls endRound first and concede after it, at once or when the
 * fall has had its time.
 */
#include "fight/hit_models.h"

#include "fight/animation_events.h"
#include "fight/fight_match.h"
#include "fight/hud_link.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "fight/robot_sounds.h"
#include "platform/motion/animator.h"
#include "shell/localisation.h"
#include "shell/wallet.h"

#include <fmt/core.h>

namespace ib {
namespace {

/// The HUD's number for the opponent's meters.
constexpr int kOpponentSide = 1;

} // namespace

void Playerhitcontroller::Playerhitcontrollerstart(bool Sethealth) {
    // Taken before the halving: with Sethealth false, a robot of 100 starts at 50 but still has
    // 100 as its initial health. Health must already be set, as Playermovement::Startnow does.
    Initialhealth = Health;
    if (!Sethealth) Health *= 0.5f;
    const HudLink* hud = _UIcontrolref;
    startRound(hud ? Display{hud->Playerhealthbarstrips, hud->_playerredbar, hud->_playerhittext} : Display{});
}

void Playerhitcontroller::Checkhealth(int damage, bool animated, int attack) {
    if (isRoundOver()) return;
    const bool blocking = _playermovement->Isblocking;
    // A block stops an ordinary blow outright and halves a finisher. Integer division rounds down,
    // so a blocked 15 costs 7, while the meters are still given the full 15.
    if (!storeManager::isMultiPlayer && (!blocking || isFinisher(attack))) {
        Health -= float(blocking ? damage / 2 : damage);
        Showdamagevaues(animated, damage, attack);
    }
    // Stands before the knock-out test, so that the test sees the raised value.
    if (match()._tutorial && Health <= 0) Health = kTutorialHealthFloor;
    showHealth();
    if (Health <= 0) knockOut(animated);
}

// The new health counts at once, but each further value restarts the wait, so a quick run of them
// leads to one check, 0.2 seconds after the last.
void Playerhitcontroller::UpdateNCheckHealth(float healthValue) {
    Health = healthValue;
    restartTimer("checkHealthDelay", 0.2f, &Playerhitcontroller::checkHealthDelay);
}

void Playerhitcontroller::checkHealthDelay() {
    // A standing robot falls even when the blow, as it was replayed here, seemed to miss.
    const bool standing = !_playermovement->Isspecialmove;
    // With no damage to take, Checkhealth only updates the display and tests for a knock-out. A
    // robot in a special move is passed as not animated, which selects the immediate ending in
    // knockOut.
    if (!isRoundOver()) return Checkhealth(0, standing, 0);
    showHealth();
    // Both struck their last blow at once.
    if (Health <= 0 && standing && !match().isRoundCounted() && !std::exchange(Isdead, true)) fall();
}

void Playerhitcontroller::Showdamagevaues(bool animated, int damage, int attack) {
    popHitText();
    // Blows without animation, and those in the tutorial, pop the text but fill no meter.
    if (!animated || match().Istutorial) return;
    CheckAIplayerfatalcount(damage);
    AIplayerpowervalues(attack);
}

void Playerhitcontroller::CheckAIplayerfatalcount(int amount) {
    _AIplayercontroller->Fatalmovecount += amount;
    // The HUD gets the increase, not the new total.
    if (_UIcontrolref) _UIcontrolref->CheckAIplayerfillcount(float(amount));
}

// Only offline: an online opponent's meters live on its own device.
void Playerhitcontroller::AIplayerpowervalues(int attack) {
    AIplayercontroller& opponent = *_AIplayercontroller;
    HudLink* hud = _UIcontrolref;
    const int gain = rollMeterGain();
    if (isKick(attack)) {
        // Kicks feed the shield and other attacks the power punch. With a target of 800 and a
        // count of 790, a gain of 12 gives 802, so the shield comes on and the count restarts from
        // 0; the extra 2 are not carried over.
        const float fill = (opponent.AI_Enableshieldcount += float(gain)) / opponent.AI_Shieldenabletarget;
        if (hud) hud->AssignplayersShieldvalue(kOpponentSide, fill);
        if (fill >= 1) {
            opponent.AI_Enableshieldnow();
            if (hud) hud->ResetplayersShieldbars(kOpponentSide);
        }
    } else {
        const float fill = (opponent.AI_Enablepowepunchcount += float(gain)) / opponent.AI_Powepunchenabltarget;
        if (hud) hud->AssignplayersPowerpunchvalue(kOpponentSide, fill);
        if (fill >= 1) {
            opponent.AI_Enablepowerpunch();
            if (hud) hud->Resetplayerspowerbars(kOpponentSide);
        }
    }
    showHitText(fmt::format(" {}", gain));
}

void Playerhitcontroller::Checkanim(int attack) {
    // A robot that is down or dead takes no new reaction, so further blows cannot restart the
    // Getup timer.
    if (Isready || Isdead) return;
    if (isFinisher(attack) && match()._tutorial) attack = 1;

    std::string& reported = _playermovement->Setinputvalues[FightAction::HitTaken];
    if (react(*_playermovement, attack, _playermovement->Isblocking)) reported = std::to_string(reactionTo(attack));
    // Must follow the line above: on the master client it blanks the slot even if a reaction has
    // just been written there.
    if (const FightLink* link = FightLink::online(); link && link->isMasterClient()) reported = FightAction::kEmptySlot;
    if (!isFinisher(attack)) return;

    showHitText(localised("Combo Move"));
    _AIplayercontroller->Currentstate = AIplayercontroller::Enemystatus::Moveback;
    // From here until Getup, 1.25 seconds later, the robot ignores blows, walking and the block
    // button.
    Isready = true;
    if (_UIcontrolref) _UIcontrolref->Checkfatalbtnstatus();
    restartTimer("Getup", 1.25f, &Playerhitcontroller::Getup);
    _playermovement->startTimer("Shakecam", 0.35f, &Playermovement::Shakecam);
}

void Playerhitcontroller::Shieldreactionanim() {
    _Thisanimator->trigger("Shieldreaction");
}

void Playerhitcontroller::FinishmovebyAIPlayer() {
    _Thisanimator->trigger("Getup");
    // The follow-up runs on the opponent's own Hitcontroller, a second later, which leaves time
    // for the robot to rise.
    _AIplayercontroller->model().get<Hitcontroller>()->startTimer("AIplayerspecialmove", 1,
                                                                  &Hitcontroller::AIplayerspecialmove);
}

void Playerhitcontroller::Getup() {
    // A dead robot's animator is switched off, so it stays as it fell, and the early return leaves
    // Isready set.
    _Thisanimator->setEnabled(!Isdead);
    if (Isdead) {
        if (_UIcontrolref) _UIcontrolref->Disablecontrols();
        return;
    }
    _Thisanimator->trigger("Getup");
    Ishurt = Isready = false;
    if (_UIcontrolref) _UIcontrolref->Checkfatalbtnstatus();
    // Presses of the block button were ignored on the floor; the pose catches up with them.
    _Thisanimator->setBool("Block", _playermovement->Isblocking);
}

// An animated knock-out plays the fall and concedes later by timer. Without animation there is no
// fall to wait for, so the animator stops and the round is conceded at once.
void Playerhitcontroller::knockOut(bool animated) {
    Isdead = true;
    if (animated) {
        loseStanding();
        _playermovement->_particlehandler->Playsound(FightSound::FinalFall);
        _playermovement->_particlehandler->Stopmovesoundnow();
        return;
    }
    endRound();
    Disableanimator();
    _AIplayercontroller->Resetallanims();
    _AIplayercontroller->Currentstate = AIplayercontroller::Enemystatus::Dead;
    _AIplayercontroller->AIplayeranim->trigger("Stopwalk");
    concede();
}

// Ends the round without looking at Health; the first test keeps it from ending a round twice.
void Playerhitcontroller::MakePlayerDeadnow() {
    if (isRoundOver()) return;
    loseStanding();
    _playermovement->_particlehandler->Playsound(FightSound::HeavyHit);
}

void Playerhitcontroller::loseStanding() {
    endRound();
    fall();
    _AIplayercontroller->Resetallanims();
    // A waiting attack would otherwise let the winner strike at a robot already on the floor.
    _AIplayercontroller->cancelTimer("Attackstyle");
    _AIplayercontroller->Currentstate = AIplayercontroller::Enemystatus::Dead;
    // The timer bears the name of the win pose but runs concede, so cancelling it by that name
    // also stops the concession.
    restartTimer("ShowAIplayerWinanim", kSecondsUntilWinPose, &Playerhitcontroller::concede);
}

void Playerhitcontroller::ShowAIplayerWinanim() {
    _AIplayercontroller->AIplayeranim->trigger("Win");
    _AIplayercontroller->Getfinishcampos();
}

// Goes through the robot rather than straight to the animator, so that its attack flags are
// cleared too.
void Playerhitcontroller::resetOwnAnimator() {
    _playermovement->Resetallanims();
}

void Playerhitcontroller::showOwnHitEffect() {
    _playermovement->Enablehitparticle();
}

} // namespace ib
