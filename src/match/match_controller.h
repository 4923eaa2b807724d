// Leveltarget: the match controller of an arena. It creates both robots, advances them each frame, and runs the
// rounds of a best-of-three match.
#pragma once

#include "fight/fight_match.h"
#include "platform/core/object.h"
#include "platform/core/per_run.h"

#include <array>

namespace ib {

class AIplayercontroller;
class Camfollow;
class Playermovement;
class RobotController;
class Soundmanager;
class Tutorial;

class Leveltarget : public FightMatch {
public:
    static constexpr int kWinsNeeded = 2;

    static inline Ref<Leveltarget> Obj;

    // From the scene. The templates are indexed by robot.
    std::vector<Blueprint> Playermode0, Playermode1, Playermode2;
    std::vector<Blueprint> AIplayermode0, AIplayermode1, AIplayermode2;
    Ref<Object> Playerpos;
    Ref<Object> AIplayerpos;
    Ref<Camfollow> Maincam;

    void Startgamenow();
    /// 1 runs both robots' animators, 0 freezes them.
    void Playersstatus(int Status);

    void Checkwinstatus() override;
    bool isRoundCounted() const override { return roundCounted_; }
    /// One side has its second round, or is falling to give it away: only the result can follow.
    bool isDecided() const;
    /// The player quits: nothing that the match or its robots have scheduled will happen.
    void abandon();
    /// The other player has gone: the match is won as it stands.
    void winByForfeit();

    void ReviveFailed();
    void Revivesucceeded();
    /// Forgets the score, and takes the robots out of the ring while the versus page shows.
    void clearForRematch();
    void Resetplayersnowfromrematch();
    /// Leaves the tutorial for the main menu.
    void GotoHome();

    /// What one landed blow costs (entry 0), for a fight whose weaker robot has that health.
    static std::array<int, 5> Showvalues(int Powervalue);

private:
    void created() override;
    void firstFrame() override;
    void lateUpdate() override;
    void destroyed() override;

    void CreatePlayersnow();
    void Getdata();
    /// The tutorial is always fought by the same two robots.
    void Checkplayersmode();
    Object& spawnRobot(const char* name, const Blueprint& blueprint, const Object& at);
    void equip(RobotController& robot);
    void setHealthAndDamage();
    void SetPlayervalues();
    void Setvalues();
    void SetmultiplayerAIhealth();
    void applyTiming();
    void Setattackvalues();
    /// Both, or none before the match starts.
    std::vector<RobotController*> robots() const;
    /// `fullHealth` is false for a revive.
    void startRobots(bool fullHealth);

    void CheckAnalyticEvents();
    bool mayOfferRevive() const;
    void Showreviveboard();
    void endMatchIn(float seconds);
    void Reloadfornextround();
    void Resetplayersnow(bool fullHealth);
    void ResetplayerforRevive() { Resetplayersnow(false); }
    void Showfinishboard();
    void advanceTournament();
    void Checktournamentmatchnumberstatus();
    void GotoLevelstatus();
    void Showtutorialfinishset();
    void leaveForMenu();

    /// The opponent's idle, attack, block and reset time.
    std::array<float, 4> Attackvalues{3, 3, 1, 3};
    int Previousround = 0;
    bool roundCounted_ = false;
    bool reviveOffered_ = false;
};

} // namespace ib
