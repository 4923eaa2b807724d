// Quality: what the renderer spends on a frame.
#pragma once

namespace ib {

enum class Quality {
    Best,
    /// For a software renderer, where multisampling doubles the cost of a frame: the screen's edges are smoothed
    /// afterwards, and textures blend no two mipmaps.
    Fast,
};

} // namespace ib
