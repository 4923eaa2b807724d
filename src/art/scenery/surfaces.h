// What turns a bare mesh into a piece of scenery: cards and bands, finer triangles, projected textures, lamplight.
#pragma once

#include "platform/graphics/mesh.h"

#include <span>

namespace ib::art {

/// A rectangle in the xy plane that faces -z and shows its picture `repeat` times. Colours run from the bottom up.
Mesh makeCard(Vec2 size, Vec2 repeat, std::span<const Color> colors);
/// The (radius, y) points turned about y through `arc` degrees centred on +z; rising, it faces the axis. One colour a
/// point, or one for all.
Mesh makeBand(std::span<const Vec2> profile, int sides, float arc, Vec2 repeat, std::span<const Color> colors);

Mesh placeCopies(const Mesh& mesh, std::span<const Mat4> placements);
/// Keeps what faces up, and shades it flat.
void keepTops(Mesh& mesh);
/// Moves the triangles that glow fully into a mesh of their own.
Mesh takeGlowing(Mesh& mesh);
/// Halves edges until none is longer, so that light can vary across large faces.
void subdivide(Mesh& mesh, float longestEdge);
/// Lays a texture that repeats every `tile` units on each triangle, along the axis that it faces most.
void projectTexture(Mesh& mesh, Vec2 tile);

/// Light that only scenery takes, baked into its vertex colours.
struct Lamplight {
    struct Lamp {
        Vec3 position;
        Color color;
        float reach;
        float power;
    };

    Color ambient = kWhite;
    std::vector<Lamp> lamps;

    void bakeInto(Mesh& mesh, const Mat4& toScenery) const;
};

} // namespace ib::art
