// AIplayercontroller: the opponent's robot, driven by the local AI or, online, by the other player's actions.
#pragma once

#include "fight/fight_link.h"
#include "fight/robot_controller.h"
#include "platform/core/per_run.h"

#include <deque>

namespace ib {

class AIhitcontroller;
class Playermovement;

class AIplayercontroller : public RobotController {
public:
    enum class Enemystatus { Idle, Move, Attack, Defend, Moveback, Specialattack, Dead, Reset, None };

    /// Nobody joined the online match, and the local AI stands in.
    static inline bool& IsautoAIactive = perRun(false);

    // From the template.
    Ref<Animator> AIplayeranim;
    Ref<Object> _AIhand; ///< What the camera looks at.
    Ref<Object> Specialmovecam;
    ObjectRefs AI_Punchparticles;
    ObjectRefs AI_Hitparticle;
    ObjectRefs AI_Specialparticles;

    Ref<Playermovement> _playermovement;
    Ref<AIhitcontroller> _AIhitcontroller;
    int AIplayerindexvalue = 1; ///< 1 to 15.
    int AIplayerhealthvalue = 100;
    Vec3 InitialAIpos{};

    // The AI's pace, in seconds.
    float Idletime = 3;
    float Attacktime = 3;
    float Blocktime = 1;
    float Resettime = 3;

    // The three meters.
    float AI_Enablepowepunchcount = 0;
    float AI_Powepunchenabltarget = 100;
    float AI_Enableshieldcount = 0;
    float AI_Shieldenabletarget = 100;
    int Fatalmovecount = 0;
    int Fatalmovetarget = 50;

    Enemystatus Currentstate = Enemystatus::Idle;
    /// Scripted by the tutorial: the AI does not run.
    bool Istutorial = false;
    /// The opponent has won the round.
    bool IsfinishmatchAI = false;
    bool AI_Isshieldenable = false;
    bool Isblocking = false;
    /// It may close in and attack.
    bool IsAIready = false;
    /// An attack's clip is under way.
    bool IsAIplayerisattacking = false;
    /// The online opponent has reported a full special-move meter.
    bool IsAIGotFatalPower = false;
    /// A replayed step is under way.
    bool Ismove = false;
    int Countvalue = 0;      ///< The last attack drawn, 1 to 10.
    int Blockattackrate = 0; ///< Rolled, 0 to 100, at each attack of the player.
    /// A reaction roll above this turns a hit, even a finisher, into a mere stagger.
    float Falldownsetvalue = 0;

    Animator& animator() const override;
    RobotController& opponent() const override;
    HitModel& hitModel() const override;
    bool isShielded() const override { return AI_Isshieldenable; }
    void afterSpecialMove() override;
    int fullHealth() const override { return AIplayerhealthvalue; }
    int hudSide() const override { return 1; }

    // Rounds
    /// A revive keeps the opponent's health.
    void Startnow(bool Assignhealth);
    void Getindexvalue() { AIplayerindexvalue = robotIndex(); }
    void Rematchmultiplayerreset();
    void Enablestartnow();
    /// The robot's step of each frame.
    void FixedUpdateMe();
    void Resetallanims();
    void Resetpos();

    // Set pieces
    void Getintrocampos();
    void Enablenow();
    void Getfinishcampos();
    void Shakecam() override { shakeCamera(0.5f); }

    // The local AI
    void Idlestate();
    void Attackstyle();
    void Attackcompleted();

    // Powers
    void SpecialmoveAI();
    void SpecialmoveReactionAI();
    void AI_Enablepowerpunch();
    void DisablePowerpunch() { hideAll(AI_Punchparticles); }
    void AI_Enableshieldnow();
    void Disableshield();

    // Effects
    void Disabletrailseffects() { hideTrails(); }
    void Enablehitparticle() override { showHitEffect(AI_Hitparticle); }
    void AI_EnableSpecialparticles(int num) { showSpecialEffects(AI_Specialparticles, num); }
    void showSpecialParticles(int set) override { AI_EnableSpecialparticles(set); }

    // The replay of an online opponent
    /// Queues a record from the other device; the step replays one a frame, in order.
    void receive(FightAction action);
    void stopMovement();
    /// Waits for the other device to end the round too, and then gives it to the winner.
    Routine judgeOnlineRound();

private:
    void holdAI();
    void Disablecamstable();
    void Setrootpos(float offset);
    void Checkmultiplayer();

    void AIbehaviour();
    void Changestates();
    void Checkclosetoplayer();
    void Dashforward();
    void AttackNow();
    void Checkblocking();
    void HeavyPunchnow();
    void Block();
    void ResetPlayerAI();
    void Dashreverse();
    void Specialattackstate();
    void Reversewalkanim();
    /// Runs `step` at the pace of a walk, in place of any timer of that name.
    void repeatEachStep(std::string_view name, void (AIplayercontroller::*step)());
    void cancelAdvance();
    /// After a block or a pause: idles on a roll below 25 of `rolls`, else attacks again.
    void idleOrAttack(int rolls);
    /// How much further than the reach, less the step an attack takes, the player stands.
    float gapToPlayer() const;
    bool isPlayerDown() const;

    void CheckMultiplayerinput();
    void takeNextRecord();
    void takeRecord(const FightAction& action);
    void setPlayerPositions(const FightAction& action);
    void replayWalk();
    void replayAttacks();
    void replayBlock();
    void replayPower();

    ObjectRefs AI_Allshieldobjs;
    float distanceoffset = 1;
    int Blockratio = 10;
    /// Holds the AI still while a later round begins.
    bool _Startactionnow = false;
    /// A series of attacks has been started in this attack phase.
    bool IsAttacking = false;
    float Idletimer = 0;
    float Attacktimer = 0;
    float Blocktimer = 0;
    float Resettimer = 0;
    float Reversewalktimervalue = 0;

    std::deque<FightAction> received_;
    /// Counted from 0 over all matches of this arena: this device's round, and that of the first queued record.
    int round_ = -1;
    int remoteRound_ = 0;
    FightAction::Slots Getinputvalues = FightAction::emptySlots();
};

} // namespace ib
