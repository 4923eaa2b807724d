/*
 * Answers the named events of a robot's animation clips and settles blows and special moves
 * between the two robots. An attack's opening event clears the shared wounded flags, its impact
 * event tests the distance and passes a hit to the victim's HitModel, and later events free the
 * attack and walk flags. Each instance acts for one robot, chosen by Isplayer. Hitcontrollerstart
 * must bind both robots before the events arrive, because the handlers use them without a null
 * test.
 */
#include "fight/animation_events.h"

#include "fight/fight_camera.h"
#include "fight/fight_match.h"
#include "fight/hit_models.h"
#include "fight/hud_link.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "fight/robot_sounds.h"
#include "platform/core/random.h"
#include "platform/motion/tween.h"
#include "shell/localisation.h"

namespace ib {
namespace {

using Enemystatus = AIplayercontroller::Enemystatus;

// Indices into Allobjs, which must be filled in this order: a strike pairs one robot's strike
// point with the other's body point.
constexpr std::size_t kBodyPoint = 0;
constexpr std::size_t kStrikePoint = 1;
/// A special move takes this share of its performer's full health.
constexpr int kSpecialMoveDivisor = 4;
constexpr float kSecondsDownAfterSpecialMove = 2;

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

RobotController* Hitcontroller::robot() const {
    if (Isplayer) return _playermovement.get();
    return _AIplayercontroller.get();
}

void Hitcontroller::Hitcontrollerstart() {
    // With no current match both references stay null, and so does the result of robot().
    if (const FightMatch* match = FightMatch::current) {
        _playermovement = match->_playermovement;
        _AIplayercontroller = match->_AIplayercontroller;
    }
    Blockhitobj = object().find("Blockhit1");
    if (!Blockhitobj) return;
    Blockhitobj->hide();
    // The test keeps a repeated start from adding a second Disableit.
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
    // Both flags drop whichever robot attacks, so a new swing by one also lets a blow of the other
    // that is still under way land again.
    Isplayerwounded = IsAIplayerwounded = false;
}

void Hitcontroller::Checkcollisions(int attack) {
    // A blow that is still under way when the round ends changes nothing.
    const bool counts = !isMatchOver();
    // The opponent's attack flag drops at every impact, landed or not. The player's flags drop
    // here only if the player was not hit first; otherwise they wait for Resetplayerattack.
    if (!Isplayer) {
        if (counts && !IsAIplayerwounded) CheckAIhit(attack);
        _AIplayercontroller->IsAIplayerisattacking = false;
    } else if (!Isplayerwounded) {
        if (counts) Checkhit(attack);
        _playermovement->Isattacking = _playermovement->Isplayerattacking = false;
    }
}

bool Hitcontroller::isMatchOver() const {
    const RobotController* own = robot();
    return own && own->_leveltarget && own->_leveltarget->Isfinishmatch;
}

void Hitcontroller::stopRoundClock() const {
    const RobotController* own = robot();
    if (own && own->_UIcontrolref) own->_UIcontrolref->Stoptimer = true;
}

bool Hitcontroller::reaches(const RobotController& victim) const {
    const Object* strike = Allobjs[kStrikePoint];
    const auto* victimEvents = victim.model().get<Hitcontroller>();
    const Object* body = victimEvents ? victimEvents->Allobjs[kBodyPoint].get() : nullptr;
    // A missing point makes the blow a miss, even when the robots stand within reach.
    if (!strike || !body) return false;
    const float reach = _playermovement->Distancebetweenotherplayer;
    // Negative when the robots have crossed, which counts as in reach.
    const float gap = _AIplayercontroller->model().position().x - _playermovement->model().position().x;
    // With a reach of 3, a gap of 2.9 hits outright. At a gap of 3.4 the blow still lands if the
    // strike point is less than 0.5 from the victim's body point. The reach is read from the
    // player's robot for both sides.
    return gap <= reach || std::abs(strike->position().x - body->position().x) < reach / 6;
}

void Hitcontroller::Checkhit(int attack) {
    strike(attack);
}

void Hitcontroller::CheckAIhit(int attack) {
    strike(attack);
}

void Hitcontroller::strike(int attack) {
    const RobotController& striker = ownRobot();
    RobotController& victim = striker.opponent();
    // A miss leaves before the flag is set, so the other robot's own blow can still land.
    if (!reaches(victim)) return;
    // Until either robot starts its next attack, the one hit lands nothing.
    (Isplayer ? IsAIplayerwounded : Isplayerwounded) = true;
    HitModel& hit = victim.hitModel();
    // The victim's flag is already set, so a blow stopped by the shield still cancels the attack
    // the victim had under way, but it skips the health and hit animation calls below.
    if (victim.isShielded()) return hit.Shieldreactionanim();
    // The damage is the first entry for every attack number; the number itself is only passed
    // along.
    hit.Checkhealth(striker.Damagevalues[0], true, attack);
    hit.Checkanim(attack);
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
        // Cleared before the call, so that Checkcontinuousmove finds the finished step already
        // released.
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
    ownRobot().Shakecam();
}

void Hitcontroller::Showshooteffect(int set) {
    ownRobot().showSpecialParticles(set);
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
    // The special move flags clear after 0.75 seconds, just before the rig starts to turn back at
    // 0.8; the turn then ends at 2.3.
    startTimer("Resetspecialmove", 0.75f, &Hitcontroller::Resetspecialmove);
    Object& rig = _playermovement->_camfollow->rig();
    // Ends whatever motion the rig still has, and must come before the new rotation is started.
    tween::stop(rig);
    tween::rotateTo(rig, {0, 0, 0}, {.time = 1.5f, .delay = 0.8f});

    RobotController& striker = ownRobot();
    HitModel& victim = striker.opponent().hitModel();
    // The damage is a share of the striker's full health, not the victim's: a striker with 400
    // takes 100, whatever health it has left.
    victim.Checkhealth(striker.fullHealth() / kSpecialMoveDivisor, false, 0);
    victim.restartTimer("Getup", kSecondsDownAfterSpecialMove, &HitModel::Getup);
    // The title says it, across the screen.
    victim.showHitText("");
    if (striker._UIcontrolref) striker._UIcontrolref->Showfatalmove(striker.hudSide());
    striker.afterSpecialMove();
}

// Clears both robots' flags, whichever performed the move. While one stays set, Camfollow keeps
// looking at a single robot and does not return to following the fight.
void Hitcontroller::Resetspecialmove() {
    _playermovement->Isspecialmove = _playermovement->Isplayerspecialmove = false;
    _AIplayercontroller->Isspecialmove = false;
}

} // namespace ib
