#include "desktop/offscreen.h"

#include "desktop/gl_window.h"
#include "desktop/renderer.h"
#include "platform/core/application.h"

#include <algorithm>

namespace ib {
namespace {

std::shared_ptr<Picture> readBack(const gl::Destination& source) {
    auto picture = blankPicture(source.size.x, source.size.y);
    source.bind();
    glReadPixels(0, 0, source.size.x, source.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels.data());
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
    explicit Parts(std::optional<Quality> quality) : renderer(quality) {}

    GlWindow window{GlWindow::Offscreen{}};
    Renderer renderer;
    std::optional<gl::TextureTarget> screen;
};

Offscreen::Offscreen(std::optional<Quality> quality) : parts_(std::make_unique<Parts>(quality)) {}
Offscreen::~Offscreen() = default;

void Offscreen::limitPaintingPerFrame(std::optional<double> milliseconds) {
    parts_->renderer.limitPaintingPerFrame(milliseconds);
}

void Offscreen::drawWorldUnread() {
    drawNextFrame();
    glFinish();
}

void Offscreen::drawNextFrame() {
    const gl::Size size{application().screenSize};
    auto& screen = parts_->screen;
    if (!screen || screen->destination().size != size) screen.emplace(size);
    // Where the window would show the frame before, which waits until all that came before is drawn.
    parts_->renderer.drawWorld(screen->destination(), [] { glFinish(); });
    glFlush();
}

const FrameCounts& Offscreen::lastFrame() const {
    return parts_->renderer.lastFrame();
}

std::shared_ptr<Picture> Offscreen::drawWorld() {
    drawWorldUnread();
    return readBack(parts_->screen->destination());
}

std::shared_ptr<Picture> Offscreen::develop(const PicturePtr& picture) {
    const gl::TextureTarget target({picture->width, picture->height});
    parts_->renderer.drawPicture(picture, target.destination());
    return readBack(target.destination());
}

} // namespace ib
