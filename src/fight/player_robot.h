// Playermovement: the player's robot. It keeps both robots on the fight line, walks, and carries out the actions of
// the fight buttons.
#pragma once

#include "fight/fight_link.h"
#include "fight/robot_controller.h"

namespace ib {

class AIplayercontroller;
class Playerhitcontroller;

class Playermovement : public RobotController {
public:
    /// Q, W and Space win a fight against the computer at once, so they answer only to the setting `debugKeys`, and
    /// never against a person.
    static bool areDebugKeysOn();

    // From the template.
    Ref<Animator> Playeranim;
    Ref<Object> _playerlookobj;
    Ref<Object> Camposcontainer; ///< The special move's camera path.
    ObjectRefs Punchparticles;
    ObjectRefs Hitparticle;
    ObjectRefs Specialparticles;

    Ref<AIplayercontroller> _AIplayercontroller;
    Ref<Playerhitcontroller> _playerhitcontroller;
    int Playerindexvalue = 1; ///< 1 to 15.
    int Playerhealthvalue = 100;
    Vec3 Initialpos{};
    /// The reach of this pair of robots, for both of them.
    float Distancebetweenotherplayer = 2.5f;

    // The three meters.
    float Enablepowepunchcount = 0;
    float Powepunchenabltarget = 100;
    float Enableshieldcount = 0;
    float Shieldenabletarget = 100;
    float Fatalmovecount = 0;
    float Fatalmovetargetvalue = 0;

    int Powerpunch = 1; ///< The damage multiplier.
    bool Isshieldenable = false;
    bool Isplayerspecialmove = false;
    /// The player has won the round.
    bool Isfinishmatch = false;
    bool Isplayerattacking = false;
    bool Isattacking = false;

    // Written by the fight buttons.
    bool Isblocking = false;
    float Movementoffset = 0; ///< 1 forward, -1 back.
    bool Isforward = false;
    bool Isreverse = false;
    bool Ismovenow = false;
    bool Iscontinuosmove = false;
    int Player_Heavyattackcount = 1;
    int Player_Lightattackcount = 1;

    /// The action slots that go out with every record of an online fight.
    FightAction::Slots Setinputvalues = FightAction::emptySlots();

    Animator& animator() const override;
    RobotController& opponent() const override;
    HitModel& hitModel() const override;
    bool isShielded() const override { return Isshieldenable; }
    void afterSpecialMove() override;
    int fullHealth() const override { return Playerhealthvalue; }
    int hudSide() const override { return 0; }

    // Rounds and movement
    void Startnow();
    void Getindexvalue() { Playerindexvalue = robotIndex(); }
    void Finddistance();
    /// The robot's step of each frame; the match controller runs it before the opponent's.
    void FixedUpdateMe();
    void Checkcontinuousmove();
    void Checkdistanceforhelp();
    void Resetallanims();
    void Resetpos();

    // Set pieces
    void Getintrocampos();
    void Enablenow();
    void Getfinishcampos();
    void Shakecam() override { shakeCamera(0.15f); }

    // Actions
    void Heavypunchnow();
    void Lightpunchnow();
    void Resetattack();
    void Blocknow(bool Isblockingnow);
    void Enablepowerpunch();
    void DisablePowerpunch();
    void Enableshieldnow();
    void Disableshield();
    void Addhealthnow();
    void Specialmove();
    void Specialmovereactionplayer();

    // Effects
    void Disabletrialeffects() { hideTrails(); }
    void Enablehitparticle() override { showHitEffect(Hitparticle); }
    void EnableSpecialparticles(int num) { showSpecialEffects(Specialparticles, num); }
    void showSpecialParticles(int set) override { EnableSpecialparticles(set); }

    /// Online: tells the other device what its robot's health now is.
    void sendOpponentHealth(float health) const;

private:
    struct AttackKind;

    void update() override;

    void Restrictpostions();
    void followWithCamera();
    void advanceTutorialInReach();
    void Movementfunction();
    void Stopwalknow();
    void Makeintrofalse() { Isintro = false; }
    void Setrootpos(float offset);
    void Makeplayersclose(float offset);
    void attack(const AttackKind& kind, int number);

    /// Online: sends the slots as they stand, with `value` in `slot`.
    void send(FightAction::Slot slot, std::string value, std::string tag);
    void Sendmasterpositions(const char* direction);
    void SendmasterpositionsWithHit(FightAction::Slot slot, int number);
    void DisableFatalevent();
    void sendWithPositions(float opponentHealth, FightAction record) const;

    ObjectRefs Allshieldobj;
    int Addedhealthvalue = 0;
    float centreX_ = 0;
    // Of the last line-keeping step.
    float dist = 0;
    Vec3 pos{};
    Vec3 pos1{};
    // As of the master client's last punch.
    std::string sentPlayerX_ = FightAction::kNoPosition;
    std::string sentOpponentX_ = FightAction::kNoPosition;
};

} // namespace ib
