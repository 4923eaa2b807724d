// Tweens: timed changes of an object's pose, tint or volume, or of a plain value.
//
//     tween::moveTo(panel, {.x = 0}, {.time = 0.5f, .ease = Ease::OutBack, .local = true});
//
// A tween replaces a running one of its kind (move, turn, scale, tint, volume, each punch and shake) on the same
// object at the moment it starts, after its delay; value tweens never replace each other. It stands still while its
// object is hidden and ends with it.
#pragma once

#include "platform/core/object.h"
#include "platform/core/service.h"
#include "platform/motion/ease.h"

#include <list>
#include <optional>

namespace ib::tween {

enum class Loop { None, Repeat, PingPong };

struct Options {
    float time = 1;
    float delay = 0;
    Ease ease = Ease::OutExpo;
    Loop loop = Loop::None;
    /// Positions and angles are in the parent's space, not the world's.
    bool local = false;
    /// Runs on while the game is paused.
    bool unscaled = false;
    std::function<void()> onComplete;
};

/// The axes left out keep their value.
struct Axes {
    std::optional<float> x, y, z;
};
inline Axes axes(Vec3 all) {
    return {all.x, all.y, all.z};
}

// "From" tweens put the object at the given value at once, and bring it back to the value it had.

void moveTo(Object& object, Axes position, Options options);
void moveFrom(Object& object, Axes position, Options options);
/// At even speed along a smooth curve through the points.
void moveAlong(Object& object, const std::vector<Vec3>& path, Options options);
/// Euler angles, each the short way round.
void rotateTo(Object& object, Axes degrees, Options options);
/// About its own axes; whole turns count.
void rotateBy(Object& object, Vec3 degrees, Options options);
void scaleTo(Object& object, Axes scale, Options options);
void scaleFrom(Object& object, Axes scale, Options options);

// Punches swing out by the amount and die away; shakes jitter within it. Both end where they began.

void punchScale(Object& object, Vec3 amount, Options options);
void shakePosition(Object& object, Vec3 amount, Options options);

// These change Object::tint, and so the object with all its descendants.

void colorTo(Object& object, Color tint, Options options);
void fadeTo(Object& object, float alpha, Options options);
void fadeFrom(Object& object, float alpha, Options options);

/// Of the object's first audio source.
void volumeTo(Object& object, float volume, Options options);
void value(Object& owner, float from, float to, Options options, std::function<void(float)> onStep);

/// Ends the object's tweens, waiting ones too, where they stand.
void stop(const Object& object);
bool isRunning(const Object& object);

/// The engine's side.
class Player : public Service<Player> {
public:
    struct Tween;

    Player();
    ~Player();
    void advance();

    std::list<Tween>& tweens() { return tweens_; }

private:
    std::list<Tween> tweens_;
};

} // namespace ib::tween
