/*
 * Translates SDL's events into calls on input(), with positions in the application's screen
 * pixels. handle sorts events by type; the left mouse button acts as a finger, and touches go
 * through handleFinger, which keeps a small number for each SDL finger in fingers_. Keys pass
 * through keyOf, and one that it does not know is ignored. followTextField is separate from the
 * events and switches SDL's text input to match the focused field.
 */
#include "desktop/window_input.h"

#include "platform/core/application.h"
#include "platform/ui/text_field.h"

#include <algorithm>

namespace ib {
namespace {

// The first touch is numbered 0 as well, so a click and a single finger look alike to input().
constexpr int kMouseFinger = 0;

std::optional<Key> keyOf(const SDL_Keysym& key) {
    using enum Key;
    const bool command = key.mod & (KMOD_CTRL | KMOD_GUI);
    // Either match will do, so the shortcuts also work on a layout whose keys carry another
    // script's letters.
    const auto is = [&](SDL_Keycode sym, SDL_Scancode place) { return key.sym == sym || key.scancode == place; };
    if (command && is(SDLK_v, SDL_SCANCODE_V)) return Paste;
    if (command && is(SDLK_a, SDL_SCANCODE_A)) return SelectAll;
    if (command && is(SDLK_c, SDL_SCANCODE_C)) return Copy;
    if (command && is(SDLK_x, SDL_SCANCODE_X)) return Cut;
    // These come before the table below, which would take Shift+Delete for a plain Delete.
    if (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT) return Paste;
    if (key.sym == SDLK_INSERT && key.mod & KMOD_CTRL) return Copy;
    if (key.sym == SDLK_DELETE && key.mod & KMOD_SHIFT) return Cut;

    static const std::map<SDL_Keycode, Key> kKeys{{SDLK_ESCAPE, Escape},
                                                  {SDLK_AC_BACK, Escape},
                                                  {SDLK_RETURN, Return},
                                                  {SDLK_KP_ENTER, Return},
                                                  {SDLK_SPACE, Space},
                                                  {SDLK_TAB, Tab},
                                                  {SDLK_BACKSPACE, Backspace},
                                                  {SDLK_DELETE, Delete},
                                                  {SDLK_HOME, Home},
                                                  {SDLK_END, End},
                                                  {SDLK_LEFT, Left},
                                                  {SDLK_RIGHT, Right},
                                                  {SDLK_UP, Up},
                                                  {SDLK_DOWN, Down},
                                                  {SDLK_PAGEUP, PageUp},
                                                  {SDLK_PAGEDOWN, PageDown},
                                                  {SDLK_d, D},
                                                  {SDLK_f, F},
                                                  {SDLK_g, G},
                                                  {SDLK_q, Q},
                                                  {SDLK_w, W}};
    // By their place: on some layouts these keys carry other signs, or another script's letters.
    static const std::map<SDL_Scancode, Key> kPlaces{
        {SDL_SCANCODE_1, Digit1}, {SDL_SCANCODE_2, Digit2}, {SDL_SCANCODE_3, Digit3}, {SDL_SCANCODE_4, Digit4},
        {SDL_SCANCODE_D, D},      {SDL_SCANCODE_F, F},      {SDL_SCANCODE_G, G}};
    // The sign that a key carries goes before its place: a key in the place of D that carries W
    // counts as W.
    if (const auto found = kKeys.find(key.sym); found != kKeys.end()) return found->second;
    if (const auto found = kPlaces.find(key.scancode); found != kPlaces.end()) return found->second;
    return std::nullopt;
}

bool repeatsWhileHeld(Key key) {
    return TextField::focused() &&
           (key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right);
}

} // namespace

WindowInput::WindowInput(SDL_Window* window) : window_(window) {
    // Otherwise SDL would also report each touch as mouse events, and it would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front then also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        input().setHover(toPixels(event.motion.x, event.motion.y));
        // The state tells which buttons are held during the motion, so moving without the left one
        // only hovers.
        if (event.motion.state & SDL_BUTTON_LMASK) input().fingerMoved(kMouseFinger, *input().hover());
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input().fingerDown(kMouseFinger, toPixels(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input().fingerUp(kMouseFinger);
        break;
    case SDL_MOUSEWHEEL: input().turnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_TEXTINPUT: input().type(event.text.text); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) input().setHover(std::nullopt);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
        break;
    default: break;
    }
}

void WindowInput::handleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = keyOf(event.keysym);
    if (!key) return;
    const bool down = event.type == SDL_KEYDOWN;
    if (*key == Key::Paste) {
        // SDL hands over the clipboard's text for the caller to free. A release fetches nothing,
        // and a paste is typed as text without reaching holdKey or pressKey.
        const std::unique_ptr<char, decltype(&SDL_free)> text(down ? SDL_GetClipboardText() : nullptr, SDL_free);
        if (text) input().type(text.get());
        return;
    }
    input().holdKey(*key, down);
    // Held keys send repeated key-down events. They are dropped here except for the editing keys
    // that repeatsWhileHeld lets through, so holding Return presses it once.
    if (down && (!event.repeat || repeatsWhileHeld(*key))) input().pressKey(*key, event.keysym.mod & KMOD_SHIFT);
}

void WindowInput::handleFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives touches as fractions of the window: (0.5, 0.25) on a screen of 1280 by 720 is
    // (640, 180).
    const Vec2 position = Vec2{event.x, event.y} * application().screenSize;
    input().setHover(std::nullopt);
    if (event.type == SDL_FINGERDOWN) {
        // The lowest number not in use: with 0 and 2 held, the next finger is 1.
        int finger = 0;
        while (std::ranges::any_of(fingers_, [&](const auto& held) { return held.second == finger; })) ++finger;
        input().fingerDown(fingers_[event.fingerId] = finger, position);
        return;
    }
    const auto held = fingers_.find(event.fingerId);
    // A finger that releaseAll let go may still be on the glass; its later motion and lifting are
    // passed over.
    if (held == fingers_.end()) return;
    input().fingerMoved(held->second, position);
    // Taking the entry out frees its number for the next touch.
    if (event.type == SDL_FINGERUP) input().fingerUp(fingers_.extract(held).mapped());
}

// SDL itself reports the keys as let go.
void WindowInput::releaseAll() {
    input().fingerUp(kMouseFinger);
    // The map is emptied before the calls, so nothing that they lead to finds a finger still held.
    for (const auto& held : std::exchange(fingers_, {})) input().fingerUp(held.second);
}

void WindowInput::followTextField() {
    const bool wanted = TextField::focused() != nullptr;
    // SDL's own state is compared, so repeated calls start or stop text input only when it has to
    // change.
    if (wanted != bool(SDL_IsTextInputActive())) (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

Vec2 WindowInput::toPixels(int x, int y) const {
    glm::ivec2 points{1};
    SDL_GetWindowSize(window_, &points.x, &points.y);
    // Mouse events come in window points, which can be larger than pixels: in a window 800 points
    // wide with a screen of 1600 pixels, x = 100 becomes 200. The lower bound of 1 avoids a
    // division by zero.
    return Vec2(x, y) * application().screenSize / Vec2(glm::max(points, 1));
}

} // namespace ib
