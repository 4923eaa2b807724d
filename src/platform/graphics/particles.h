// Particles: bursts and streams of sprites. A particle's state is a formula of its age and number, so an effect keeps
// no state, costs nothing while it is not drawn, and never touches the game's random numbers.
#pragma once

#include "platform/graphics/sprites.h"

namespace ib {

/// One kind of particle. A Vec2 marked "range" is the least and the most, and each particle has its own value.
struct Emitter {
    Sprite sprite = Sprite::Glow;
    Blend blend = Blend::Additive;
    /// Of a burst, all of them; of a loop, how many are under way at most.
    int count = 1;
    bool loop = false;
    float delay = 0;
    /// A burst's births are spread over this many seconds.
    float duration = 0;
    Vec2 life{0.5f}; ///< Range, in seconds.

    /// Particles start within a box of this half size around `offset`, then `radius` further along their way.
    Vec3 offset{};
    Vec3 box{};
    float radius = 0;
    /// In the object's space. `spread` is the cone's half angle: 180 is every way.
    Vec3 direction{0, 1, 0};
    float spread = 180;
    /// Sends them along the cone's surface only: with a spread of 90, a ring.
    bool hollow = false;
    Vec2 speed{}; ///< Range. With a `radius`, a negative speed draws them inwards.
    /// In the world.
    Vec3 gravity{};
    /// Speed falls by a factor of e this many times a second.
    float drag = 0;
    /// How far they wander from side to side.
    float sway = 0;
    /// They bounce on this height of the world.
    std::optional<float> floor;

    Vec2 size{0.2f}; ///< Range of the diameter at birth.
    /// The size at death as a multiple of that; it changes fast at first.
    float growth = 1;
    /// Stretches the sprite over the path of this many seconds: sparks, rain.
    float streak = 0;
    float spin = 0; ///< Degrees a second, at most.
    /// Lies across `direction` and does not face the camera: a ring on the floor.
    bool flat = false;

    Color color = kWhite;
    /// The colour at death; none keeps `color`.
    std::optional<Color> endColor;
    /// The shares of its life over which a particle appears and vanishes.
    float fadeIn = 0;
    float fadeOut = 0.6f;
};

/// Starts again whenever it is shown. Distances follow the object's scale.
class Particles : public Drawable {
public:
    explicit Particles(std::vector<Emitter> kinds) : emitters(std::move(kinds)) {}

    std::vector<Emitter> emitters;
    /// False leaves the effect where its object was at the start.
    bool follows = true;
    /// It starts this many seconds old: a stream that is already full, or the moment that a still shows.
    float headStart = 0;

    void restart();
    /// Whether every particle has died; never so with a loop.
    bool isOver() const;

    void draw(DrawQueue& queue, const Mat4& world, Color tint) const override;

private:
    void shown() override { restart(); }
    double age() const;

    std::optional<double> startTime_;
    Mat4 startPose_{1};
    std::uint64_t seed_ = 0;
};

} // namespace ib
