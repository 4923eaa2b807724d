// Sprites: the few soft shapes that glows, sparks and smoke are made of, and a single one as a component.
#pragma once

#include "platform/graphics/mesh.h"

namespace ib {

enum class Sprite {
    Glow,  ///< A soft round light.
    Dot,   ///< A hot core with a short falloff: sparks, embers, snow.
    Flare, ///< A glow with four thin rays.
    Ring,  ///< A shock wave.
    Smoke, ///< An uneven puff.
    Burst, ///< Many uneven rays: an impact.
};

/// Unlit, double-sided, unfogged, and textured with the white sprite.
Material spriteMaterial(Sprite sprite, Blend blend = Blend::Additive);

glm::u8vec4 packColor(Color color);
/// Adds a quad that shows a whole texture; `right` and `up` are half its sides.
void addQuad(Mesh& mesh, Vec3 centre, Vec3 right, Vec3 up, Color color);

/// A sprite that faces the camera. Its size follows the object's scale.
class Billboard : public Drawable {
public:
    Billboard(Color glowColor, float diameter, Sprite sprite = Sprite::Glow)
        : color(glowColor), size(diameter), material(spriteMaterial(sprite)) {}

    Color color;
    Vec2 size;
    Material material;
    /// Moves it towards the camera, so that the lamp it belongs to does not cut into it.
    float lift = 0;
    /// The share of its brightness that comes and goes, and how many times a second.
    float pulse = 0;
    float pulseRate = 1;

    void draw(DrawQueue& queue, const Mat4& world, Color tint) const override;
};

} // namespace ib
