/*
 * Fills the outlines of a view's casters into a small mask, softens it and uploads it as a
 * texture. draw leaves early when nothing casts or nothing receives. Otherwise fitAround frames
 * the casters as seen along the key light, and the matrix it makes both places the outlines and
 * goes back to the caller.
 */
#include "desktop/shadow_pass.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace ib {

ShadowPass::ShadowPass() {
    for (const gl::Texture& texture : textures_) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, kSide, kSide);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
}

// The mask's border stays empty, since everything beyond it reads the border. Its size and place change in steps, so
// that the edge of a still shadow does not crawl.
Mat4 ShadowPass::fitAround(const View& view) {
    const Mat4 toLight = glm::mat4_cast(glm::inverse(lookRotation(-view.lights.key.direction)));
    Vec2 low{INFINITY}, high{-INFINITY};
    for (const View::Caster& caster : view.casters) {
        const Bounds bounds = caster.bounds.transformed(toLight);
        low = glm::min(low, Vec2{bounds.centre - bounds.halfSize});
        high = glm::max(high, Vec2{bounds.centre + bounds.halfSize});
    }
    constexpr float kMargin = 1.05f, kSizeStep = 2;
    // An extent of 7 comes to 7.45 with its margin and is rounded up to 8; a texel is then 0.025,
    // and the centre snaps to multiples of it. The added 0.1 keeps the size above zero for a flat
    // outline.
    const Vec2 size = glm::ceil(((high - low) * kMargin + 0.1f) / kSizeStep) * kSizeStep;
    const Vec2 texel = size / float(kSide);
    const Vec2 centre = glm::round((low + high) / 2.f / texel) * texel;
    return glm::translate(glm::scale(Mat4{1}, Vec3{2.f / size, 1}), Vec3{-centre, 0}) * toLight;
}

std::optional<Mat4> ShadowPass::draw(const View& view) {
    const auto receives = [](const View::Item& item) {
        return item.material.receivesShadow && !item.material.castsShadow;
    };
    if (view.casters.empty() || std::ranges::none_of(view.items, receives)) return std::nullopt;
    const Mat4 toMask = fitAround(view);

    mask_.clear();
    for (const View::Caster& caster : view.casters) mask_.fill(*caster.outline, toMask * caster.world);
    // Turned before the upload, so that mask() names the texture just filled.
    current_ = 1 - current_;
    glBindTexture(GL_TEXTURE_2D, textures_[current_]);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSide, kSide, GL_RED, GL_UNSIGNED_BYTE, mask_.softened().data());
    return toMask;
}

} // namespace ib
