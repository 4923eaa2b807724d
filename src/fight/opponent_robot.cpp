/*
 * Starts a round for the opponent's robot, routes each fixed step to the local AI or to the replay
 * of an online player, and runs the intro camera, special moves and timed powers. Startnow comes
 * first: it clears old timers and binds the match, the player and the hit model that the later
 * methods work with. Rounds after the first stay on hold until a timer calls Enablestartnow. The
 * powers are pairs of enable and disable methods joined by a timer.
 */
#include "fight/opponent_robot.h"

#include "fight/fight_camera.h"
#include "fight/fight_match.h"
#include "fight/hit_models.h"
#include "fight/hud_link.h"
#include "fight/player_robot.h"
#include "fight/robot_sounds.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "shell/fight_audio.h"
#include "shell/wallet.h"

#include <algorithm>

namespace ib {
namespace {

/// How far beyond the reach a robot stops and starts to attack: its attacks step in.
float closeInOffset(Playernames robot) {
    switch (robot) {
    case Playernames::Communistsmasher: return 0.8f;
    case Playernames::Garammasala: return 0.85f;
    default: return 0.75f;
    }
}

} // namespace

Animator& AIplayercontroller::animator() const {
    return *AIplayeranim;
}

RobotController& AIplayercontroller::opponent() const {
    return *_playermovement;
}

HitModel& AIplayercontroller::hitModel() const {
    return *_AIhitcontroller;
}

void AIplayercontroller::afterSpecialMove() {
    Currentstate = Enemystatus::Idle;
    // In a finished match the controls are not restored from here, and the robot keeps its place.
    if (!_leveltarget || _leveltarget->Isfinishmatch) return;
    if (_UIcontrolref) _UIcontrolref->startTimer("Enablecontrols", 1, &HudLink::Enablecontrols);
    Resetpos();
}

void AIplayercontroller::Startnow(bool Assignhealth) {
    // This precedes each startTimer below, or it would also cancel the new round's own
    // Enablestartnow.
    cancelRobotTimers();
    distanceoffset = closeInOffset(Selectname);
    Isintro = true;
    Getinputvalues = FightAction::emptySlots();
    // The count starts at -1, so the first call makes this round 0.
    ++round_;
    Reversewalktimervalue = 0;

    // The health and meters are measured against the player, whom only the match knows.
    if (bindMatch()) {
        _playermovement = _leveltarget->_playermovement;
        _AIhitcontroller = model().get<AIhitcontroller>();
        _AIhitcontroller->bindTo(*this);
        if (Assignhealth) _AIhitcontroller->Health = float(AIplayerhealthvalue);
        // The weaker robot sets the scale. With healths of 100 and 140 the value is 100, so the
        // punch and shield meters fill at 800 and the special move at 80.
        const int Settargetvalue = std::min(AIplayerhealthvalue, _playermovement->Playerhealthvalue);
        AI_Enablepowepunchcount = AI_Enableshieldcount = 0;
        AI_Powepunchenabltarget = AI_Shieldenabletarget = float(8 * Settargetvalue);
        Fatalmovecount = 0;
        Fatalmovetarget = int(std::ceil(0.8f * float(Settargetvalue)));
        // A robot at least as strong as the player gets the lower threshold, so more of its rolls
        // pass it and soften the hit.
        Falldownsetvalue = AIplayerhealthvalue >= _playermovement->Playerhealthvalue ? 30 : 50;
        InitialAIpos = model().position();

        if (FightMatch::Currentround == 0) {
            Enablestartnow();
        } else {
            Currentstate = Enemystatus::None;
            // The hold raises _Startactionnow, and Enablestartnow lowers it four seconds later,
            // together with the change from None to Idle.
            holdAI();
            startTimer("Enablestartnow", 4, &AIplayercontroller::Enablestartnow);
        }
    }

    prepareModel(AI_Allshieldobjs);
    Disabletrailseffects();
    Disableshield();
    DisablePowerpunch();
    Getindexvalue();

    // The tutorial keeps the pace set in the template.
    if (_leveltarget && _leveltarget->Istutorial) return;
    Blocktime = 0.75f;
    Resettime = 0.25f;
    Blockratio = 95;
    // Cut by a tenth at each call and not restored here: 3 becomes 2.7, then 2.43, so the AI
    // pauses less as rounds go by.
    Idletime -= 0.1f * Idletime;
}

// Clears the AI's timers and flags but leaves Currentstate alone, so the caller chooses the state
// to wait in.
void AIplayercontroller::holdAI() {
    _Startactionnow = true;
    cancelTimer("Attackstyle");
    AIplayeranim->setInt("AI_Attackcount", 0);
    Attacktimer = Idletimer = Blocktimer = Resettimer = 0;
    Isblocking = IsAIready = Isspecialmove = IsAttacking = IsAIGotFatalPower = false;
}

void AIplayercontroller::Rematchmultiplayerreset() {
    Resetallanims();
    holdAI();
}

void AIplayercontroller::Enablestartnow() {
    Currentstate = Enemystatus::Idle;
    _Startactionnow = false;
}

// Multiplayer is tested first, so Istutorial matters only offline.
void AIplayercontroller::FixedUpdateMe() {
    if (storeManager::isMultiPlayer) {
        Checkmultiplayer();
    } else if (!Istutorial) {
        AIbehaviour();
    }
}

void AIplayercontroller::Checkmultiplayer() {
    IsautoAIactive ? AIbehaviour() : CheckMultiplayerinput();
}

// The attack flag falls with the clip it describes, or the robot would still count as attacking
// after the reset. Callers set their triggers after this call, so that the reset cannot sweep them
// away.
void AIplayercontroller::Resetallanims() {
    AIplayeranim->rebind();
    IsAIplayerisattacking = false;
}

// Mirrors the player's -1, which puts the two robots two units apart.
void AIplayercontroller::Resetpos() {
    setX(model(), 1);
}

// The second half of the intro: the player's Enablenow starts it by timer, and this robot's own
// Enablenow closes it after kIntroSeconds.
void AIplayercontroller::Getintrocampos() {
    startIntro();
    startTimer("Enablenow", kIntroSeconds, &AIplayercontroller::Enablenow);
    if (_leveltarget->_soundmanager) _leveltarget->_soundmanager->Playbgsound();
}

void AIplayercontroller::Enablenow() {
    Isintro = false;
    _leveltarget->Iscamstable = true;

    // The path ends in this very frame, and its last step would carry the rig off again.
    tween::stop(_camfollow->rig());
    _camfollow->rig().setPosition({0, 0, 0});
    const tween::Options settle{.time = 0.5f, .ease = Ease::Linear};
    tween::rotateTo(_camfollow->object(), {10, 0, 0}, settle);
    tween::moveTo(_camfollow->object(), {0, 0.74f, -4.77f}, settle);
    startTimer("Disablecamstable", 3, &AIplayercontroller::Disablecamstable);

    if (HudLink* hud = _UIcontrolref) {
        hud->Enableblackscreen();
        hud->startTimer("Showstartanim", 1.5f, &HudLink::Showstartanim);
    }
}

void AIplayercontroller::Disablecamstable() {
    _camfollow->Offsetx = 2;
    _camfollow->Offsetz = 3.25f;
}

void AIplayercontroller::Setrootpos(float offset) {
    placeRobots(_playermovement->model(), 0, model(), offset);
}

void AIplayercontroller::Getfinishcampos() {
    Setrootpos(6);
    // The exchange lets the finish view start only while the flag is still down, so a repeated
    // call merely places the robots again.
    if (!std::exchange(IsfinishmatchAI, true)) startFinishView(FightMatch::NoofAIplayerwin);
}

void AIplayercontroller::SpecialmoveAI() {
    Resetallanims();
    AIplayeranim->trigger("Specialmove");
    Currentstate = Enemystatus::Specialattack;
    Getspecialmovecampos(*Specialmovecam);
    Fatalmovecount = 0;
    Isspecialmove = true;
}

void AIplayercontroller::SpecialmoveReactionAI() {
    Resetallanims();
    // The index is that of the robot making the move, not of this one, and is set before the
    // trigger so that the reaction can be matched to the attacker.
    AIplayeranim->setInt("SpecialmoveIndex", _playermovement->Playerindexvalue);
    AIplayeranim->trigger("Specialmovereaction");
    Isspecialmove = true;
    // An attack still waiting on this timer would break into the reaction.
    cancelTimer("Attackstyle");
    Disabletrailseffects();
    _particlehandler->Showeffectnow();
}

// Restarting the timer gives a second activation its full time, instead of letting the first one's
// timer end it early.
void AIplayercontroller::AI_Enablepowerpunch() {
    restartTimer("DisablePowerpunch", kPowerUpSeconds, &AIplayercontroller::DisablePowerpunch);
    AIplayeranim->trigger("Activable");
    showAll(AI_Punchparticles);
    AI_Enablepowepunchcount = 0;
}

void AIplayercontroller::AI_Enableshieldnow() {
    if (Istutorial) return;
    AI_Isshieldenable = true;
    restartTimer("Disableshield", kPowerUpSeconds, &AIplayercontroller::Disableshield);
    AIplayeranim->trigger("Activable");
    AI_Enableshieldcount = 0;
    showAll(AI_Allshieldobjs);
}

void AIplayercontroller::Disableshield() {
    AI_Isshieldenable = false;
    hideAll(AI_Allshieldobjs);
}

} // namespace ib
