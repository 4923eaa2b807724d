/*
 * Draws a list of 2D triangles with one upload and one draw call per batch. The textures are
 * fetched first, then the destination and state are set, and each batch chooses the shader with or
 * without a texture and its own clip. Blending stays on afterwards, with depth test and culling
 * off.
 */
#include "desktop/canvas_pass.h"

namespace ib {
namespace {

void clipTo(const Rect& clip, const gl::Destination& destination) {
    const auto toPixel = [&](Vec2 point) {
        return gl::Size{glm::round(glm::clamp(point, {}, Vec2{destination.size}))};
    };
    // An inverted or outlying clip becomes empty, as glScissor rejects negative sizes.
    const gl::Size low = toPixel(clip.min), high = glm::max(low, toPixel(clip.max));
    gl::setEnabled(GL_SCISSOR_TEST, high - low != destination.size);
    // GL counts rows from the bottom: in a window 600 high, a clip from 100 to 250 starts at 350.
    glScissor(low.x, destination.topRowFirst() ? low.y : destination.size.y - high.y, high.x - low.x, high.y - low.y);
}

} // namespace

CanvasPass::CanvasPass() {
    geometry_.addAttribute(2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, position));
    geometry_.addAttribute(2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, uv));
    geometry_.addAttribute(4, GL_UNSIGNED_BYTE, sizeof(UiVertex), offsetof(UiVertex, color));
}

void CanvasPass::draw(const DrawList& list, const gl::Destination& destination, GpuCopies& copies) {
    std::vector<GLuint> textures;
    // Fetched before the binds below, so that fetching cannot disturb them.
    for (const auto& batch : list.batches) textures.push_back(batch.picture ? copies.texture(batch.picture) : 0);

    destination.bind();
    geometry_.upload(list.vertices, list.indices, GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    const float down = destination.topRowFirst() ? 1 : -1;
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const DrawList::Batch& batch = list.batches[i];
        gl::Program& shader = textures[i] ? textured_ : plain_;
        shader.use();
        glUniform4f(shader["uToClip"], 2.f / destination.size.x, 2 * down / destination.size.y, -1, -down);
        glUniform1f(shader["uCovers"], batch.additive ? 0 : 1);
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        clipTo(batch.clip, destination);
        geometry_.draw(batch.firstIndex, batch.indexCount);
    }
    // Left on, it would also cut later clears and blits.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace ib
