#include "desktop/gl_window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace ib {
namespace {

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

} // namespace

GlWindow::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads events here, so SDL must not turn an interrupt into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL falls back on drivers that show nothing. The environment may still name one, but a
        // window without a display, opened before in this process, no longer does.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM", SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const WindowOptions& options) : video_(false) {
    open(options.size,
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
}

GlWindow::GlWindow(Offscreen) : video_(true) {
    open({16, 16}, SDL_WINDOW_HIDDEN);
}

void GlWindow::setIcon(const Picture& picture) const {
    if (picture.pixels.size() != 4uL * picture.width * picture.height || picture.pixels.empty()) return;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.pixels.data()), picture.width,
                                           picture.height, 32, 4 * picture.width, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(window_.get(), surface.get());
}

void GlWindow::open(glm::ivec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Depth lives in the renderer's own targets; the window's is never used. It is there because a software
    // rasterizer takes a fast path of its own for plain 2D draws into a target of colour alone, and that path
    // leaves whole tiles of the page in one wrong colour.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    window_.reset(SDL_CreateWindow("Ironbout", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | flags),
                  [](SDL_Window* window) {
                      if (window) SDL_DestroyWindow(window);
                  });
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext);
    if (!context_) fail("The game needs OpenGL ES 3.0, which this device does not offer");
}

} // namespace ib
