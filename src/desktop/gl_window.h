// GlWindow: an SDL window with a current OpenGL ES 3.0 context, on the display or on none.
#pragma once

#include "platform/core/math.h"
#include "platform/graphics/picture.h"

#include <memory>

struct SDL_Window;

namespace ib {

struct WindowOptions {
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
};

class GlWindow {
public:
    struct Offscreen {};

    /// Both throw a message for the player when there is no display, or no OpenGL ES 3.
    explicit GlWindow(const WindowOptions& options);
    explicit GlWindow(Offscreen);

    SDL_Window* handle() const { return window_.get(); }
    /// What the window manager shows for the window; a picture with no pixels changes nothing.
    void setIcon(const Picture& picture) const;

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void open(glm::ivec2 size, unsigned flags);

    Video video_;
    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<void> context_;
};

} // namespace ib
