// Merges painted solids into one indexed mesh, leaving out buried faces and baking shade and wear into the vertices.
#pragma once

#include "art/solids.h"
#include "platform/graphics/mesh.h"

namespace ib::art {

struct Paint {
    Color color = kWhite;
    float metal = 0;
    float gloss = 0.5f;
    float glow = 0;
};

struct PaintedSolid {
    Solid solid;
    /// Taken in turn by the solid's bands. Never empty.
    std::vector<Paint> bands;
    /// Covers every second run of `stripeWidth` columns.
    std::optional<Paint> stripe;
    int stripeWidth = 1;
    /// Each band fades into the paint of the next.
    bool blends = false;
    /// False for cloth, skin and glass, which Weathering::seams then leaves alone.
    bool seams = true;
};

struct Weathering {
    /// How far, in world units, a solid darkens its neighbours. 0 also keeps buried faces, and is the quickest.
    float creviceReach = 0;
    /// How much darker each solid's paint is at its foot than at its top, 0 to 1.
    float gradient = 0;
    /// 0 is fresh from the works; 1 is faded, stained, and chipped to the metal along its edges.
    float wear = 0;
    /// Long faces get a panel seam and rivets, sized for a robot.
    bool seams = false;
};

Mesh bakeMesh(std::span<const PaintedSolid> parts, const Weathering& weathering);

/// The same mesh seen in a mirror across x = 0.
Mesh mirrored(Mesh mesh);

} // namespace ib::art
