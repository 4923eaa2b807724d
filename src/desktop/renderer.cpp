/*
 * Draws a frame of the world, or one picture, through scratch targets and filter passes. drawWorld
 * paints the canvases into drawList_, gathers a Scenery from the object tree, sends its cameras
 * through drawScenery and drawCameras, then lays the canvases over them. copies_ calls back into
 * drawStage for staged pictures, so drawCameras can be entered again while it gathers its views.
 * screen_ and showLastFrame_ hold for one drawWorld and set the frame's screen apart from other
 * destinations.
 */
#include "desktop/renderer.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/storage/settings.h"

#include <list>

namespace ib {
namespace {

const Color kEmptyScreen = rgb(0x0d1117);

// A screen of 2732 by 1536 has four times the pixels of the cap, so scale is 0.5 and the views
// take 1366 by 768; a share of 0.5 halves that again, to 683 by 384. The share counts on screens
// below the cap too. No side falls below one pixel.
gl::Size sceneSize(gl::Size screen, Quality quality, double share) {
    if (quality != Quality::Fast) return screen;
    constexpr float kMostFastPixels = 1366 * 768;
    const float scale = std::min(1.f, std::sqrt(kMostFastPixels / float(screen.x * screen.y))) * float(share);
    return scale < 1 ? glm::max(gl::Size{Vec2{screen} * scale}, 1) : screen;
}

double smallestViewShare() {
    return Settings::exists() ? settings().number("smallestViewShare") : 1;
}

Quality qualityForDevice() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return contains(name, "llvmpipe") || contains(name, "softpipe") ? Quality::Fast : Quality::Best;
}

} // namespace

// value_or evaluates its argument even when a quality is given, so the GL context must be current
// before this object is made.
Renderer::Renderer(std::optional<Quality> quality)
    : quality_(quality.value_or(qualityForDevice())), viewShare_(smallestViewShare()),
      copies_(quality_,
              [this](const Blueprint& stage, const gl::Destination& destination) { drawStage(stage, destination); }) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Renderer::drawWorld(const gl::Destination& screen, const std::function<void()>& showLastFrame) {
    screen_ = &screen;
    showLastFrame_ = showLastFrame;
    copies_.beginFrame();
    // The canvases come first because coversScreen is read below. They are painted before the
    // counting starts, so what this submits is in neither figure of lastFrame_.
    paintCanvases(drawList_);
    Scenery scenery(world().root());
    if (drawList_.coversScreen) std::erase_if(scenery.cameras, [](const Camera* camera) { return !camera->target; });
    const gl::Submitted start = gl::submitted();
    drawScenery(scenery, screen, kEmptyScreen, quality_);
    const gl::Submitted worldDrawn = gl::submitted();
    aboutToDrawInto(screen);
    canvases_.draw(drawList_, screen, copies_);
    // Destinations are told apart by address, so a stale pointer could match a later one and apply
    // the view share to it.
    screen_ = nullptr;
    lastFrame_ = {worldDrawn - start, gl::submitted() - worldDrawn};
    dropUnused();
}

void Renderer::frameTook(double seconds, double period) {
    if (quality_ != Quality::Fast) return;
    const double before = viewShare_.share();
    viewShare_.frameTook(seconds, period);
    if (viewShare_.share() != before)
        log::debug("The 3D views are drawn at {:.0f}% of the screen's width", 100 * viewShare_.share());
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
    drawScenery(Scenery(*still), destination, Color{0}, Quality::Best);
}

void Renderer::drawScenery(const Scenery& scenery, const gl::Destination& screen, Color backdrop, Quality quality) {
    std::vector<const Camera*> onScreen;
    for (const Camera* camera : scenery.cameras) {
        if (camera->target) {
            drawCameras(scenery, {camera}, copies_.target(camera->target).destination(), Color{0}, Quality::Best);
        } else {
            // One that clears hides all that came before it.
            if (camera->background) onScreen.clear();
            onScreen.push_back(camera);
        }
    }
    drawCameras(scenery, onScreen, screen, backdrop, quality);
}

void Renderer::drawCameras(const Scenery& scenery, const std::vector<const Camera*>& cameras,
                           const gl::Destination& destination, Color backdrop, Quality quality) {
    // All views are gathered before any is drawn: gathering may draw staged pictures, through this same function.
    std::list<View> views;
    for (const Camera* camera : cameras) {
        backdrop = camera->background.value_or(backdrop);
        const View& view =
            views.emplace_back(scenery, *camera, float(destination.size.x) / destination.size.y, copies_);
        if (view.items.empty()) views.pop_back();
    }
    if (views.empty()) {
        aboutToDrawInto(destination);
        destination.bind();
        gl::clear(backdrop);
        return;
    }

    // The camera that brought the colour may have been dropped as empty, so the first view left
    // carries it. The later ones have no background, as drawScenery starts its list anew at each
    // camera that has one, and so they draw over the first.
    views.front().background = backdrop;
    const double share = &destination == screen_ ? viewShare_.share() : 1;
    const gl::Size size = sceneSize(destination.size, quality, share);
    Scratch& scratch = scratchFor(size, quality == Quality::Best);
    for (const View& view : views) surfaces_.draw(view, *scratch.target, destination.topRowFirst());
    if (quality == Quality::Best) {
        aboutToDrawInto(destination);
        copy_.draw(scratch.target->resolve(), destination);
    } else if (size == destination.size) {
        aboutToDrawInto(destination);
        smoothEdges_.draw(scratch.target->resolve(), destination);
    } else {
        // Edges are smoothed among the pixels that drew them, and the result stretched: smoothing is dear on a
        // software rasterizer, several times a plain copy's cost for each pixel that it fills.
        if (!scratch.smoothed) scratch.smoothed.emplace(size);
        smoothEdges_.draw(scratch.target->resolve(), scratch.smoothed->destination());
        aboutToDrawInto(destination);
        copy_.draw(scratch.smoothed->texture(), destination);
    }
    // A software rasterizer starts on what is flushed, here the pass over the whole screen, while the rest is
    // submitted.
    glFlush();
}

Renderer::Scratch& Renderer::scratchFor(gl::Size size, bool multisampled) {
    Scratch& scratch = scratch_[{size.x, size.y, multisampled}];
    scratch.used = true;
    if (!scratch.target) scratch.target.emplace(size, multisampled);
    return scratch;
}

void Renderer::aboutToDrawInto(const gl::Destination& destination) {
    if (&destination != screen_ || !showLastFrame_) return;
    // Emptied before the call, so that the callback runs once however many draws into the screen
    // follow.
    std::exchange(showLastFrame_, nullptr)();
}

void Renderer::dropUnused() {
    copies_.dropUnused();
    // A target goes at the first call that finds it not asked for since the call before.
    // drawPicture ends here too, so it also drops the world's targets that it did not use itself.
    std::erase_if(scratch_, [](const auto& entry) { return !entry.second.used; });
    for (auto& entry : scratch_) entry.second.used = false;
}

} // namespace ib
