/*
 * Draws a gathered View into a scene target. draw has the shadow mask made first, then uploads the
 * view's uniforms and its transient mesh, clears, and hands the items to drawItem in the order in
 * which the View sorted them. drawItem picks a shader by the material's traits through program,
 * which builds each variant at its first use and keeps it. The depth, blend and culling state is
 * set anew for each item, so none relies on the one before.
 */
#include "desktop/surface_pass.h"

#include "platform/storage/assets.h"

#include <glm/gtc/type_ptr.hpp>

namespace ib {
namespace {

constexpr int kShadowUnit = 1;
constexpr std::size_t kItemsAFlush = 16;

/// The uniform block of assets/shaders/view.glsl.
struct ViewBlock {
    // Matrices and four-component vectors lie in C++ as they do under the std140 rules. A lone
    // float or Vec3 among them would need padding, and the order must stay that of the shader's
    // block.
    Mat4 viewProjection;
    Mat4 toShadow;
    Vec4 eye;
    Vec4 keyDirection;
    Vec4 keyColor;
    Vec4 rimDirections[2];
    Vec4 rimColors[2];
    Vec4 sky;
    Vec4 horizon;
    Vec4 ground;
    Vec4 fog;
    Vec4 fogRange;
    Vec4 exposure;
};

ViewBlock describe(const View& view, const Mat4& toShadow, bool topRowFirst) {
    // Squaring stands in for the gamma curve: 0.5 becomes 0.25. The fog colour is passed on as it
    // is.
    const auto linear = [](Color color) { return color * color; };
    const auto towards = [](const LightRig::Light& light) { return Vec4{glm::normalize(light.direction), 0}; };
    const auto power = [&](const LightRig::Light& light) { return linear(light.color) * light.intensity; };
    const LightRig& rig = view.lights;
    Mat4 flip{1};
    // Turning y over also reverses the winding of every triangle, which drawItem makes up for in
    // glFrontFace.
    flip[1].y = topRowFirst ? -1 : 1;
    return {flip * view.viewProjection,
            toShadow,
            Vec4{view.eye, 1},
            towards(rig.key),
            power(rig.key),
            {towards(rig.rimLeft), towards(rig.rimRight)},
            {power(rig.rimLeft), power(rig.rimRight)},
            linear(rig.sky),
            linear(rig.horizon),
            linear(rig.ground),
            rig.fog,
            {rig.fogStart, 1 / std::max(rig.fogEnd - rig.fogStart, 0.01f), 0, 0},
            Vec4{rig.exposure}};
}

} // namespace

void SurfacePass::draw(const View& view, const gl::SceneTarget& target, bool topRowFirst) {
    const std::optional<Mat4> toShadow = shadows_.draw(view);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadows_.mask());
    // Back to unit 0, where drawItem binds the items' textures; left on the shadow's unit, they
    // would replace the mask.
    glActiveTexture(GL_TEXTURE0);

    const ViewBlock block = describe(view, toShadow.value_or(Mat4{1}), topRowFirst);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBlock_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    transient_.upload(view.transient.vertices, view.transient.indices, GL_STREAM_DRAW);

    target.bind();
    if (view.background) gl::clear(*view.background);
    // glClear obeys the depth mask, and a blended item drawn last may have left it off; the old
    // depths would then stay.
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (std::size_t drawn = 0; drawn < view.items.size(); ++drawn) {
        drawItem(view.items[drawn], toShadow.has_value(), topRowFirst);
        // So that a software rasterizer starts on the nearest items while the rest are submitted.
        if ((drawn + 1) % kItemsAFlush == 0) glFlush();
    }
}

void SurfacePass::drawItem(const View::Item& item, bool hasShadows, bool topRowFirst) {
    const Material& material = item.material;
    const bool takesLight = material.shading == Shading::Lit || material.shading == Shading::Matte;
    const bool shadowed = hasShadows && takesLight && material.receivesShadow && !material.castsShadow;
    gl::Program& shader = program({material.shading, item.texture != 0, shadowed, material.fogged});
    shader.use();

    // The cofactors turn normals like the inverse transpose does, and exist at a scale of zero too.
    const glm::mat3 axes{item.world};
    const bool mirrored = glm::determinant(axes) < 0;
    // Cofactors are the inverse transpose times the determinant, so a mirrored matrix would turn
    // normals inwards without the sign. A scale of (2, 1, 1) gives (1, 2, 2), which has the right
    // direction but not unit length.
    const glm::mat3 toNormal =
        glm::mat3{glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])} *
        (mirrored ? -1.f : 1.f);
    glUniformMatrix4fv(shader["uWorld"], 1, false, glm::value_ptr(item.world));
    glUniformMatrix3fv(shader["uNormalToWorld"], 1, false, glm::value_ptr(toNormal));
    glUniform4fv(shader["uColor"], 1, glm::value_ptr(material.color));
    // Under the renderer's blend function a source alpha of zero leaves the backdrop whole, which
    // is what makes a blend additive.
    glUniform1f(shader["uCovers"], material.blend == Blend::Additive ? 0 : 1);
    if (item.texture) {
        glUniform2fv(shader["uTextureOffset"], 1, glm::value_ptr(material.textureOffset));
        glBindTexture(GL_TEXTURE_2D, item.texture);
    }

    gl::setEnabled(GL_BLEND, material.blend != Blend::Opaque);
    glDepthMask(item.solid);
    gl::setEnabled(GL_CULL_FACE, !material.doubleSided);
    // Fronts wind clockwise in an unmirrored mesh with the bottom row first. Mirroring and the
    // flipped rows each reverse that, and together they cancel out.
    glFrontFace(mirrored != topRowFirst ? GL_CCW : GL_CW);
    (item.geometry ? *item.geometry : transient_).draw(item.firstIndex, item.indexCount);
}

gl::Program& SurfacePass::program(const Variant& variant) {
    if (const auto found = programs_.find(variant); found != programs_.end()) return found->second;

    constexpr std::array kShadings{"LIT", "MATTE", "UNLIT", "SHELL"};
    // Indexed by the enum's value, so the names above must keep the order of Shading; at() throws
    // for a value past them.
    std::string prelude = std::string("#define ") + kShadings.at(std::size_t(variant.shading)) + "\n";
    if (variant.textured) prelude += "#define TEXTURED\n";
    if (variant.shadowed) prelude += "#define SHADOWED\n";
    if (variant.fogged) prelude += "#define FOGGED\n";
    prelude += assets().read("shaders/view.glsl").value_or("");

    gl::Program& added = programs_.try_emplace(variant, "surface", "surface", prelude).first->second;
    added.use();
    glUniform1i(added["uShadow"], kShadowUnit);
    return added;
}

} // namespace ib
