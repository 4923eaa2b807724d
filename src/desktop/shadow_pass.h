// ShadowPass: the casters' outline as the key light sees it, blurred. Shadows only ever fall on floors, so a mask does
// the work of a depth map at one texture read a pixel.
#pragma once

#include "desktop/filter_pass.h"
#include "desktop/view.h"

namespace ib {

class ShadowPass {
public:
    /// Returns the matrix from the world to the mask's clip space; none when the view shows no shadow.
    std::optional<Mat4> draw(const View& view);
    GLuint mask() const { return soft_.texture(); }

private:
    static constexpr int kSide = 320;

    static Mat4 fitAround(const View& view);

    gl::Program caster_{"caster", "caster"};
    FilterPass soften_{"soften"};
    gl::TextureTarget sharp_{gl::Size{kSide}};
    gl::TextureTarget soft_{gl::Size{kSide}};
};

} // namespace ib
