// What the renderer hands to the GPU, counted as it goes, for the bench to report.
#pragma once

#include <cstddef>

namespace ib {
namespace gl {

struct Submitted {
    std::size_t drawCalls = 0;
    std::size_t triangles = 0;

    Submitted operator-(const Submitted& earlier) const {
        return {drawCalls - earlier.drawCalls, triangles - earlier.triangles};
    }
};

} // namespace gl

/// What one frame of the world submitted.
struct FrameCounts {
    gl::Submitted world;    ///< The cameras' views, with their shadows and filters.
    gl::Submitted canvases; ///< The HUD and the pages over the views.
};

} // namespace ib
