// ShadowPass: the casters' outline as the key light sees it, blurred. Shadows only ever fall on floors, so a mask does
// the work of a depth map at one texture read a pixel.
#pragma once

#include "desktop/view.h"
#include "platform/graphics/shadow_mask.h"

namespace ib {

class ShadowPass {
public:
    ShadowPass();

    /// Returns the matrix from the world to the mask's clip space; none when the view shows no shadow.
    std::optional<Mat4> draw(const View& view);
    GLuint mask() const { return textures_[current_]; }

private:
    // A multiple of 4, so that rows of one byte a cell meet the default unpack alignment.
    static constexpr int kSide = 320;

    static Mat4 fitAround(const View& view);

    ShadowMask mask_{kSide};
    /// Taken in turn, so that an upload never waits for the frame before to finish reading.
    std::array<gl::Texture, 2> textures_;
    std::size_t current_ = 0;
};

} // namespace ib
