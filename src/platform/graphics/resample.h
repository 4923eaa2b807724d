// Smaller copies of a picture that is held in memory.
#pragma once

#include "platform/graphics/picture.h"

namespace ib {

struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Each new pixel is the mean of those it covers in `area`; what lies outside the picture counts as transparent.
std::shared_ptr<Picture> resampled(const Picture& source, PixelArea area, int width, int height);
/// Keeps the proportions, and never enlarges.
std::shared_ptr<Picture> scaledToFit(const Picture& source, int largestSide);

} // namespace ib
