/*
 * Changes properties of objects over time. Each public function wraps its work in a `begin`
 * closure, which reads the starting value and returns the Step that writes the property; add puts
 * it in the current Player's list and starts it at once unless it has a delay. Player::advance
 * then moves the tweens on. One that has ended is only marked, by a null object, and leaves the
 * list after the loop, so that callbacks may add or stop tweens meanwhile.
 */
#include "platform/motion/tween.h"

#include "platform/audio/audio.h"
#include "platform/core/clocks.h"
#include "platform/core/fault.h"
#include "platform/core/random.h"
#include "platform/motion/path.h"

#include <algorithm>
#include <cmath>

namespace ib::tween {

// Decides which tweens replace each other on an object: a starting one ends those of its kind that
// have started. colorTo and fadeTo share Tint, so either ends the other; Value tweens run side by
// side.
enum class Kind { Move, Turn, Scale, Tint, Volume, PunchScale, Shake, Value };
/// Applies the eased progress, 0 to 1.
using Step = std::function<void(float)>;

struct Player::Tween {
    Ref<Object> object; ///< Null once the tween has ended.
    Kind kind;
    Options options;
    /// Reads the starting value when the delay is over.
    std::function<Step()> begin;
    // Empty until the tween has started, which is how a waiting one is told from a running one.
    Step step;
    // Includes the delay.
    double elapsed = 0;
};

namespace {

using Tween = Player::Tween;

/// Punches and shakes are offsets; cut short, they take theirs back.
void end(Tween& tween) {
    const bool offset = tween.kind == Kind::PunchScale || tween.kind == Kind::Shake;
    // For an offset, step 1 means an offset of 0. Other kinds simply stay where they have got to.
    if (offset && tween.step) tween.step(1);
    tween.object = nullptr;
}

void start(Tween& tween) {
    for (Tween& other : Player::current().tweens()) {
        // The tween that is starting has no step yet, so it does not end itself; nor does it end
        // those still waiting for their delay.
        if (other.object == tween.object && other.kind == tween.kind && other.step && tween.kind != Kind::Value) {
            end(other);
        }
    }
    tween.step = tween.begin();
}

void add(Object& object, Kind kind, Options options, std::function<Step()> begin) {
    Tween& tween = Player::current().tweens().emplace_back(Tween{object, kind, std::move(options), std::move(begin)});
    if (tween.options.delay > 0) return;
    start(tween);
    // A tween of no length is a plain assignment; its completion still comes with the next step.
    if (tween.options.time <= 0 && kind != Kind::Value) tween.step(1);
}

void advance(Tween& tween) {
    const Options& options = tween.options;
    tween.elapsed += options.unscaled ? frameClock().unscaledDelta() : frameClock().delta();
    const double running = tween.elapsed - options.delay + FrameClock::kTolerance;
    if (running < 0) return;
    if (!tween.step) start(tween);

    // With a length above 0, a looping tween never gets past this block: it runs until stopped or
    // replaced, and its onComplete is not called.
    if (options.time > 0 && (options.loop != Loop::None || running < options.time)) {
        // The tolerance may let a tween through while its elapsed time is still just short of the
        // delay; the bound keeps laps from going negative.
        const double laps = std::max(tween.elapsed - options.delay, 0.) / options.time;
        // Odd laps run back: at 1.25 laps a linear curve gives 1 - 0.25 = 0.75.
        const bool backwards = options.loop == Loop::PingPong && std::fmod(laps, 2) >= 1;
        const float eased = ease(options.ease, float(std::fmod(laps, 1)));
        return tween.step(backwards ? 1 - eased : eased);
    }
    // Cleared before the calls below, so that for them this tween no longer counts as running, and
    // a new one started in onComplete does not end it again.
    tween.object = nullptr;
    tween.step(1);
    if (options.onComplete) options.onComplete();
}

/// A vector of an object that tweens can change.
struct Property {
    Kind kind;
    Vec3 (*get)(const Object&);
    void (*set)(Object&, Vec3);
};

constexpr Property kLocalPosition{Kind::Move, [](const Object& o) { return o.localPosition; },
                                  [](Object& o, Vec3 v) { o.localPosition = v; }};
constexpr Property kWorldPosition{Kind::Move, [](const Object& o) { return o.position(); },
                                  [](Object& o, Vec3 v) { o.setPosition(v); }};
constexpr Property kLocalAngles{Kind::Turn, [](const Object& o) { return toEuler(o.localRotation); },
                                [](Object& o, Vec3 v) { o.localRotation = fromEuler(v); }};
constexpr Property kWorldAngles{Kind::Turn, [](const Object& o) { return toEuler(o.rotation()); },
                                [](Object& o, Vec3 v) { o.setRotation(fromEuler(v)); }};
constexpr Property kScale{Kind::Scale, [](const Object& o) { return o.localScale; },
                          [](Object& o, Vec3 v) { o.localScale = v; }};

Property positionFor(const Options& options) {
    return options.local ? kLocalPosition : kWorldPosition;
}

// Axes without a value keep that of `base`.
Vec3 overlay(Vec3 base, const Axes& axes) {
    return {axes.x.value_or(base.x), axes.y.value_or(base.y), axes.z.value_or(base.z)};
}

void changeTo(Object& object, Property property, Axes target, Options options) {
    add(object, property.kind, std::move(options), [&object, property, target]() -> Step {
        const Vec3 from = property.get(object);
        Vec3 to = overlay(from, target);
        // Turns the short way on each axis: from 350 to 10, the difference of -340 becomes 20, and
        // the target 370.
        if (property.kind == Kind::Turn) to = from + glm::mod(to - from + 180.f, 360.f) - 180.f;
        return [&object, property, from, to](float t) { property.set(object, glm::mix(from, to, t)); };
    });
}

void changeFrom(Object& object, Property property, Axes origin, Options options) {
    const Vec3 home = property.get(object);
    // Set at once even when there is a delay, so the object waits at the origin. The way back
    // leads to the value found at the call, which is a halfway one if another tween was moving it.
    property.set(object, overlay(home, origin));
    changeTo(object, property, axes(home), std::move(options));
}

/// Adds offsetAt(t) to a vector, on top of whatever else moves it meanwhile.
void offset(Object& object, Kind kind, Vec3 Object::*vector, Options options, std::function<Vec3(float)> offsetAt) {
    // The offset functions bring their own falloff and need plain progress.
    options.ease = Ease::Linear;
    add(object, kind, std::move(options), [&object, vector, offsetAt = std::move(offsetAt)]() -> Step {
        return [&object, vector, offsetAt, applied = Vec3{0}](float t) mutable {
            const Vec3 next = t >= 1 ? Vec3{0} : offsetAt(t);
            // Adds only the change since the last step: after 0.2, an offset of 0.5 adds 0.3. The
            // final offset of 0 takes back what is still applied.
            object.*vector += next - std::exchange(applied, next);
        };
    });
}

float punchAt(float t) {
    // Three full swings that die away to 1/256 of their strength. The first peaks near t = 1/12 at
    // about 1.6 * 0.63 = 1.01, roughly the whole amount.
    return 1.6f * std::exp2(-8 * t) * std::sin(t * glm::two_pi<float>() * 3);
}

} // namespace

void moveTo(Object& object, Axes position, Options options) {
    const Property property = positionFor(options);
    changeTo(object, property, position, std::move(options));
}

void moveFrom(Object& object, Axes position, Options options) {
    const Property property = positionFor(options);
    changeFrom(object, property, position, std::move(options));
}

void moveAlong(Object& object, const std::vector<Vec3>& path, Options options) {
    if (path.empty()) return;
    // Picked before `options` is moved into add.
    const auto set = positionFor(options).set;
    // The curve is built at the call, not after the delay. It ignores where the object is, which
    // therefore jumps to the first point; Path::at stops at both ends, so overshooting curves do
    // not leave the path.
    add(object, Kind::Move, std::move(options), [&object, curve = Path(path), set]() -> Step {
        return [&object, curve, set](float t) { set(object, curve.at(t)); };
    });
}

void rotateTo(Object& object, Axes degrees, Options options) {
    const Property property = options.local ? kLocalAngles : kWorldAngles;
    changeTo(object, property, degrees, std::move(options));
}

void rotateBy(Object& object, Vec3 degrees, Options options) {
    add(object, Kind::Turn, std::move(options), [&object, degrees]() -> Step {
        return [&object, degrees, from = object.localRotation](float t) {
            // Scaling the degrees before they become a rotation keeps whole turns: 720 goes round
            // twice, where rotateTo would not move. The turn is applied within the starting
            // rotation, thus about the object's own axes.
            object.localRotation = from * fromEuler(degrees * t);
        };
    });
}

void scaleTo(Object& object, Axes scale, Options options) {
    changeTo(object, kScale, scale, std::move(options));
}

void scaleFrom(Object& object, Axes scale, Options options) {
    changeFrom(object, kScale, scale, std::move(options));
}

void punchScale(Object& object, Vec3 amount, Options options) {
    offset(object, Kind::PunchScale, &Object::localScale, std::move(options),
           [amount](float t) { return amount * punchAt(t); });
}

void shakePosition(Object& object, Vec3 amount, Options options) {
    // `last` starts at -1, which progress never equals, so the first step draws an offset.
    offset(object, Kind::Shake, &Object::localPosition, std::move(options),
           [amount, jitter = Random(frameClock().frame()), last = -1.f, held = Vec3{0}](float t) mutable {
               // A paused shake holds still.
               if (std::exchange(last, t) != t)
                   held = {jitter.decimal(-1, 1), jitter.decimal(-1, 1), jitter.decimal(-1, 1)};
               // Weakens evenly: at t = 0.75 a quarter of the strength is left.
               return amount * held * (1 - t);
           });
}

void colorTo(Object& object, Color tint, Options options) {
    add(object, Kind::Tint, std::move(options), [&object, tint]() -> Step {
        return [&object, tint, from = object.tint](float t) { object.tint = glm::mix(from, tint, t); };
    });
}

void fadeTo(Object& object, float alpha, Options options) {
    add(object, Kind::Tint, std::move(options), [&object, alpha]() -> Step {
        // Writes alpha alone, so other code may change the colour meanwhile.
        return [&object, alpha, from = object.tint.a](float t) { object.tint.a = glm::mix(from, alpha, t); };
    });
}

void fadeFrom(Object& object, float alpha, Options options) {
    // The exchange sets the starting alpha at once and passes the old one on as the target.
    fadeTo(object, std::exchange(object.tint.a, alpha), std::move(options));
}

void volumeTo(Object& object, float volume, Options options) {
    AudioSource* source = object.get<AudioSource>();
    // Without a source no tween is added, so onComplete is not called either.
    if (!source) return;
    add(object, Kind::Volume, std::move(options), [source, volume]() -> Step {
        return [source, volume, from = source->volume](float t) { source->volume = glm::mix(from, volume, t); };
    });
}

void value(Object& owner, float from, float to, Options options, std::function<void(float)> onStep) {
    // onStep is first called when the player advances, never from within this call, even with a
    // length of 0.
    add(owner, Kind::Value, std::move(options), [from, to, onStep = std::move(onStep)]() -> Step {
        return [from, to, onStep](float t) { onStep(glm::mix(from, to, t)); };
    });
}

void stop(const Object& object) {
    for (Tween& tween : Player::current().tweens()) {
        // Tweens waiting for their delay are stopped too, and onComplete is not called.
        if (tween.object == &object) end(tween);
    }
}

bool isRunning(const Object& object) {
    return std::ranges::any_of(Player::current().tweens(), [&](const Tween& tween) { return tween.object == &object; });
}

// Defined here because the list needs the complete Tween type, which only this file has.
Player::Player() = default;
Player::~Player() = default;

void Player::advance() {
    // Tweens that a callback adds wait for the next frame.
    auto next = tweens_.begin();
    for (std::size_t left = tweens_.size(); left > 0; --left, ++next) {
        // Tweens of an inactive object are held, not ended: their elapsed time stands still until
        // it is active again.
        if (next->object && next->object->isActive()) guarded([&] { tween::advance(*next); });
    }
    tweens_.remove_if([](const Tween& tween) { return !tween.object; });
}

} // namespace ib::tween
