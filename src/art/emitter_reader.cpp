/*
 * Turns JSON objects into Emitters. readEmitter() first refuses unknown keys, then overwrites a
 * default Emitter with what the object gives, and checks the life range last. Texts for sprite and
 * blend go through readChoice(), whose result is cast to the enum. The first fault throws, so
 * readEmitters() returns either the whole list or nothing.
 */
#include "art/emitter_reader.h"

#include <fmt/format.h>

namespace ib::art {
namespace {

constexpr int kMostParticles = 2000;

Emitter readEmitter(const AssetField& field) {
    // Has to name every key that is read below: one left out here would be refused as unknown.
    static constexpr auto kKeys = std::to_array<std::string_view>(
        {"sprite", "blend",     "count",  "loop",   "delay", "duration", "life",     "offset", "box",
         "radius", "direction", "spread", "hollow", "speed", "gravity",  "drag",     "sway",   "floor",
         "size",   "growth",    "streak", "spin",   "flat",  "color",    "endColor", "fadeIn", "fadeOut"});
    field.allowOnly(kKeys);

    Emitter emitter;
    if (field.has("sprite")) emitter.sprite = readSprite(field["sprite"]);
    if (field.has("blend")) emitter.blend = readBlend(field["blend"]);
    if (field.has("count")) emitter.count = field["count"].integer(0, kMostParticles);
    if (field.has("floor")) emitter.floor = field["floor"].number();
    if (field.has("endColor")) emitter.endColor = field["endColor"].color();
    // Handing over the member's present value as the fallback keeps the Emitter's default where
    // the key is absent.
    emitter.loop = field.flag("loop", emitter.loop);
    emitter.delay = field.number("delay", emitter.delay);
    emitter.duration = field.number("duration", emitter.duration);
    emitter.life = field.vec2("life", emitter.life);
    emitter.offset = field.vec3("offset", emitter.offset);
    emitter.box = field.vec3("box", emitter.box);
    emitter.radius = field.number("radius", emitter.radius);
    emitter.direction = field.vec3("direction", emitter.direction);
    emitter.spread = field.number("spread", emitter.spread);
    emitter.hollow = field.flag("hollow", emitter.hollow);
    emitter.speed = field.vec2("speed", emitter.speed);
    emitter.gravity = field.vec3("gravity", emitter.gravity);
    emitter.drag = field.number("drag", emitter.drag);
    emitter.sway = field.number("sway", emitter.sway);
    emitter.size = field.vec2("size", emitter.size);
    emitter.growth = field.number("growth", emitter.growth);
    emitter.streak = field.number("streak", emitter.streak);
    emitter.spin = field.number("spin", emitter.spin);
    emitter.flat = field.flag("flat", emitter.flat);
    emitter.color = field.color("color", emitter.color);
    emitter.fadeIn = field.number("fadeIn", emitter.fadeIn);
    emitter.fadeOut = field.number("fadeOut", emitter.fadeOut);
    // [0.2, 0.5] passes, and so does a plain 0.5, which vec2() makes (0.5, 0.5). [0.5, 0.2] and 0
    // fail.
    if (emitter.life.x <= 0 || emitter.life.y < emitter.life.x) field["life"].fail("expected a rising range above 0");
    return emitter;
}

} // namespace

std::size_t readChoice(const AssetField& field, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, field.text());
    if (found == names.end()) field.fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return found - names.begin();
}

Sprite readSprite(const AssetField& field) {
    // The names must stand in the order of Sprite's enumerators, because the position is cast:
    // "flare" gives 2.
    return Sprite(readChoice(field, {"glow", "dot", "flare", "ring", "smoke", "burst"}));
}

Blend readBlend(const AssetField& field) {
    // Bound to the order of Blend in the same way: "additive" gives 2.
    return Blend(readChoice(field, {"opaque", "alpha", "additive"}));
}

std::vector<Emitter> readEmitters(const AssetField& list) {
    std::vector<Emitter> emitters;
    for (const AssetField& field : list.items()) emitters.push_back(readEmitter(field));
    return emitters;
}

} // namespace ib::art
