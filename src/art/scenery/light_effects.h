// The light that is seen in the air and on a polished floor: halos, beams and mirrored streaks. Each is many in one.
#pragma once

#include "platform/graphics/sprites.h"

namespace ib::art {

class Halos : public Drawable {
public:
    Halos(std::vector<Vec3> places, Vec2 size, Material material)
        : places_(std::move(places)), size_(size), material_(std::move(material)) {}

    void draw(DrawQueue& queue, const Mat4& world, Color tint) const override;

private:
    std::vector<Vec3> places_;
    Vec2 size_;
    Material material_;
};

/// Soft shafts that fade along their way.
class Beams : public Drawable {
public:
    struct Shaft {
        Vec3 from, to;
    };

    /// `width` is at the start and at the end.
    Beams(std::vector<Shaft> shafts, Vec2 width, Material material)
        : shafts_(std::move(shafts)), width_(width), material_(std::move(material)) {}

    void draw(DrawQueue& queue, const Mat4& world, Color tint) const override;

private:
    std::vector<Shaft> shafts_;
    Vec2 width_;
    Material material_;
};

/// The smears that lamps leave on a floor at their object's height, which slide as the camera moves.
class FloorStreaks : public Drawable {
public:
    FloorStreaks(std::vector<Vec3> lamps, float width, Material material)
        : lamps_(std::move(lamps)), width_(width), material_(std::move(material)) {}

    void draw(DrawQueue& queue, const Mat4& world, Color tint) const override;

private:
    std::vector<Vec3> lamps_;
    float width_;
    Material material_;
};

} // namespace ib::art
