// Hitcontroller: turns the events of a robot's clips into fight logic. There is no physics: a hit is a distance test
// along the fight line on the frame of impact.
#pragma once

#include "platform/core/object.h"
#include "platform/core/per_run.h"

namespace ib {

class AIplayercontroller;
class Playermovement;
class RobotController;

class Hitcontroller : public Component {
public:
    // A robot that has been hit lands nothing until either robot starts its next attack.
    static inline bool& Isplayerwounded = perRun(false);
    static inline bool& IsAIplayerwounded = perRun(false);

    bool Isplayer = false;
    /// The body point that the other robot's strikes are measured against, and this robot's strike point.
    std::array<Ref<Object>, 2> Allobjs;
    Ref<Object> Blockhitobj;

    Hitcontroller();

    void Hitcontrollerstart();
    void Disableblockhit();
    /// The robot whose model this is; null until a match binds it.
    RobotController* robot() const;
    RobotController& ownRobot() const { return *robot(); }
    void Playerspecialmove();
    void AIplayerspecialmove();

private:
    void CheckPlayerAttack();
    void Checkcollisions(int attack);
    void Resetplayerattack();
    void Resetplayers();
    void Endofspecialmove();
    void Resetspecialmove();
    void Finishwalk();
    void FinishofAIattack();
    void Camshakenow();
    void Showshooteffect(int set);
    void Walksound();

    void Checkhit(int attack);
    void CheckAIhit(int attack);
    /// The blow `attack` of this model's robot, at its moment of impact, on the other robot.
    void strike(int attack);
    bool reaches(const RobotController& victim) const;
    bool isMatchOver() const;
    void stopRoundClock() const;

    Ref<Playermovement> _playermovement;
    Ref<AIplayercontroller> _AIplayercontroller;
};

} // namespace ib
