// What the kit's own files share.
#pragma once

#include "scenes/kit/kit.h"

namespace ib::kit {

inline Color mixed(Color from, Color to, float share) {
    return withAlpha(glm::mix(from, to, share), from.a);
}
inline Color grey(float level, float alpha = 1) {
    return {level, level, level, alpha};
}
/// The theme's shape: the top left and bottom right corners are cut off.
inline Vec4 cutCorners(Vec2 size, float largest = 16) {
    const float cut = std::min(largest, std::min(size.x, size.y) / 4);
    return {cut, 0, cut, 0};
}

/// A block that spans the screen's width.
Image& strip(Object& parent, std::string name, float y, float height, Color color);
/// Two halves that fade from the middle towards the ends.
void fadeOutwards(Object& parent, Box box, Color color);
/// Grows into place as it fades in, each time it is shown.
void popIn(Object& object);

} // namespace ib::kit
