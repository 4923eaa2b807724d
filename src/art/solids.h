// The bare polygon shapes of the shape kit: no paint, no normals, each about its own origin.
#pragma once

#include "platform/core/math.h"

#include <array>
#include <span>
#include <vector>

namespace ib::art {

struct Solid {
    /// A triangle or a quad. On the side of a shape, its first two corners are the lower ones.
    struct Face {
        std::array<int, 4> corners{};
        int count = 4;
        /// Which step along the shape, and which around it: paints and stripes go by these. Caps have no column.
        int band = 0;
        int column = -1;
        /// A bevel takes its normals from the faces it joins, so that it shades as a rounded edge.
        bool bevel = false;

        std::span<const int> points() const { return {corners.data(), std::size_t(count)}; }
    };

    std::vector<Vec3> points;
    std::vector<Face> faces;
    /// Faces that meet at less than this many degrees shade as one surface.
    float crease = 50;
    /// Only a closed solid can hide or shade its neighbours.
    bool closed = true;
};

/// A rectangular cross-section of a hull.
struct Section {
    Vec3 centre{};
    Vec2 size{}; ///< Along x and z.
};

/// Sections from the bottom up. `cut` takes that share of a section's shorter side off each corner.
Solid makeHull(std::span<const Section> sections, float bevel, float cut);

struct Sweep {
    int sides = 10;
    float arc = 360;   ///< Centred on +z.
    float twist = 0;   ///< Degrees from one profile point to the next.
    float flute = 0;   ///< Share of the radius by which every second side is sunk: gears, drills.
    bool loop = false; ///< The profile is a closed outline, as of a ring; otherwise its ends are capped.
};
/// Turns (radius, y) points, from the bottom up, about y.
Solid makeLathe(std::span<const Vec2> profile, const Sweep& sweep);

/// An outline in x and y, centred on z. A bevel of half the depth or more leaves a sharp edge.
Solid makePlate(std::vector<Vec2> outline, float depth, float bevel);

/// Points are (x, y, z, radius).
Solid makeTube(std::span<const Vec4> path, int sides);

/// Louvres facing +z. Their faces are the even bands, the gaps between them the odd.
Solid makeVent(Vec2 size, int slats);

} // namespace ib::art
