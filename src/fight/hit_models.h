// The robots' hit models: health, its bar, the reactions to a blow and the knock-out. Since a robot's meters grow
// from the blows it lands, each hit model fills the meters of the other side.
#pragma once

#include "platform/core/object.h"

namespace ib {

class AIplayercontroller;
class Animator;
class FightMatch;
class Playermovement;
class RobotController;
class Text;
class HudLink;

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
    /// Knocked out, or beaten on time.
    bool hasLostRound = false;

    /// At each round start, by its robot's Startnow: the two robots, the HUD and the model's animator.
    void bindTo(const RobotController& own);

    /// `animated` is false for a special move's damage, whose reaction has already played.
    virtual void Checkhealth(int damage, bool animated, int attack) = 0;
    virtual void Checkanim(int attack) = 0;
    virtual void Shieldreactionanim() = 0;
    virtual void Getup() = 0;

    void Checkhealtharstatus(float fraction);
    /// Redraws the strips from `Health`.
    void Increasehealthbar() { Checkhealtharstatus(Health / Initialhealth); }
    void showHitText(const std::string& words);
    /// For the winner of a round in which both robots fell.
    void rise();

protected:
    static constexpr float kSecondsUntilWinPose = 2.5f;
    /// What a robot that may not lose the tutorial is left with.
    static constexpr float kTutorialHealthFloor = 10;

    /// This robot's part of the HUD.
    struct Display {
        ObjectRefs strips;
        Ref<Object> _Redbar;
        Ref<Text> Scoretext;
    };

    void startRound(Display display);
    /// Draws `Health`, and restarts a clock that a special move stopped.
    void showHealth();
    void popHitText();
    /// What one landed blow adds to the striker's power-punch or shield meter.
    int rollMeterGain() const;
    /// Plays the reaction to `attack` on `robot`, this model's own; false for a blocked blow.
    bool react(RobotController& robot, int attack, bool blocking);
    void endRound();
    /// Plays the knock-out clip and holds its last pose.
    void fall();
    void Disableanimator();
    /// Gives the round to the other robot; online, to whichever has won it.
    void concede();
    bool isRoundOver() const;
    /// The match that the robots fight in, as their controllers bound it.
    FightMatch& match() const;
    /// 1 to 4 are flinches, 5 the knock-down.
    static int reactionTo(int attack) { return (attack + 4) % 5 + 1; }

    virtual void showOthersWin() = 0;
    virtual void resetOwnAnimator() = 0;
    virtual void showOwnHitEffect() = 0;

    Ref<Playermovement> _playermovement;
    Ref<AIplayercontroller> _AIplayercontroller;
    Ref<HudLink> _UIcontrolref; ///< Null in a fight without a HUD.
    Ref<Animator> _Thisanimator;

private:
    void Fillcallback1(float val) { display_._Redbar->localScale.x = val; }

    Display display_;
    int Powerupvalue = 0; ///< The lower of the two robots' full health.
};

class Playerhitcontroller : public HitModel {
public:
    Playerhitcontroller() { onMessage("FinishmovebyAIPlayer", &Playerhitcontroller::FinishmovebyAIPlayer); }

    /// A revive passes false, and starts at half health.
    void Playerhitcontrollerstart(bool Sethealth);
    void Checkhealth(int damage, bool animated, int attack) override;
    void Checkanim(int attack) override;
    void Shieldreactionanim() override;
    void Getup() override;
    /// The player loses on time.
    void MakePlayerDeadnow();
    /// Online, the striker's device decides the health.
    void UpdateNCheckHealth(float healthValue);
    void ShowAIplayerWinanim();

private:
    void Showdamagevaues(bool animated, int damage, int attack);
    /// For a clip's event: the robot gets up into the opponent's special move.
    void FinishmovebyAIPlayer();
    void CheckAIplayerfatalcount(int amount);
    void AIplayerpowervalues(int attack);
    void knockOut(bool animated);
    void loseStanding();
    void checkHealthDelay();

    void showOthersWin() override { ShowAIplayerWinanim(); }
    void resetOwnAnimator() override;
    void showOwnHitEffect() override;
};

class AIhitcontroller : public HitModel {
public:
    AIhitcontroller() { onMessage("FinishmovebyPlayer", &AIhitcontroller::FinishmovebyPlayer); }

    /// A revive passes false, and the opponent keeps its health.
    void AIplayerhitcontrollerstart(bool Sethealth);
    void Checkhealth(int damage, bool animated, int attack) override;
    void Checkanim(int attack) override;
    void Shieldreactionanim() override;
    void Getup() override;
    /// The opponent loses on time.
    void MakeAIPlayerDeadnow();
    void ShowplayerWinanim();

private:
    void Showdamagevaues(bool animated, int damage, int attack);
    /// For a clip's event: the robot gets up into the player's special move. The round stays open: its blow, or the
    /// clock, decides it, and a round closed here would have no winner.
    void FinishmovebyPlayer();
    void Makeishurtfalse() { Ishurt = false; }
    void Checkplayerfatalcount(int amount);
    void Addplayerpowervalues(int attack);
    int reactionInTutorial(int attack);
    void CheckAIplayerAttackStatus();
    void knockDown();
    void advanceTutorial();
    void knockOut(bool animated);

    void showOthersWin() override { ShowplayerWinanim(); }
    void resetOwnAnimator() override;
    void showOwnHitEffect() override;

    int Hitcount = 0;
};

} // namespace ib
