// RobotController: what the controllers of the player's and the opponent's robot have in common.
#pragma once

#include "platform/core/object.h"

#include <array>

namespace ib {

class Animator;
class Camfollow;
class HitModel;
class FightMatch;
class Particlehandler;
class HudLink;

// clang-format off
enum class Playernames {
    Boyanepote, Christmasbot, Cleaver, Communistsmasher, Coyote, Driller, Executioner, Garammasala, Gunner, Liberty,
    Maxstrong, Redsparrow, Sandman, Sumoistnoodle, Sunshinegirl,
};
// clang-format on

/// Attacks 1 to 5 are punches and 6 to 10 kicks; the last of each is the finisher that knocks down.
inline constexpr int kPunchCount = 5;
inline bool isKick(int attack) {
    return attack > kPunchCount;
}
/// Also true of 0, the number that a special move's damage carries.
inline bool isFinisher(int attack) {
    return attack % kPunchCount == 0;
}

/// A robot is two objects: this controller's, and the animated model, which leaves it at the first round start and
/// is what stands on the fight line (the world's x axis).
class RobotController : public Component {
public:
    using DamageTable = std::array<int, 5>;

    // From the robot's template. The children of a path holder are the points of a camera path.
    Playernames Selectname = Playernames::Boyanepote;
    Ref<Object> Introcam;
    Ref<Object> Finishcam;

    // Bound by Startnow at each round start, when a match runs: the match that stages the fight, and the HUD that
    // shows it, when there is one. The robot reaches both only through these.
    Ref<FightMatch> _leveltarget;
    Ref<HudLink> _UIcontrolref;

    // From the match controller.
    Ref<Camfollow> _camfollow;
    Ref<Particlehandler> _particlehandler;
    DamageTable Damagevalues{}; ///< Entry 0 is the damage of one landed hit.

    bool Isintro = false;
    /// Performing or suffering a special move.
    bool Isspecialmove = false;

    virtual Animator& animator() const = 0;
    Object& model() const;
    /// The other robot of the fight. Valid once Startnow has bound the match.
    virtual RobotController& opponent() const = 0;
    /// The model's health and reactions.
    virtual HitModel& hitModel() const = 0;
    /// Its shield is up: the other robot's blows land on the shield.
    virtual bool isShielded() const = 0;
    /// Flashes the next of its hit effects, where a blow lands on it.
    virtual void Enablehitparticle() = 0;
    /// Set 1 and 2 show one of its special move's effects each, 3 both.
    virtual void showSpecialParticles(int set) = 0;
    virtual void Shakecam() = 0;
    /// What follows the special move that it performed, once the blow has been dealt.
    virtual void afterSpecialMove() = 0;
    /// Its full health, of which a special move takes a share.
    virtual int fullHealth() const = 0;
    /// Its side of the HUD: 0 for the player, 1 for the opponent.
    virtual int hudSide() const = 0;

    /// Ends the pending timers of the controller and of everything on its model.
    void cancelRobotTimers();

protected:
    static constexpr float kPowerUpSeconds = 10;
    static constexpr float kIntroSeconds = 3;

    /// 1 to 15.
    int robotIndex() const { return int(Selectname) + 1; }
    /// At a round start: binds `_leveltarget` and `_UIcontrolref`. False when no match runs.
    bool bindMatch();

    /// At every round start: frees the model and, the first time, finds its trails and shield parts.
    void prepareModel(ObjectRefs& shieldParts);
    void hideTrails();
    static void showHitEffect(const ObjectRefs& effects);
    /// 1 and 2 show one effect each, 3 both.
    static void showSpecialEffects(const ObjectRefs& effects, int set);

    void shakeCamera(float amount);
    void startIntro();
    void Getspecialmovecampos(const Object& path);
    /// The winner's half of a round's end, up to the match controller's judgement.
    void startFinishView(int& roundWins);

    /// Stands both models on the line, facing each other, and brings this controller (and so its camera paths) along.
    void placeRobots(Object& playerModel, float playerX, Object& opponentModel, float opponentX);
    static void setX(Object& object, float x);

private:
    ObjectRefs _xtrails;
    bool modelSearched_ = false;
};

} // namespace ib
