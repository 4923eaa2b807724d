// Quality: what the renderer spends on a frame.
#pragma once

namespace ib {

enum class Quality {
    Best,
    /// For a software renderer, where multisampling doubles the cost of a frame: the screen's edges are smoothed
    /// afterwards, textures blend no two mipmaps, and on a large screen the cameras' views are drawn smaller.
    Fast,
};

} // namespace ib
