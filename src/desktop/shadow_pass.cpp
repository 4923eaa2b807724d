#include "desktop/shadow_pass.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace ib {

// The mask's border stays empty, since everything beyond it reads the border. Its size and place change in steps, so
// that the edge of a still shadow does not crawl.
Mat4 ShadowPass::fitAround(const View& view) {
    const Mat4 toLight = glm::mat4_cast(glm::inverse(lookRotation(-view.lights.key.direction)));
    Vec2 low{INFINITY}, high{-INFINITY};
    for (const View::Item& item : view.casters) {
        const Bounds bounds = item.bounds.transformed(toLight);
        low = glm::min(low, Vec2{bounds.centre - bounds.halfSize});
        high = glm::max(high, Vec2{bounds.centre + bounds.halfSize});
    }
    constexpr float kMargin = 1.05f, kSizeStep = 2;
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

    sharp_.destination().bind();
    gl::clear({});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    caster_.use();
    for (const View::Item& item : view.casters) {
        glUniformMatrix4fv(caster_["uWorld"], 1, false, glm::value_ptr(toMask * item.world));
        item.geometry->draw(0, item.indexCount);
    }

    soften_.draw(sharp_.texture(), soft_.destination());
    return toMask;
}

} // namespace ib
