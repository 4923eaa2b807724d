// The small movements that keep a screen alive.
#include "platform/core/clocks.h"
#include "scenes/kit/parts.h"

#include <glm/gtc/constants.hpp>

namespace ib::kit {
namespace {

constexpr float kPopSeconds = 0.16f;
constexpr float kSlideSeconds = 0.3f;

/// Draws its object as a function of the real time since it was shown.
class TimedEffect : public PaintEffect {
public:
    using Shape = std::function<void(float seconds, Mat4& pose, Color& tint)>;

    explicit TimedEffect(Shape shape) : shape_(std::move(shape)) {}

    void apply(Mat4& pose, Color& tint) const override {
        // The difference is taken in double and only then narrowed to float, so a long-running
        // clock costs the effect no precision.
        shape_(float(frameClock().unscaledTime() - shownAt_), pose, tint);
    }

private:
    void shown() override { shownAt_ = frameClock().unscaledTime(); }

    Shape shape_;
    double shownAt_ = 0;
};

float wave(float seconds, float period) {
    return std::sin(glm::two_pi<float>() * seconds / period);
}

/// 1 at the start, and easing down to 0.
float remaining(float seconds, float length) {
    // The clamp covers both ends: negative seconds, as during slideIn's delay, give 1, and
    // anything past the length gives 0. Halfway through, 0.5 cubed leaves only 0.125.
    return std::pow(1 - glm::clamp(seconds / length, 0.f, 1.f), 3.f);
}

void shift(Mat4& pose, Vec2 offset) {
    // Adds to the translation column, so the offset is not scaled or turned by what the pose
    // already holds.
    pose[3] += Vec4{offset, 0, 0};
}

} // namespace

void pulse(Object& object, float amount, float seconds) {
    object.add<TimedEffect>([=](float time, Mat4& pose, Color&) {
        // The wave's -1 to 1 becomes 0 to 1, so a positive amount never shrinks the object below
        // its own size: 0.05 swings between 1 and 1.05, starting from 1.025.
        pose = glm::scale(pose, Vec3{1 + amount * (1 + wave(time, seconds)) / 2});
    });
}

void spin(Object& object, float degreesPerSecond) {
    object.add<TimedEffect>([=](float time, Mat4& pose, Color&) {
        // Negated, so a positive speed turns clockwise with y up.
        pose = glm::rotate(pose, glm::radians(-degreesPerSecond * time), {0, 0, 1});
    });
}

void bob(Object& object, Vec2 amount, float seconds) {
    object.add<TimedEffect>([=](float time, Mat4& pose, Color&) { shift(pose, amount * wave(time, seconds)); });
}

void slideIn(Object& object, Vec2 from, float delay) {
    object.add<TimedEffect>([=](float time, Mat4& pose, Color& tint) {
        const float left = remaining(time - delay, kSlideSeconds);
        shift(pose, from * left);
        tint.a *= 1 - left;
    });
}

void popIn(Object& object) {
    object.add<TimedEffect>([](float time, Mat4& pose, Color& tint) {
        const float left = remaining(time, kPopSeconds);
        pose = glm::scale(pose, Vec3{1 - 0.1f * left});
        tint.a *= 1 - 0.8f * left;
    });
}

} // namespace ib::kit
