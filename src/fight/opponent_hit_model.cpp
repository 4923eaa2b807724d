/*
 * Works out what a blow does to the opponent robot. Checkhealth settles the numbers, meaning
 * health, the player's meters and the knock-out, while Checkanim settles the reaction and the
 * knock-down; neither calls the other. Both turn a blow away while Isready is set, from the
 * knock-down until Getup. A round ends through a knock-out or on time, and both ways close the
 * match first and then let concede find the winner. Health is changed before it is drawn, sent and
 * tested, and that order matters.
 */
#include "fight/hit_models.h"

#include "fight/animation_events.h"
#include "fight/fight_match.h"
#include "fight/hud_link.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "fight/robot_sounds.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/motion/animator.h"
#include "platform/storage/preferences.h"
#include "shell/localisation.h"
#include "shell/wallet.h"

#include <fmt/core.h>

namespace ib {
namespace {

using Enemystatus = AIplayercontroller::Enemystatus;

/// The HUD's number for the player's meters.
constexpr int kPlayerSide = 0;
/// The reaction that a failed fall roll leaves of any blow.
constexpr int kStagger = 9;
constexpr int kTutorialSpecialMoveDamage = 100;
// One is drawn at random for a knock-down and goes through localised(), so changing a string here
// also changes what is looked up.
constexpr std::array Combotexts{"Power Punch!", "Nuke Blast!",   "Aegis Defense!",
                                "Doom Attack!", "Mega Trample!", "Magna Sheild!"};

} // namespace

void AIhitcontroller::AIplayerhitcontrollerstart(bool Sethealth) {
    // Has to precede startRound, which draws the strips from the ratio. On a revive the old full
    // value stays: 50 left of 100 lights 10 of 20 strips.
    if (Sethealth) Initialhealth = Health;
    HudLink* hud = _UIcontrolref;
    startRound(hud ? Display{hud->AIplayerheathbarstrips, hud->_AIplayerredbar, hud->_AIhittext} : Display{});
    // The last round may have ended with a robot down, and so with this button scaled away.
    if (hud) hud->Checkfatalbtnstatus();
}

void AIhitcontroller::Checkhealth(int damage, bool animated, int attack) {
    if (Isready || isRoundOver()) return;
    const FightLesson* tutorial = match()._tutorial;
    if (tutorial && !animated) damage = kTutorialSpecialMoveDamage;

    const bool blocking = _AIplayercontroller->Isblocking;
    // A blocked ordinary blow costs no health, yet the display and the sending below still run.
    if (!blocking || isFinisher(attack)) {
        const auto loss = float(_playermovement->Powerpunch * damage);
        // A block halves a finisher, rounded up to a whole number: a loss of 15 becomes 7.5 and
        // then 8.
        Health -= blocking ? std::ceil(loss / 2) : loss;
        log::debug("The opponent is hit: attack {}, damage {}, health {}", attack, damage, Health);
        Showdamagevaues(animated, damage, attack);
    }
    // Must stand before the drawing, the sending and the knock-out test, so that none of them sees
    // the zero. Health that is low but above 0 is left alone.
    if (tutorial && !tutorial->Isfinishattack && Health <= 0) Health = kTutorialHealthFloor;
    showHealth();
    _playermovement->sendOpponentHealth(Health);
    if (Health <= 0) knockOut(animated);
}

void AIhitcontroller::Showdamagevaues(bool animated, int damage, int attack) {
    popHitText();
    // A special move and the tutorial feed no meters. A finisher that breaks a block feeds the
    // special-move meter but not the two below it.
    if (!animated || match().Istutorial) return;
    Checkplayerfatalcount(damage);
    if (!_AIplayercontroller->Isblocking) Addplayerpowervalues(attack);
}

void AIhitcontroller::Checkplayerfatalcount(int amount) {
    Playermovement& player = *_playermovement;
    player.Fatalmovecount += float(amount);
    HudLink* hud = _UIcontrolref;
    if (!hud) return;
    // The HUD is given this blow's amount, while the robot keeps the running total that is
    // compared with the target.
    hud->Checkplayerfillcount(float(amount));
    if (player.Fatalmovecount < player.Fatalmovetargetvalue || _AIplayercontroller->IsAIGotFatalPower) return;
    hud->Specialmovebtn->show();
    if (FightLink* link = FightLink::online()) link->sendFatalButtonEnableEvent(true);
}

void AIhitcontroller::Addplayerpowervalues(int attack) {
    Playermovement& player = *_playermovement;
    const auto gain = float(rollMeterGain());
    const bool kick = isKick(attack);
    // Kicks fill the shield meter and punches the power-punch meter. With a target of 200 and
    // gains of 60, the fill runs 0.3, 0.6, 0.9, 1.2, and the fourth blow shows the button.
    const float fill = kick ? (player.Enableshieldcount += gain) / player.Shieldenabletarget
                            : (player.Enablepowepunchcount += gain) / player.Powepunchenabltarget;
    if (HudLink* hud = _UIcontrolref) {
        kick ? hud->AssignplayersShieldvalue(kPlayerSide, fill) : hud->AssignplayersPowerpunchvalue(kPlayerSide, fill);
        if (fill >= 1) (kick ? hud->Shieldbtn : hud->Powerpunchbtn)->show();
    }
    // The number shown comes from the meter gain and not from the health lost: a gain of 60 shows
    // 75.
    showHitText(fmt::format(" {}", std::ceil(1.25f * gain)));
}

void AIhitcontroller::Checkanim(int attack) {
    if (Isready) return;
    AIplayercontroller& opponent = *_AIplayercontroller;
    const bool offline = !storeManager::isMultiPlayer;
    // Falldownsetvalue works as a percentage: at 30, about seven rolls in ten turn the blow into a
    // stagger, which plays reaction (9 + 4) % 5 + 1 = 4. Online the attack stays as it came, so
    // this roll cannot alter it.
    if (float(rng().integer(0, 101)) > opponent.Falldownsetvalue && offline) attack = kStagger;
    if (match()._tutorial) attack = reactionInTutorial(attack);
    // Runs before the reaction because each second blow clears Isblocking, and react then plays
    // that blow as unblocked.
    CheckAIplayerAttackStatus();
    if (Isdead) return;

    if (react(opponent, attack, opponent.Isblocking)) {
        if (isFinisher(attack)) {
            ++FightMatch::Setmaxcombovalue;
        } else {
            ++FightMatch::Setperfectvalue;
            ++FightMatch::Setfirststrikevalue;
        }
    }
    // Attackstyle refuses to strike while Hitreaction is nonzero, so this has to come before the
    // counter-attack.
    _Thisanimator->setInt("Hitreaction", 0);
    if (opponent.Currentstate == Enemystatus::Attack && offline && prefs().getFlag(storeManager::Showtutorial)) {
        opponent.Attackstyle();
    }
    // Another blow restarts the wait: hits at 0 and 0.3 s leave the robot hurt until 0.8 s.
    restartTimer("Makeishurtfalse", 0.5f, &AIhitcontroller::Makeishurtfalse);
    isFinisher(attack) ? knockDown() : advanceTutorial();
}

// The two combo lessons end in a knock-down whatever the roll; nothing else in the tutorial does.
int AIhitcontroller::reactionInTutorial(int attack) {
    FightLesson& tutorial = *match()._tutorial;
    switch (tutorial.count) {
    case 6: tutorial.startTimer("EnableAfterCombomove", 1, &FightLesson::EnableAfterCombomove); return kPunchCount;
    case 8: tutorial.startTimer("EnableAfterComboKick", 1, &FightLesson::EnableAfterComboKick); return kPunchCount;
    default: return isFinisher(attack) ? 1 : attack;
    }
}

// Every second blow provokes the opponent, so that it cannot be beaten down at leisure.
void AIhitcontroller::CheckAIplayerAttackStatus() {
    // Blocked blows count as well, since this runs before react looks at the block.
    if (++Hitcount < 2) return;
    Hitcount = 0;
    _AIplayercontroller->IsAIready = true;
    _AIplayercontroller->Isblocking = false;
    _AIplayercontroller->Currentstate = Enemystatus::Attack;
}

void AIhitcontroller::knockDown() {
    // Isready holds the Reset state still, so the AI begins to recover only after Getup clears it.
    Isready = true;
    restartTimer("Getup", 1.5f, &AIhitcontroller::Getup);
    _AIplayercontroller->startTimer("Shakecam", 0.35f, &AIplayercontroller::Shakecam);
    _AIplayercontroller->Currentstate = Enemystatus::Reset;
    _Thisanimator->trigger("Stopwalk");
    showHitText(localised(rng().pick(Combotexts)));
    if (_UIcontrolref) _UIcontrolref->Checkfatalbtnstatus();
}

void AIhitcontroller::advanceTutorial() {
    FightLesson* tutorial = match()._tutorial;
    if (!tutorial) return;
    if (tutorial->count == 1) {
        // The step is raised first, so Resetbuttons receives 2. The next ordinary blow then finds
        // 2 and moves the lesson on to 3.
        tutorial->Resetbuttons(++tutorial->count);
    } else if (tutorial->count == 2) {
        ++tutorial->count;
        tutorial->startTimer("AttackAIplayer", 0.5f, &FightLesson::AttackAIplayer);
        tutorial->Hidehelp();
    }
}

void AIhitcontroller::Shieldreactionanim() {
    if (!Isready) _Thisanimator->trigger("Shieldreaction");
}

void AIhitcontroller::FinishmovebyPlayer() {
    // Plays the clip alone, without Getup's change of state and controls; the special move follows
    // a second later.
    _Thisanimator->trigger("Getup");
    _playermovement->model().get<Hitcontroller>()->startTimer("Playerspecialmove", 1,
                                                              &Hitcontroller::Playerspecialmove);
}

void AIhitcontroller::Getup() {
    HudLink* hud = _UIcontrolref;
    // A knocked-out robot keeps its animator off, which holds it on the floor. One still in the
    // fight needs it on before the Getup trigger below.
    _Thisanimator->setEnabled(!Isdead);
    if (Isdead) {
        _playermovement->Playeranim->trigger("Stopwalk");
        if (hud) hud->Disablecontrols();
        return;
    }
    Isready = Ishurt = false;
    _Thisanimator->trigger("Getup");
    _AIplayercontroller->Currentstate = Enemystatus::Idle;
    if (hud) hud->Enablecontrols();
    if (hud) hud->Checkfatalbtnstatus();
}

void AIhitcontroller::knockOut(bool animated) {
    if (_UIcontrolref) _UIcontrolref->Checkstarnow();
    Isdead = true;
    endRound();
    _AIplayercontroller->Currentstate = Enemystatus::Dead;
    // A special move has already shown its own ending, so the pose is frozen and the round
    // conceded at once. Otherwise the fall plays, the animator stops at 1.5 s and the winner
    // follows at 2.5 s.
    if (!animated) {
        Disableanimator();
        _playermovement->Resetallanims();
        return concede();
    }
    fall();
    restartTimer("ShowplayerWinanim", kSecondsUntilWinPose, &AIhitcontroller::concede);
    _AIplayercontroller->_particlehandler->Playsound(FightSound::FinalFall);
    _AIplayercontroller->_particlehandler->Stopmovesoundnow();
}

void AIhitcontroller::MakeAIPlayerDeadnow() {
    if (isRoundOver()) return;
    endRound();
    // Isdead stays false here, so a Getup still pending from a knock-down would raise the robot
    // again; fall cancels it. The AI needs no Dead state, because a finished match already stops
    // its behaviour.
    fall();
    _playermovement->Resetallanims();
    restartTimer("ShowPlayerWinanim", kSecondsUntilWinPose, &AIhitcontroller::concede);
    _AIplayercontroller->_particlehandler->Playsound(FightSound::HeavyHit);
}

// Reached through concede when offline, and from the online verdict once both healths are known.
void AIhitcontroller::ShowplayerWinanim() {
    _playermovement->Playeranim->trigger("Stopwalk");
    _playermovement->Playeranim->trigger("Win");
    _playermovement->Getfinishcampos();
}

void AIhitcontroller::resetOwnAnimator() {
    _AIplayercontroller->Resetallanims();
}

void AIhitcontroller::showOwnHitEffect() {
    _AIplayercontroller->Enablehitparticle();
}

} // namespace ib
