// WindowInput: turns the window's mouse, touch and key events into the game's Input.
#pragma once

#include "platform/core/input.h"

#include <SDL.h>

#include <map>

namespace ib {

class WindowInput {
public:
    explicit WindowInput(SDL_Window* window);

    void handle(const SDL_Event& event);
    /// Text input, with its input method or on-screen keyboard, is on only while a field has the focus.
    void followTextField();

private:
    void handleKey(const SDL_KeyboardEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void releaseAll();
    /// From the window's points, which on a dense display are larger than pixels.
    Vec2 toPixels(int x, int y) const;

    SDL_Window* window_;
    /// The game's finger for each of SDL's that is down.
    std::map<SDL_FingerID, int> fingers_;
};

} // namespace ib
