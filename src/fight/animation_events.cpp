#include "fight/animation_events.h"

#include "fight/fight_camera.h"
#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "fight/robot_sounds.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "platform/core/random.h"
#include "platform/motion/tween.h"
#include "shell/localisation.h"

namespace ib {
namespace {

using Enemystatus = AIplayercontroller::Enemystatus;

constexpr std::size_t kBodyPoint = 0;
constexpr std::size_t kStrikePoint = 1;
/// A special move takes this share of its performer's full health.
constexpr int kSpecialMoveDivisor = 4;
constexpr float kSecondsDownAfterSpecialMove = 2;

void stopRoundClock() {
    if (UIcontrol::Obj) UIcontrol::Obj->Stoptimer = true;
}

bool isMatchOver() {
    return Leveltarget::Obj && Leveltarget::Obj->Isfinishmatch;
}

} // namespace

Hitcontroller::Hitcontroller() {
    onMessage("CheckPlayerAttack", &Hitcontroller::CheckPlayerAttack);
    onMessage("Checkcollisions", &Hitcontroller::Checkcollisions);
    onMessage("Resetplayerattack", &Hitcontroller::Resetplayerattack);
    onMessage("Resetplayers", &Hitcontroller::Resetplayers);
    onMessage("Endofspecialmove", &Hitcontroller::Endofspecialmove);
    onMessage("Finishwalk", &Hitcontroller::Finishwalk);
    onMessage("FinishofAIattack", &Hitcontroller::FinishofAIattack);
    onMessage("Camshakenow", &Hitcontroller::Camshakenow);
    onMessage("Showshooteffect", &Hitcontroller::Showshooteffect);
    onMessage("Walksound", &Hitcontroller::Walksound);
}

RobotController& Hitcontroller::ownRobot() const {
    if (Isplayer) return *_playermovement;
    return *_AIplayercontroller;
}

void Hitcontroller::Hitcontrollerstart() {
    if (Leveltarget::Obj) {
        _playermovement = Leveltarget::Obj->_playermovement;
        _AIplayercontroller = Leveltarget::Obj->_AIplayercontroller;
    }
    Blockhitobj = object().find("Blockhit1");
    if (!Blockhitobj) return;
    Blockhitobj->hide();
    if (!Blockhitobj->get<Disableit>()) Blockhitobj->add<Disableit>(0.15f);
}

void Hitcontroller::Disableblockhit() {
    if (Blockhitobj) Blockhitobj->hide();
}

void Hitcontroller::CheckPlayerAttack() {
    Particlehandler& sounds = *ownRobot()._particlehandler;
    if (Isplayer) {
        Playermovement& player = *_playermovement;
        player.Isattacking = true;
        _AIplayercontroller->Blockattackrate = rng().integer(0, 101);
        player.Resetattack();
        player.Disabletrialeffects();
        if (player.Player_Heavyattackcount != 0) sounds.Playsound(FightSound::PunchSwing);
        if (player.Player_Lightattackcount != 0) sounds.Playsound(FightSound::KickSwing);
    } else {
        _AIplayercontroller->Disabletrailseffects();
        sounds.Playsound(isKick(_AIplayercontroller->Countvalue) ? FightSound::KickSwing : FightSound::PunchSwing);
    }
    Isplayerwounded = IsAIplayerwounded = false;
}

void Hitcontroller::Checkcollisions(int attack) {
    // A blow that is still under way when the round ends changes nothing.
    const bool counts = !isMatchOver();
    if (!Isplayer) {
        if (counts && !IsAIplayerwounded) CheckAIhit(attack);
        _AIplayercontroller->IsAIplayerisattacking = false;
    } else if (!Isplayerwounded) {
        if (counts) Checkhit(attack);
        _playermovement->Isattacking = _playermovement->Isplayerattacking = false;
    }
}

bool Hitcontroller::reaches(const RobotController& victim) const {
    const Object* strike = Allobjs[kStrikePoint];
    const auto* victimEvents = victim.model().get<Hitcontroller>();
    const Object* body = victimEvents ? victimEvents->Allobjs[kBodyPoint].get() : nullptr;
    if (!strike || !body) return false;
    const float reach = _playermovement->Distancebetweenotherplayer;
    // Negative when the robots have crossed, which counts as in reach.
    const float gap = _AIplayercontroller->model().position().x - _playermovement->model().position().x;
    return gap <= reach || std::abs(strike->position().x - body->position().x) < reach / 6;
}

void Hitcontroller::Checkhit(int attack) {
    if (!reaches(*_AIplayercontroller)) return;
    IsAIplayerwounded = true;
    AIhitcontroller& victim = *_AIplayercontroller->_AIhitcontroller;
    if (_AIplayercontroller->AI_Isshieldenable) return victim.Shieldreactionanim();
    victim.Checkhealth(_playermovement->Damagevalues[0], true, attack);
    victim.Checkanim(attack);
}

void Hitcontroller::CheckAIhit(int attack) {
    if (!reaches(*_playermovement)) return;
    Isplayerwounded = true;
    Playerhitcontroller& victim = *_playermovement->_playerhitcontroller;
    if (_playermovement->Isshieldenable) return victim.Shieldreactionanim();
    victim.Checkhealth(_AIplayercontroller->Damagevalues[0], true, attack);
    victim.Checkanim(attack);
}

void Hitcontroller::Resetplayerattack() {
    if (!Isplayer) {
        _AIplayercontroller->IsAIplayerisattacking = false;
        return;
    }
    _playermovement->Isplayerattacking = _playermovement->Ismovenow = false;
    // The impact clears this too, but not for a robot that was hit on its shield meanwhile, which could never walk
    // again.
    _playermovement->Isattacking = false;
    _playermovement->_playerhitcontroller->Ishurt = false;
}

void Hitcontroller::Resetplayers() {
    if (Isplayer) return _playermovement->Resetallanims();
    _AIplayercontroller->Resetallanims();
    _AIplayercontroller->Currentstate = Enemystatus::Reset;
}

void Hitcontroller::Finishwalk() {
    if (Isplayer) {
        _playermovement->Ismovenow = false;
        _playermovement->Checkcontinuousmove();
    } else {
        _AIplayercontroller->Ismove = true;
        _AIplayercontroller->stopMovement();
    }
}

void Hitcontroller::FinishofAIattack() {
    if (!Isplayer) _AIplayercontroller->Attackcompleted();
}

void Hitcontroller::Camshakenow() {
    Isplayer ? _playermovement->Shakecam() : _AIplayercontroller->Shakecam();
}

void Hitcontroller::Showshooteffect(int set) {
    Isplayer ? _playermovement->EnableSpecialparticles(set) : _AIplayercontroller->AI_EnableSpecialparticles(set);
}

void Hitcontroller::Walksound() {
    ownRobot()._particlehandler->Playsound(FightSound::Footstep);
}

void Hitcontroller::Playerspecialmove() {
    _playermovement->Specialmove();
    _AIplayercontroller->SpecialmoveReactionAI();
    stopRoundClock();
}

void Hitcontroller::AIplayerspecialmove() {
    _AIplayercontroller->SpecialmoveAI();
    _playermovement->Specialmovereactionplayer();
    stopRoundClock();
}

void Hitcontroller::Endofspecialmove() {
    startTimer("Resetspecialmove", 0.75f, &Hitcontroller::Resetspecialmove);
    Object& rig = _playermovement->_camfollow->rig();
    tween::stop(rig);
    tween::rotateTo(rig, {0, 0, 0}, {.time = 1.5f, .delay = 0.8f});
    Isplayer ? endPlayerSpecialMove() : endOpponentSpecialMove();
}

void Hitcontroller::endPlayerSpecialMove() {
    AIhitcontroller& victim = *_AIplayercontroller->_AIhitcontroller;
    victim.Checkhealth(_playermovement->Playerhealthvalue / kSpecialMoveDivisor, false, 0);
    _AIplayercontroller->Currentstate = Enemystatus::None;
    victim.startTimer("Getup", kSecondsDownAfterSpecialMove, &AIhitcontroller::Getup);
    // The title says it, across the screen.
    victim.showHitText("");
    if (UIcontrol::Obj) UIcontrol::Obj->Showfatalmove(0);
    if (Leveltarget::Obj && !Leveltarget::Obj->Isfinishmatch) _playermovement->Resetpos();
}

void Hitcontroller::endOpponentSpecialMove() {
    Playerhitcontroller& victim = *_playermovement->_playerhitcontroller;
    victim.Checkhealth(_AIplayercontroller->AIplayerhealthvalue / kSpecialMoveDivisor, false, 0);
    victim.startTimer("Getup", kSecondsDownAfterSpecialMove, &Playerhitcontroller::Getup);
    victim.showHitText("");
    if (UIcontrol::Obj) UIcontrol::Obj->Showfatalmove(1);
    _AIplayercontroller->Currentstate = Enemystatus::Idle;
    if (!Leveltarget::Obj || Leveltarget::Obj->Isfinishmatch) return;
    if (UIcontrol::Obj) UIcontrol::Obj->startTimer("Enablecontrols", 1, &UIcontrol::Enablecontrols);
    _AIplayercontroller->Resetpos();
}

void Hitcontroller::Resetspecialmove() {
    _playermovement->Isspecialmove = _playermovement->Isplayerspecialmove = false;
    _AIplayercontroller->Isspecialmove = false;
}

} // namespace ib
