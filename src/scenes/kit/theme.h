// The theme: every colour, measure and text style that screens are made of.
#pragma once

#include "platform/ui/text.h"

namespace ib::theme {

inline const Color Night = rgb(0x0d1117);
inline const Color Steel = rgb(0x1b2432);
inline const Color Line = rgb(0x3d5170);
/// The one main action of a page, and rewards.
inline const Color Amber = rgb(0xffb020);
/// The player, and information.
inline const Color Cyan = rgb(0x2fd4ff);
/// The opponent, and danger.
inline const Color Red = rgb(0xff4438);
inline const Color Green = rgb(0x4be08a);
inline const Color Violet = rgb(0xb07cff);
inline const Color Bright = rgb(0xf2f6fc);
inline const Color Muted = rgb(0x9babc4);

inline constexpr float Margin = 32;
/// The lean of bars, banners and display type.
inline constexpr float Slant = 0.2f;
inline constexpr Vec2 ButtonSize{240, 64};

struct TextStyle {
    Font font = Font::Regular;
    float size = 22;
    Color color = Bright;
    float tracking = 0;
    float slant = 0;
    bool shadowed = false;
    bool outlined = false;
    /// Localised words in this style are capitals in every language, as they are in English.
    bool capitals = false;
};

/// "K.O.", "VS", "VICTORY".
inline const TextStyle Display{Font::Bold, 88, Bright, 0.02f, Slant, true, true, true};
inline const TextStyle Title{Font::Bold, 40, Bright, 0.04f, Slant, true, false, true};
inline const TextStyle Heading{Font::Bold, 28, Bright, 0.03f, 0, true, false, true};
inline const TextStyle Strong{Font::Bold, 22, Bright, 0.02f};
inline const TextStyle Body{Font::Regular, 22, rgb(0xd3dcea)};
inline const TextStyle Caption{Font::Bold, 16, Muted, 0.06f, 0, false, false, true};
inline const TextStyle Number{Font::Bold, 28, Bright, 0, 0, true};
/// Stays legible over the 3D view.
inline const TextStyle Overlay{Font::Bold, 22, Bright, 0.02f, 0, true, true};

} // namespace ib::theme
