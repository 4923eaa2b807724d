// The robots' hit models: health, its bar, the reactions to a blow and the knock-out. Since a robot's meters grow
// from the blows it lands, each hit model fills the meters of the other side.
#pragma once

#include "platform/core/object.h"

namespace ib {

class AIplayercontroller;
class Animator;
class Playermovement;
class RobotController;

/// What both hit models have in common. It sits on the robot's model.
class HitModel : public Component {
public:
    float Health = 100;
    float Initialhealth = 100; ///< What a full bar stands for.
    /// A reaction is under way.
    bool Ishurt = false;
    /// Knocked down, and waiting to get up.
    bool Isready = false;
    /// Knocked out in this round.
    bool Isdead = false;

    void Checkhealtharstatus(float fraction);
    /// Pops the hit text up with these words.
    void showHitText(const std::string& words);

protected:
    /// This robot's part of the HUD.
    struct Display {
        ObjectRefs strips;
        Ref<Object> _Redbar;
        Ref<Object> Scoretext;
    };

    void startRound(Display display);
    /// Draws `Health`, and restarts a clock that a special move stopped.
    void showHealth();
    void popHitText();
    /// What one landed blow adds to the striker's power-punch or shield meter.
    int rollMeterGain() const;
    /// Plays the reaction to `attack` on `robot`, this model's own; false for a blocked blow.
    bool react(RobotController& robot, int attack, bool blocking);
    /// Ends the round with this robot going down.
    void fall();
    void Disableanimator();
    static bool isRoundOver();

    virtual void resetOwnAnimator() = 0;
    virtual void showOwnHitEffect() = 0;

    Ref<Playermovement> _playermovement;
    Ref<AIplayercontroller> _AIplayercontroller;
    Ref<Animator> _Thisanimator;

private:
    Display display_;
    int Powerupvalue = 0; ///< The lower of the two robots' full health.
};

class Playerhitcontroller : public HitModel {
public:
    /// A revive passes false, and starts at half health.
    void Playerhitcontrollerstart(bool Sethealth);
    /// `animated` is false for a special move's damage, whose reaction has already played.
    void Checkhealth(int damage, bool animated, int attack);
    void Checkanim(int attack);
    void Shieldreactionanim();
    void Getup();
    /// The player loses on time.
    void MakePlayerDeadnow();
    /// Online, the striker's device decides the health.
    void UpdateNCheckHealth(float healthValue);

private:
    void Showdamagevaues(bool animated, int damage, int attack);
    void CheckAIplayerfatalcount(int amount);
    void AIplayerpowervalues(int attack);
    void knockOut(bool animated);
    void loseStanding();
    void ShowAIplayerWinanim();

    void resetOwnAnimator() override;
    void showOwnHitEffect() override;
};

class AIhitcontroller : public HitModel {
public:
    /// A revive passes false, and the opponent keeps its health.
    void AIplayerhitcontrollerstart(bool Sethealth);
    /// `animated` is false for a special move's damage, whose reaction has already played.
    void Checkhealth(int damage, bool animated, int attack);
    void Checkanim(int attack);
    void Shieldreactionanim();
    void Getup();
    /// The opponent loses on time.
    void MakeAIPlayerDeadnow();

private:
    void Showdamagevaues(bool animated, int damage, int attack);
    void Checkplayerfatalcount(int amount);
    void Addplayerpowervalues(int attack);
    int reactionInTutorial(int attack);
    void CheckAIplayerAttackStatus();
    void knockDown();
    void advanceTutorial();
    void knockOut(bool animated);
    void ShowplayerWinanim();

    void resetOwnAnimator() override;
    void showOwnHitEffect() override;

    int Hitcount = 0;
};

} // namespace ib
