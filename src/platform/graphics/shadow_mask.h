// ShadowMask: where casters block a light, as the light sees them, filled on the CPU and softened.
#pragma once

#include "platform/graphics/mesh.h"

namespace ib {

/// A square of cells over [-1, 1]² of the light's space, one byte a cell, rows from y = -1 upwards. Made on the CPU,
/// the mask reaches the renderer as a plain upload, so that drawing it never holds up the frame that reads it.
class ShadowMask {
public:
    explicit ShadowMask(int side);

    int side() const { return side_; }
    void clear();
    /// Fills the cells whose centres lie in the triangles of `outline` that face the light once `toMask` has placed
    /// them (x right, y up, clockwise towards the light). Only positions are read; z is ignored.
    void fill(const Mesh& outline, const Mat4& toMask);
    /// The filled cells blurred over a pinwheel of 16 cells around each: 255 where all are filled.
    const std::vector<std::uint8_t>& softened();

private:
    /// Filled cells are 1, with a border of empty ones around the square so that the blur reads no edge.
    std::uint8_t& filled(int x, int y) { return filled_[cell(x, y)]; }
    int cell(int x, int y) const { return (y + kBorder) * stride_ + x + kBorder; }

    static constexpr int kBorder = 2;
    int side_;
    int stride_;
    std::vector<std::uint8_t> filled_;
    /// Scratch, kept between frames.
    std::vector<Vec2> points_;
    std::vector<std::uint8_t> blocks_;
    std::vector<std::uint8_t> soft_;
};

} // namespace ib
