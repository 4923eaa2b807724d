#include "desktop/offscreen.h"

#include "desktop/gl_window.h"
#include "desktop/renderer.h"
#include "platform/core/application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace ib {
namespace {

std::shared_ptr<Picture> readBack(const gl::Destination& source) {
    auto picture = blankPicture(source.size.x, source.size.y);
    source.bind();
    glReadPixels(0, 0, source.size.x, source.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels.data());
    if (!source.topRowFirst()) {
        // The window's first row is its bottom.
        const std::size_t row = 4 * std::size_t(source.size.x);
        std::uint8_t* const pixels = picture->pixels.data();
        for (int top = 0, bottom = source.size.y - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(pixels + top * row, pixels + (top + 1) * row, pixels + bottom * row);
        }
    }
    // Back to straight alpha. Added light has none of its own, and is given as much as it is bright.
    for (auto pixel = picture->pixels.begin(); pixel != picture->pixels.end(); pixel += 4) {
        const int alpha = pixel[3] = *std::max_element(pixel, pixel + 4);
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * 255 / alpha;
    }
    return picture;
}

} // namespace

struct Offscreen::Parts {
    Parts(std::optional<Quality> quality, Showing showing)
        : window(showing == Showing::InWindow ? GlWindow({.size = glm::ivec2(application().screenSize)})
                                              : GlWindow(GlWindow::Offscreen{})),
          renderer(quality), shown(showing == Showing::InWindow) {}

    /// Drawn into as the game's window is, leaving the frame before to be shown just before.
    void drawIntoWindow() {
        renderer.drawWorld({0, application().screenSize}, [this] { SDL_GL_SwapWindow(window.handle()); });
        glFlush();
    }

    void drawIntoPicture() {
        const gl::Size size{application().screenSize};
        if (!screen || screen->destination().size != size) screen.emplace(size);
        // Where the window would show the frame before, which waits until all that came before is drawn.
        renderer.drawWorld(screen->destination(), [] { glFinish(); });
        glFlush();
    }

    GlWindow window;
    Renderer renderer;
    bool shown;
    std::optional<gl::TextureTarget> screen;
    std::optional<std::chrono::steady_clock::time_point> lastFrame;
};

Offscreen::Offscreen(std::optional<Quality> quality, Showing showing)
    : parts_(std::make_unique<Parts>(quality, showing)) {}
Offscreen::~Offscreen() = default;

void Offscreen::limitPaintingPerFrame(std::optional<double> milliseconds) {
    parts_->renderer.limitPaintingPerFrame(milliseconds);
}

void Offscreen::drawWorldUnread() {
    parts_->drawIntoPicture();
    glFinish();
}

void Offscreen::drawNextFrame() {
    if (!parts_->shown) return parts_->drawIntoPicture();
    // Frame after frame with no wait between them: from one start to the next is a whole frame's work, which
    // settles how much of the screen the 3D views are drawn at, as in the game's window.
    const auto now = std::chrono::steady_clock::now();
    if (parts_->lastFrame) {
        parts_->renderer.frameTook(std::chrono::duration<double>(now - *parts_->lastFrame).count(), 1.0 / 60);
    }
    parts_->lastFrame = now;
    parts_->drawIntoWindow();
}

double Offscreen::viewShare() const {
    return parts_->renderer.viewShare();
}

const FrameCounts& Offscreen::lastFrame() const {
    return parts_->renderer.lastFrame();
}

std::shared_ptr<Picture> Offscreen::drawWorld() {
    drawWorldUnread();
    return readBack(parts_->screen->destination());
}

std::shared_ptr<Picture> Offscreen::drawWorldInWindow() {
    if (!parts_->shown) throw std::logic_error("this renderer has no window");
    parts_->drawIntoWindow();
    auto picture = readBack({0, application().screenSize});
    SDL_GL_SwapWindow(parts_->window.handle());
    return picture;
}

std::shared_ptr<Picture> Offscreen::develop(const PicturePtr& picture) {
    const gl::TextureTarget target({picture->width, picture->height});
    parts_->renderer.drawPicture(picture, target.destination());
    return readBack(target.destination());
}

} // namespace ib
