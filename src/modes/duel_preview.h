// The show fight in the duel war's fight zone: two robots on one line that never tire, and into which punches cut.
#pragma once

#include "platform/core/object.h"

namespace ib {

class AIplayerwarcontroller;
class Animator;
class Duelwareventcontroller;

/// One side of the fight. Its children are the models by robot slot; a model may build itself when first shown.
class Warcontroller : public Component {
public:
    enum class States { Idle, Attack, Block };

    States Currentstate = States::Idle;
    /// The slot of the present model; -1 for none.
    int Previouscharindex = -1;
    bool Isattackfinish = false;
    bool Isdown = false;
    /// Of its last attack.
    int Attacknumber = 0;
    Ref<Animator> anim;
    Ref<Duelwareventcontroller> _Duelwareventcontrollerref;

    void hideModel();
    /// Takes a step, and attacks once it is near enough.
    void Movenow();
    void Attacknow();
    void Makeattackfinish() { Isattackfinish = true; }
    /// Back to its guard, unless it lies on the floor.
    void restartAnimator();
    void getUp();

    virtual Warcontroller* rival() const = 0;

protected:
    void created() override;
    void firstFrame() override;

    void choose(int slot);
    bool isFighting() const;
    void attack(int number);
    void Checkstates();

    /// How near the other robot must be for an attack.
    virtual float strikingRange() const = 0;
    /// Seconds into the attack state.
    virtual float firstStepAfter() const = 0;

private:
    void Idlestate();
    void Attackstate();
    void Blockstate();

    ObjectRefs _Allanims;
    float Ideltimer = 0, Attacktimer = 0;
    float Idletimercounter = 0, Attacktimecounter = 0;
};

/// The left side. It also keeps the two apart and the camera between them.
class Playerwarcontroller : public Warcontroller {
public:
    static inline Ref<Playerwarcontroller> Obj;

    Ref<Object> Cameraobj;
    /// The closest that the two may stand.
    float distance = 2;

    /// After the opponent's robot is set.
    void Setplayernow(int slot);
    void GiveInputnow(int attackNumber);
    Warcontroller* rival() const override;

private:
    void created() override;
    void firstFrame() override;
    void update() override;

    float strikingRange() const override { return distance + 0.5f; }
    float firstStepAfter() const override { return 1; }
};

class AIplayerwarcontroller : public Warcontroller {
public:
    static inline Ref<AIplayerwarcontroller> Obj;

    void SetAIPlayernow(int slot) { choose(slot); }
    Warcontroller* rival() const override { return Playerwarcontroller::Obj; }

private:
    void created() override;
    void update() override;

    float strikingRange() const override { return 2.25f; }
    float firstStepAfter() const override { return 0; }
};

/// On every model: receives its clips' events.
class Duelwareventcontroller : public Component {
public:
    Duelwareventcontroller();

    bool Isplayer = false;
    Ref<Object> Hitparticle;

    void Gethitobjects();

private:
    Warcontroller& side() const;
    void Checkcollisions();
    void FinishofAIattack();

    /// The point that strikes, and the one that can be hit.
    Ref<Object> Comboobj, Damageobj;
};

} // namespace ib
