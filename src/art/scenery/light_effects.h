// The light that is seen in the air and on a polished floor: halos, beams and mirrored streaks. Each is many in one.
#pragma once

#include "platform/graphics/sprites.h"

namespace ib::art {

/// Many lights of one kind, built into one mesh each frame and drawn with one material.
template <class Light, class Size>
class LightBatch : public Drawable {
public:
    LightBatch(std::vector<Light> lights, Size size, Material material)
        : lights_(std::move(lights)), size_(size), material_(std::move(material)) {}

protected:
    std::vector<Light> lights_;
    Size size_;
    Material material_;
};

/// Glows at these places that always face the camera; the size is theirs across and up.
class Halos : public LightBatch<Vec3, Vec2> {
public:
    using LightBatch::LightBatch;
    void draw(DrawQueue& queue, const Mat4& world, Color tint) const override;
};

/// A beam, from its lamp to where it fades out.
struct LightShaft {
    Vec3 from, to;
};

/// Soft shafts that fade along their way. The size is their width at the start and at the end.
class Beams : public LightBatch<LightShaft, Vec2> {
public:
    using LightBatch::LightBatch;
    void draw(DrawQueue& queue, const Mat4& world, Color tint) const override;
};

/// The smears that lamps leave on a floor at their object's height, which slide as the camera moves.
/// The size is their width.
class FloorStreaks : public LightBatch<Vec3, float> {
public:
    using LightBatch::LightBatch;
    void draw(DrawQueue& queue, const Mat4& world, Color tint) const override;
};

} // namespace ib::art
