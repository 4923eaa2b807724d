/*
 * Holds the part of a fight that works alike for both robots: drawing health, playing a reaction,
 * falling and closing the round. The robots must be bound before a round starts, since the start
 * already reads both robots' full health. A fall and the end of the round are separate steps, so
 * the derived models can combine them differently for a knock-out and for a loss on time. Rising
 * undoes a fall, for a robot that turns out to have won.
 */
#include "fight/hit_models.h"

#include "fight/animation_events.h"
#include "fight/fight_match.h"
#include "fight/hud_link.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "fight/robot_sounds.h"
#include "platform/core/random.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/ui/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace ib {

void HitModel::bindTo(const RobotController& own) {
    _playermovement = own._leveltarget->_playermovement;
    _AIplayercontroller = own._leveltarget->_AIplayercontroller;
    _UIcontrolref = own._UIcontrolref;
    _Thisanimator = object().get<Animator>();
}

FightMatch& HitModel::match() const {
    return *_playermovement->_leveltarget;
}

void HitModel::startRound(Display display) {
    // Sizes the meter gains for this round: with full healths of 120 and 100, a landed blow adds
    // between 50 and 75.
    Powerupvalue = std::min(_playermovement->Playerhealthvalue, _AIplayercontroller->AIplayerhealthvalue);
    Ishurt = Isready = Isdead = hasLostRound = false;

    display_ = std::move(display);
    if (display_._Redbar) {
        // A drain begun at the end of the last round could still be running, and would shrink the
        // bar again after it is refilled here.
        tween::stop(*display_._Redbar);
        Fillcallback1(1);
    }
    Increasehealthbar();
}

void HitModel::Checkhealtharstatus(float fraction) {
    const int strips = int(display_.strips.size());
    // Rounding up keeps a strip lit while any health is left: with 20 strips, 0.51 gives 10.2 and
    // lights 11. The clamp takes care of health below zero.
    const int lit = int(std::ceil(std::clamp(fraction, 0.f, 1.f) * float(strips)));
    for (int i = 0; i < strips; ++i) display_.strips[i]->setShown(i < lit);
}

void HitModel::showHealth() {
    Increasehealthbar();
    if (Object* bar = display_._Redbar; bar && Health <= 0) {
        tween::value(*bar, bar->localScale.x, 0, {.time = 0.35f, .delay = 0.35f, .ease = Ease::OutQuad},
                     whileAlive(&HitModel::Fillcallback1));
    }
    if (_UIcontrolref) _UIcontrolref->Stoptimer = false;
}

void HitModel::popHitText() {
    if (!display_.Scoretext) return;
    // The text rises and widens over the first 0.25 s, narrows from 0.45 s and sinks from 0.55 s,
    // so it is gone before it is back at rest.
    Object& text = display_.Scoretext->object();
    tween::moveTo(text, {.y = 3}, {.time = 0.25f, .local = true});
    tween::moveTo(text, {.y = 2}, {.time = 0.25f, .delay = 0.55f, .local = true});
    tween::scaleTo(text, {.x = 1}, {.time = 0.25f});
    tween::scaleTo(text, {.x = 0}, {.time = 0.25f, .delay = 0.45f});
}

void HitModel::showHitText(const std::string& words) {
    if (display_.Scoretext) display_.Scoretext->text = words;
}

int HitModel::rollMeterGain() const {
    return int(std::ceil(rng().decimal(0.5f, 0.75f) * float(Powerupvalue)));
}

bool HitModel::react(RobotController& robot, int attack, bool blocking) {
    Ishurt = true;
    // A finisher breaks through a block and gets the full reaction.
    if (blocking && !isFinisher(attack)) {
        _Thisanimator->trigger("Block_hit");
        robot._particlehandler->Playsound(FightSound::Block);
        if (Object* effect = object().get<Hitcontroller>()->Blockhitobj) effect->show();
        return false;
    }
    resetOwnAnimator();
    // Attacks beyond 5 reuse the same five clips: attack 7 gives (7 + 4) % 5 + 1 = 2, so
    // Hittrigger2.
    _Thisanimator->trigger(fmt::format("Hittrigger{}", reactionTo(attack)));
    showOwnHitEffect();
    robot._particlehandler->Playsound(isKick(attack) ? FightSound::LightHit : FightSound::HeavyHit, isFinisher(attack));
    return true;
}

void HitModel::endRound() {
    hasLostRound = true;
    match().Isfinishmatch = true;
    if (_UIcontrolref) _UIcontrolref->Stoptimer = true;
    // The other device counts this record to learn that its opponent's round is over, which its
    // own verdict waits for.
    if (FightLink* link = FightLink::online()) link->sendPlayerActions({.fromAction = FightAction::kRoundOver});
}

void HitModel::concede() {
    if (!FightLink::online()) return showOthersWin();
    _AIplayercontroller->startRoutine(_AIplayercontroller->judgeOnlineRound());
}

void HitModel::rise() {
    // Drops a pending Disableanimator, which would otherwise freeze the robot after it has stood
    // up again.
    cancelTimers();
    Isdead = hasLostRound = false;
    _Thisanimator->setEnabled(true);
    resetOwnAnimator();
}

void HitModel::fall() {
    // A robot that was already down stays down.
    cancelTimer("Getup");
    resetOwnAnimator();
    _Thisanimator->trigger("Dead");
    startTimer("Disableanimator", 1.5f, &HitModel::Disableanimator);
    if (_UIcontrolref) _UIcontrolref->Disablecontrols();
}

void HitModel::Disableanimator() {
    _Thisanimator->setEnabled(false);
}

bool HitModel::isRoundOver() const {
    return match().Isfinishmatch;
}

} // namespace ib
