/*
 * Small builders shared by the arena's views: a wrapper that adds the click sound to a handler, a
 * framed flag, and a hidden question popup with the options that place its answers.
 */
#include "scenes/arena/arena_parts.h"

#include "art/flags.h"
#include "shell/menu_audio.h"

namespace ib {

Handler withClick(Handler handler) {
    // The old call moves into the new closure before being replaced, and the sound starts before
    // it runs.
    handler.call = [call = std::move(handler.call)] {
        playClick();
        call();
    };
    return handler;
}

Image& addFlag(Object& parent, Vec2 at, float height) {
    const Vec2 size{height * kFlagAspect, height};
    kit::block(parent, "Flagframe", {at, size + 4.f}, theme::Night);
    return kit::picture(parent, "Flag", flagPicture(0), {at, size});
}

Object& addQuestion(Object& canvas, const char* name, const char* title, const char* words, const char* icon,
                    Color color) {
    Object& popup = kit::popup(canvas, name, title, {.size = {640, 384}, .accent = color});
    kit::glow(popup, {{-208, 20}, {200, 200}}, withAlpha(color, 0.35f));
    kit::icon(popup, icon, {-208, 20}, 104, color);
    kit::label(popup, words, {.at = {-120, 20}, .size = {400, 128}, .align = Align::Left});
    popup.hide();
    return popup;
}

kit::ButtonOptions answer(float side, kit::Look look, std::string icon) {
    // Sides -1 and 1 put the centres at x -144 and 144, so two buttons 264 wide leave a gap of 24.
    return {.at = {side * 144, -128}, .size = {264, 64}, .look = look, .icon = std::move(icon)};
}

} // namespace ib
