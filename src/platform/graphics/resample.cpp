/*
 * Scales pictures by averaging: each pixel of the result is the mean of the source rectangle it
 * covers, with partly covered pixels counted by their share. scaledToFit picks the size and hands
 * the whole picture to resampled. The source must hold pixels.
 */
#include "platform/graphics/resample.h"

#include <algorithm>
#include <cmath>

namespace ib {
namespace {

/// How much of the pixel at `index` lies between `from` and `to`.
float coverage(int index, float from, float to) {
    // For pixel 2 and a range from 2.5 to 4 this is 0.5.
    return std::min(to, index + 1.f) - std::max(from, float(index));
}

/// Colours are weighted by their alpha, so that transparent pixels leave no fringe.
Color meanOf(const Picture& source, Vec2 from, Vec2 to) {
    Color sum{0};
    for (int y = std::max(0, int(from.y)); y < to.y && y < source.height; ++y) {
        for (int x = std::max(0, int(from.x)); x < to.x && x < source.width; ++x) {
            const std::uint8_t* pixel = &source.pixels[4 * (std::size_t(y) * source.width + x)];
            const float weight = coverage(x, from.x, to.x) * coverage(y, from.y, to.y) * pixel[3];
            sum += weight * Color{pixel[0], pixel[1], pixel[2], 1};
        }
    }
    // Wholly transparent or outside the source: there is no weight to divide by.
    if (sum.a <= 0) return sum;
    // Colour is divided by the summed alpha, but alpha by the full area. An opaque pixel beside a
    // transparent one keeps its colour and gets an alpha of 127.5.
    return {Vec3(sum) / sum.a, sum.a / ((to.x - from.x) * (to.y - from.y))};
}

} // namespace

std::shared_ptr<Picture> resampled(const Picture& source, PixelArea area, int width, int height) {
    auto result = blankPicture(width, height);
    const Vec2 step{float(area.width) / width, float(area.height) / height};
    auto out = result->pixels.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 from = Vec2(area.x, area.y) + Vec2(x, y) * step;
            const Color mean = meanOf(source, from, from + step);
            // Adding a half rounds to the nearest, so 127.5 becomes 128.
            for (int channel = 0; channel < 4; ++channel) *out++ = std::uint8_t(std::min(mean[channel] + 0.5f, 255.f));
        }
    }
    return result;
}

std::shared_ptr<Picture> scaledToFit(const Picture& source, int largestSide) {
    // Never above 1, so small pictures are not enlarged. The 1 in the list avoids dividing by zero
    // for an empty picture.
    const float scale = std::min(1.f, float(largestSide) / std::max({source.width, source.height, 1}));
    // At least one pixel: 4000 by 10 fitted to 100 would otherwise end up with a height of 0.
    const auto scaled = [scale](int side) { return std::max(1, int(std::lround(side * scale))); };
    return resampled(source, {0, 0, source.width, source.height}, scaled(source.width), scaled(source.height));
}

} // namespace ib
