// The local AI: it idles, walks in, attacks in series, now and then blocks, and backs off from a player it has floored.
#include "fight/opponent_robot.h"

#include "fight/animation_events.h"
#include "fight/fight_match.h"
#include "fight/hit_models.h"
#include "fight/player_robot.h"
#include "fight/robot_sounds.h"
#include "platform/core/clocks.h"
#include "platform/core/random.h"
#include "platform/motion/animator.h"
#include "shell/wallet.h"

namespace ib {
namespace {

// Seconds between two ticks of a walk, and also the wait before the first one.
constexpr float kStepSeconds = 0.5f;
constexpr float Reversewalktimer = 1.25f;
/// Until this step of the tutorial the opponent's attack phase never ends: the player has yet to block.
constexpr int kTutorialBlockedStep = 4;

/// Adds this frame to the timer; past `length` it answers true and starts again.
bool runsOut(float& timer, float length) {
    // Has to be called once per frame while its state lasts. With a length of 1.25 and frames of
    // 0.5 s, the third call reaches 1.5 and answers true; the surplus 0.25 is dropped.
    timer += frameClock().delta();
    if (timer <= length) return false;
    timer = 0;
    return true;
}

} // namespace

// While one of these conditions holds no state runs, so the state timers stand still too and
// resume where they stopped.
void AIplayercontroller::AIbehaviour() {
    const FightMatch& match = *_leveltarget;
    if (Isspecialmove || Isintro || _Startactionnow || match.Isintro || match.Isfinishmatch) return;
    if (match._tutorial && match._tutorial->MakeAIIdle) return;
    Changestates();
}

void AIplayercontroller::Changestates() {
    using enum Enemystatus;
    switch (Currentstate) {
    case Dead: return;
    // Returns early to keep IsAIplayerisattacking, which a blow sets and the range check and
    // Dashforward read. The states that break out of the switch have it cleared below.
    case Attack: return AttackNow();
    case Idle: Idlestate(); break;
    case Move: Checkclosetoplayer(); break;
    case Defend: Block(); break;
    case Moveback: Dashreverse(); break;
    case Specialattack: Specialattackstate(); break;
    case Reset: ResetPlayerAI(); break;
    case None: cancelAdvance(); break;
    }
    IsAIplayerisattacking = false;
}

float AIplayercontroller::gapToPlayer() const {
    const float distance = glm::distance(model().position(), _playermovement->model().position());
    return distance - distanceoffset - _playermovement->Distancebetweenotherplayer;
}

bool AIplayercontroller::isPlayerDown() const {
    return _playermovement->_playerhitcontroller->Isready;
}

void AIplayercontroller::cancelAdvance() {
    cancelTimer("Attackstyle");
    cancelTimer("Dashforward");
}

void AIplayercontroller::idleOrAttack(int rolls) {
    // Roughly one roll in four rests; the others open a new attack phase, with Attacktimer cleared
    // so that it gets its full length.
    if (rng().integer(0, rolls) < 25) {
        Currentstate = Enemystatus::Idle;
        return;
    }
    Attacktimer = 0;
    IsAIready = true;
    Currentstate = Enemystatus::Attack;
}

void AIplayercontroller::Idlestate() {
    IsAttacking = false;
    AIplayeranim->setInt("AI_Attackcount", 0);
    // The Walk flag limits this to the first idle frame after a walk, so the triggers are not
    // fired again in each frame.
    if (AIplayeranim->getBool("Walk")) {
        Resetallanims();
        AIplayeranim->trigger("Idle");
        AIplayeranim->trigger("Stopwalk");
        cancelAdvance();
    }
    if (runsOut(Idletimer, Idletime)) {
        // A retreat leaves IsAIready false, and the Move state does nothing without it.
        IsAIready = true;
        Currentstate = Enemystatus::Move;
    }
}

void AIplayercontroller::Checkclosetoplayer() {
    if (!IsAIready) return;
    const bool walking = AIplayeranim->getBool("Walk");
    if (gapToPlayer() < 0) {
        if (walking) {
            AIplayeranim->setBool("Walk", false);
            AIplayeranim->trigger("Stopwalk");
            cancelTimer("Attackstyle");
        }
        // AttackNow sets IsAttacking before it calls this, so a series in progress is not entered
        // afresh; arriving from the Move state is what switches to Attack.
        if (!IsAttacking) {
            Currentstate = Enemystatus::Attack;
            IsAIplayerisattacking = false;
        }
        return;
    }

    // Out of reach the series counts as broken off, and the next AttackNow may start a new one.
    IsAttacking = false;
    if (walking) return;
    if (_AIhitcontroller->Ishurt || IsAIplayerisattacking) {
        AIplayeranim->trigger("Stopwalk");
    } else {
        AIplayeranim->setBool("Walk", true);
        AIplayeranim->trigger("Startwalk");
        _particlehandler->Playsound(FightSound::Footstep);
    }
    // One tick is enough: this line runs in every frame that the robot is too hurt to walk.
    repeatEachStep("Dashforward", &AIplayercontroller::Dashforward);
    cancelTimer("Attackstyle");
}

void AIplayercontroller::Dashforward() {
    // No routine runs after the round to end this tick, and its footsteps would sound on behind the result.
    if (_leveltarget->Isfinishmatch) return cancelTimer("Dashforward");
    if (IsAIplayerisattacking) return;
    if (_AIhitcontroller->Ishurt || isPlayerDown() || Isspecialmove) {
        // The tick keeps running here, so the walk resumes by itself once the hindrance has
        // passed. Arriving at the player, below, ends it.
        AIplayeranim->trigger("Stopwalk");
    } else if (gapToPlayer() <= 0) {
        AIplayeranim->trigger("Stopwalk");
        cancelTimer("Dashforward");
    } else {
        if (IsAIready) AIplayeranim->trigger("Startwalk");
        _particlehandler->Playsound(FightSound::Footstep);
    }
}

void AIplayercontroller::AttackNow() {
    if (!IsAIready) return;
    // The exchange lets one series start one timer, however many frames the phase lasts. Later
    // blows follow from Attackcompleted.
    if (!std::exchange(IsAttacking, true)) startTimer("Attackstyle", 0, &AIplayercontroller::Attackstyle);

    const FightLesson* tutorial = _leveltarget->_tutorial;
    // runsOut stands first so that the timer also advances, and wraps, in tutorial steps where its
    // answer is ignored.
    if (runsOut(Attacktimer, Attacktime) && (!tutorial || tutorial->count >= kTutorialBlockedStep)) {
        cancelTimer("Attackstyle");
        Currentstate = Enemystatus::Reset;
    }
    // With the player on the floor, a blow still being played is allowed to end before the robot
    // checks its distance and perhaps starts to walk.
    if (!isPlayerDown() || AIplayeranim->getInt("AI_Attackcount") == 0) Checkclosetoplayer();
    Checkblocking();
}

void AIplayercontroller::Checkblocking() {
    if (Blockattackrate <= Blockratio || Isblocking) return;
    Block();
    Blockattackrate = 0;
}

void AIplayercontroller::Attackstyle() {
    HeavyPunchnow();
    // Checked after the blow is chosen, so a full meter turns the next frame into a special move.
    // A player on the floor postpones it.
    if (Fatalmovecount > Fatalmovetarget && !isPlayerDown() && !Isspecialmove) {
        Currentstate = Enemystatus::Specialattack;
    }
}

void AIplayercontroller::HeavyPunchnow() {
    // A nonzero Hitreaction blocks a new blow, so a caller that wants to strike back has to clear
    // it first.
    if (isPlayerDown() || AIplayeranim->getInt("Hitreaction") != 0) return;
    // The draw starts at 1 because an AI_Attackcount of 0 stands for no attack.
    Countvalue = rng().integer(1, 11);
    AIplayeranim->setInt("AI_Attackcount", Countvalue);
    IsAIplayerisattacking = true;
}

void AIplayercontroller::Attackcompleted() {
    if (storeManager::isMultiPlayer) return;
    // Clearing the count and drawing anew chains one blow to the next. Online this is skipped, as
    // blows there come from the other player's records.
    AIplayeranim->setInt("AI_Attackcount", 0);
    // A robot that has won the round does not go on beating the air.
    if (!_leveltarget->Isfinishmatch) Attackstyle();
}

void AIplayercontroller::Block() {
    IsAttacking = false;
    // Checkblocking calls this from within the Attack state; setting Defend here is what brings
    // the following frames back until Blocktime has passed.
    Currentstate = Enemystatus::Defend;
    Isblocking = true;
    if (!AIplayeranim->getBool("Block")) {
        AIplayeranim->setBool("Block", true);
        cancelAdvance();
    }
    if (runsOut(Blocktimer, Blocktime)) {
        AIplayeranim->setBool("Block", false);
        Isblocking = false;
        idleOrAttack(100);
    }
}

void AIplayercontroller::ResetPlayerAI() {
    // A floored robot waits here without using up Resettimer, so the recovery time counts from
    // when it is up.
    if (_AIhitcontroller->Isready) return;
    // Must come before the roll below, which may set IsAIready for a new attack phase.
    IsAIready = IsAttacking = Isblocking = false;
    Blocktimer = 0;
    AIplayeranim->trigger("Stopwalk");
    cancelAdvance();
    if (runsOut(Resettimer, Resettime)) idleOrAttack(101);
    AIplayeranim->setBool("Block", false);
    AIplayeranim->setBool("Walk", false);
    AIplayeranim->setInt("AI_Attackcount", 0);
}

void AIplayercontroller::Dashreverse() {
    // A value of 0 marks the first frame of a retreat, the one that starts the step tick.
    if (Reversewalktimervalue <= 0) {
        cancelAdvance();
        AIplayeranim->trigger("Stopwalk");
        repeatEachStep("Reversewalkanim", &AIplayercontroller::Reversewalkanim);
    }
    if (runsOut(Reversewalktimervalue, Reversewalktimer)) {
        Currentstate = Enemystatus::Idle;
        IsAIready = false;
        AIplayeranim->trigger("Stopwalk");
        cancelTimer("Reversewalkanim");
        cancelTimer("Attackstyle");
    }
}

void AIplayercontroller::Reversewalkanim() {
    if (Currentstate == Enemystatus::Moveback) return AIplayeranim->trigger("Startreversewalk");
    // Something cut the retreat short; it must not go on underneath the new state.
    cancelTimer("Reversewalkanim");
    // Without this the next retreat would look as if it were already under way: its tick would not
    // start and its time would be cut short.
    Reversewalktimervalue = 0;
}

void AIplayercontroller::repeatEachStep(std::string_view name, void (AIplayercontroller::*step)()) {
    // Starting again replaces the old timer, so calls in successive frames keep pushing the first
    // tick back to half a second after the last of them.
    cancelTimer(name);
    repeatTimer(name, kStepSeconds, kStepSeconds, step);
}

void AIplayercontroller::Specialattackstate() {
    // The state can be stepped again before it changes; Isspecialmove keeps the move from being
    // launched twice.
    if (!Isspecialmove) model().get<Hitcontroller>()->AIplayerspecialmove();
    cancelAdvance();
}

} // namespace ib
