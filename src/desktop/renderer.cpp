#include "desktop/renderer.h"

#include "platform/core/world.h"

#include <list>

namespace ib {
namespace {

/// Every OpenGL ES 3.0 device has at least four.
constexpr int kSamples = 4;
const Color kEmptyScreen = rgb(0x0d1117);

} // namespace

Renderer::Renderer()
    : copies_([this](const Blueprint& stage, const gl::Destination& destination) { drawStage(stage, destination); }) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Renderer::drawWorld(const gl::Destination& screen) {
    paintCanvases(drawList_);
    Scenery scenery(world().root());
    if (drawList_.coversScreen) std::erase_if(scenery.cameras, [](const Camera* camera) { return !camera->target; });
    drawScenery(scenery, screen, kEmptyScreen);
    canvases_.draw(drawList_, screen, copies_);
    dropUnused();
}

void Renderer::drawPicture(const PicturePtr& picture, const gl::Destination& destination) {
    const Vec2 size{destination.size};
    DrawList list{.indices = {0, 1, 2, 2, 1, 3},
                  .batches = {{.picture = picture, .clip = {{}, size}, .indexCount = 6}}};
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) list.vertices.push_back({corner * size, corner});
    canvases_.draw(list, destination, copies_);
    dropUnused();
}

void Renderer::drawStage(const Blueprint& stage, const gl::Destination& destination) {
    const std::unique_ptr<Object> still = world().buildStill(stage);
    drawScenery(Scenery(*still), destination, Color{0});
}

void Renderer::drawScenery(const Scenery& scenery, const gl::Destination& screen, Color backdrop) {
    std::vector<const Camera*> onScreen;
    for (const Camera* camera : scenery.cameras) {
        if (camera->target) {
            drawCameras(scenery, {camera}, copies_.target(camera->target).destination(), Color{0});
        } else {
            // One that clears hides all that came before it.
            if (camera->background) onScreen.clear();
            onScreen.push_back(camera);
        }
    }
    drawCameras(scenery, onScreen, screen, backdrop);
}

void Renderer::drawCameras(const Scenery& scenery, const std::vector<const Camera*>& cameras,
                           const gl::Destination& destination, Color backdrop) {
    // All views are gathered before any is drawn: gathering may draw staged pictures, through this same function.
    std::list<View> views;
    for (const Camera* camera : cameras) {
        backdrop = camera->background.value_or(backdrop);
        const View& view =
            views.emplace_back(scenery, *camera, float(destination.size.x) / destination.size.y, copies_);
        if (view.items.empty()) views.pop_back();
    }
    if (views.empty()) {
        destination.bind();
        gl::clear(backdrop);
        return;
    }

    views.front().background = backdrop;
    const gl::SmoothTarget& target = scratchFor(destination);
    for (const View& view : views) surfaces_.draw(view, target, destination.topRowFirst());
    target.resolveInto(destination);
}

const gl::SmoothTarget& Renderer::scratchFor(const gl::Destination& destination) {
    Scratch& scratch = scratch_[{destination.size.x, destination.size.y, destination.format}];
    scratch.used = true;
    return scratch.target ? *scratch.target : scratch.target.emplace(destination.size, destination.format, kSamples);
}

void Renderer::dropUnused() {
    copies_.dropUnused();
    std::erase_if(scratch_, [](const auto& entry) { return !entry.second.used; });
    for (auto& entry : scratch_) entry.second.used = false;
}

} // namespace ib
