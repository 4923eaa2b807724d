// The desktop as the game's device: its loop of input, frame, sound and picture.
#pragma once

#include "desktop/gl_window.h"

#include <functional>

namespace ib {

struct HostedGame {
    std::function<void(float seconds)> runFrame;
    std::function<void(bool focused)> setFocus;
    std::function<void(bool paused)> setPaused;
};

/// Returns when the player closes the window or the game quits.
void runOnDesktop(const GlWindow& window, const HostedGame& game);

} // namespace ib
