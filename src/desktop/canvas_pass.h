// CanvasPass: draws a list of 2D triangles over whatever the destination holds.
#pragma once

#include "desktop/gpu_copies.h"
#include "platform/ui/draw_list.h"

namespace ib {

class CanvasPass {
public:
    CanvasPass();

    void draw(const DrawList& list, const gl::Destination& destination, GpuCopies& copies);

private:
    gl::Program plain_{"canvas", "canvas"};
    gl::Program textured_{"canvas", "canvas", "#define TEXTURED"};
    gl::Geometry geometry_;
};

} // namespace ib
