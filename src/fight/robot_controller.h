// RobotController: what the controllers of the player's and the opponent's robot have in common.
#pragma once

#include "platform/core/object.h"

#include <array>

namespace ib {

class Animator;
class Camfollow;
class Particlehandler;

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

    // From the match controller.
    Ref<Camfollow> _camfollow;
    Ref<Particlehandler> _particlehandler;
    DamageTable Damagevalues{}; ///< Entry 0 is the damage of one landed hit.

    bool Isintro = false;
    /// Performing or suffering a special move.
    bool Isspecialmove = false;

    virtual Animator& animator() const = 0;
    Object& model() const;

    /// Ends the pending timers of the controller and of everything on its model.
    void cancelRobotTimers();

protected:
    static constexpr float kPowerUpSeconds = 10;
    static constexpr float kIntroSeconds = 3;

    /// 1 to 15.
    int robotIndex() const { return int(Selectname) + 1; }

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
