/*
 * Draws an effect by working out every particle afresh from the effect's age, with nothing stored
 * between frames. Particles::draw finds how long ago each particle was last born and which random
 * stream belongs to that birth. addParticle then derives its lifetime, path, size and colour from
 * the stream and adds one quad to the emitter's mesh. A stream is restarted on each draw, so the
 * values must be drawn from it in the same order every time, or particles would jump between
 * frames.
 */
#include "platform/graphics/particles.h"

#include "platform/core/clocks.h"
#include "platform/core/random.h"

#include <algorithm>

namespace ib {
namespace {

constexpr float kTurn = 6.2831853f;
/// The share of its height that a particle keeps when it bounces.
constexpr float kBounce = 0.3f;

/// One particle's way through the world.
struct Flight {
    const Emitter& emitter;
    Vec3 start;
    Vec3 velocity;
    float scale;
    float phase;

    Vec3 at(float age) const {
        const float drag = emitter.drag;
        // The distance covered per unit of starting speed, when speed decays as e^(-drag * age);
        // it approaches 1 / drag. With a drag of 2 it is 0.43 after one second.
        const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
        // The same decay applied to gravity, and again an integral: with a drag of 2 it gives 0.28
        // after one second, not 0.5.
        const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
        Vec3 position = start + velocity * coasted + emitter.gravity * (fallen * scale);
        if (emitter.sway > 0) {
            position +=
                Vec3{std::sin(phase + 1.7f * age), 0, std::cos(2 * phase + 1.3f * age)} * (emitter.sway * scale);
        }
        // Folds the path below the floor back up at 0.3 of its depth: 1 below shows as 0.3 above.
        if (emitter.floor && position.y < *emitter.floor) position.y = glm::mix(*emitter.floor, position.y, -kBounce);
        return position;
    }
};

Flight launch(const Emitter& emitter, const Mat4& world, Random& random) {
    const float rim = std::cos(glm::radians(emitter.spread));
    // Even steps along the axis cover a sphere's surface evenly, so directions do not crowd around
    // the middle of the cone. Hollow with a spread of 90 gives 0, a ring across the direction.
    const float along = emitter.hollow ? rim : random.decimal(rim, 1);
    const float across = std::sqrt(std::max(1 - along * along, 0.f)), around = random.decimal(0, kTurn);
    const Vec3 way =
        lookRotation(emitter.direction) * Vec3{across * std::cos(around), across * std::sin(around), along};
    const Vec3 inBox{random.decimal(-1, 1), random.decimal(-1, 1), random.decimal(-1, 1)};
    // The w of 1 moves the start with the object, and the 0 below keeps its position out of the
    // velocity. The scale is read from the x axis alone.
    return {emitter, world * Vec4{emitter.offset + emitter.box * inBox + way * emitter.radius, 1},
            world * Vec4{way * random.decimal(emitter.speed.x, emitter.speed.y), 0}, glm::length(Vec3{world[0]}),
            random.decimal(0, kTurn)};
}

Color colorAt(const Emitter& emitter, float progress) {
    Color color = glm::mix(emitter.color, emitter.endColor.value_or(emitter.color), progress);
    // A fade of 0 never passes its test, so nothing is divided by zero.
    if (progress < emitter.fadeIn) color.a *= progress / emitter.fadeIn;
    if (1 - progress < emitter.fadeOut) color.a *= (1 - progress) / emitter.fadeOut;
    return color;
}

void addParticle(Mesh& mesh, const Emitter& emitter, float age, Random random, const Mat4& world,
                 const DrawQueue& queue) {
    const float progress = age / random.decimal(emitter.life.x, emitter.life.y);
    // Negative is not yet born, 1 or more is dead. The negated form also turns away the NaN of a
    // zero lifetime at age zero.
    if (!(progress >= 0 && progress < 1)) return;
    const Flight flight = launch(emitter, world, random);
    // With a growth of 3 the factor is 1 at birth, 2.5 halfway and 3 at death.
    const float grown = glm::mix(emitter.growth, 1.f, (1 - progress) * (1 - progress));
    const float half = random.decimal(emitter.size.x, emitter.size.y) * grown * flight.scale / 2;
    const Vec3 position = flight.at(age);
    const Color color = colorAt(emitter, progress);

    if (emitter.streak > 0) {
        const Vec3 path = position - flight.at(std::max(age - emitter.streak, 0.f));
        const Vec3 side = glm::cross(path, queue.eye - position);
        // There is no side to speak of when the particle has not moved or flies straight along the
        // line of sight; it is then drawn as a plain sprite.
        if (glm::dot(side, side) > 1e-10f) {
            addQuad(mesh, position - path / 2.f, glm::normalize(side) * half, path / 2.f + glm::normalize(path) * half,
                    color);
            return;
        }
    }
    const float roll = emitter.spin > 0 ? flight.phase + glm::radians(emitter.spin) * random.decimal(-1, 1) * age : 0;
    const Quat facing = emitter.flat ? lookRotation(world * Vec4{emitter.direction, 0}) : queue.eyeRotation;
    const Vec2 turned = Vec2{std::cos(roll), std::sin(roll)} * half;
    addQuad(mesh, position, facing * Vec3{turned, 0}, facing * Vec3{-turned.y, turned.x, 0}, color);
}

} // namespace

void Particles::restart() {
    startTime_ = frameClock().time();
    startPose_ = object().worldMatrix();
    seed_ = frameClock().frame();
}

double Particles::age() const {
    return headStart + (startTime_ ? frameClock().time() - *startTime_ : 0);
}

bool Particles::isOver() const {
    return std::ranges::all_of(emitters, [&](const Emitter& emitter) {
        // Takes the latest possible birth and the longest life. Without emitters the effect is
        // over at once.
        return !emitter.loop && age() >= emitter.delay + emitter.duration + emitter.life.y;
    });
}

void Particles::draw(DrawQueue& queue, const Mat4& world, Color tint) const {
    if (isOver()) return;
    const Mat4& pose = follows || !startTime_ ? world : startPose_;
    std::uint64_t stream = seed_ << 32;
    for (const Emitter& emitter : emitters) {
        Mesh mesh;
        const double period = emitter.loop ? emitter.life.y : emitter.duration;
        for (int i = 0; i < emitter.count; ++i) {
            // Births are spread evenly over the period. In a loop of 4 with a longest life of 2
            // seconds, particle 1 is first born at 0.5; at an age of 5 it has been reborn twice
            // and is 0.5 seconds old.
            const double sinceFirstBirth = age() - emitter.delay - period * i / emitter.count;
            const double births = emitter.loop && period > 0 ? std::floor(std::max(sinceFirstBirth, 0.) / period) : 0;
            // The birth count goes into higher bits than the particle's number, so a reborn
            // particle gets new values, while redrawing the same life repeats its own.
            const Random random(++stream + (std::uint64_t(births) << 16));
            addParticle(mesh, emitter, float(sinceFirstBirth - births * period), random, pose, queue);
        }
        queue.drawTransient(mesh, spriteMaterial(emitter.sprite, emitter.blend), tint);
    }
}

} // namespace ib
