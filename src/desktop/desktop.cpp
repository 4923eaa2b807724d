#include "desktop/desktop.h"

#include "desktop/machine.h"
#include "desktop/mixer.h"
#include "desktop/renderer.h"
#include "desktop/window_input.h"
#include "platform/core/application.h"
#include "platform/core/scenes.h"

#include <thread>

namespace ib {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kUsualRefreshRate = 60;
constexpr auto kNetworkCheckPeriod = 2s;

class Desktop {
public:
    Desktop(SDL_Window* window, const HostedGame& game) : window_(window), game_(game), input_(window) {
        SDL_SetWindowMinimumSize(window, 320, 180);
        renderer_.limitPaintingPerFrame(kPaintingPerFrame);
        // Late frames are shown at once where the driver can, not held for the next refresh.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
        application().language = machineLanguage();
        connectLinks();
    }

    void runFrame() {
        const Clock::time_point now = Clock::now();
        followMachine(now);
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        game_.runFrame(std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count());
        input_.followTextField();
        mixer_.follow();
        const Clock::duration period = displayPeriod();
        if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) {
            // The frame before is shown once this one is prepared and about to draw into the window, so that its
            // last passes ran meanwhile. While a scene loads, the next frame may be long in coming: show it now.
            renderer_.drawWorld(screen_, [this] { showDrawnFrame(); });
            glFlush();
            drawnFrame_ = true;
            if (scenes().isLoading()) {
                showDrawnFrame();
            } else {
                renderer_.frameTook(seconds(Clock::now() - now), seconds(period));
            }
        }
        // A little under the display's period from the frame's start: where swapping waits for the display, that
        // wait paces the loop; where it does not, this does. A frame that took longer starts the next at once.
        std::this_thread::sleep_until(now + period * 24 / 25);
    }

private:
    static double seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

    void showDrawnFrame() {
        if (std::exchange(drawnFrame_, false)) SDL_GL_SwapWindow(window_);
    }

    /// Where the display reports no refresh rate, that of most.
    Clock::duration displayPeriod() const {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
        return std::chrono::duration_cast<Clock::duration>(1s) /
               (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
    }

    void followMachine(Clock::time_point now) {
        SDL_GL_GetDrawableSize(window_, &screen_.size.x, &screen_.size.y);
        screen_.size = glm::max(screen_.size, 1);
        application().screenSize = screen_.size;
        (application().keepScreenAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
        if (now < nextNetworkCheck_) return;
        application().networkReachable = isNetworkReachable();
        nextNetworkCheck_ = now + kNetworkCheckPeriod;
    }

    void handle(const SDL_Event& event) {
        input_.handle(event);
        if (event.type == SDL_QUIT) application().quit();
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
            const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
            SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        if (event.type != SDL_WINDOWEVENT) return;
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: game_.setFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: game_.setFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: game_.setPaused(true); break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: game_.setPaused(false); break;
        default: break;
        }
    }

    SDL_Window* window_;
    const HostedGame& game_;
    WindowInput input_;
    Mixer mixer_;
    Renderer renderer_;
    gl::Destination screen_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextNetworkCheck_{};
    /// Drawn, and not yet shown.
    bool drawnFrame_ = false;
};

} // namespace

void runOnDesktop(const GlWindow& window, const HostedGame& game) {
    Desktop desktop(window.handle(), game);
    while (!application().isQuitting()) desktop.runFrame();
}

} // namespace ib
