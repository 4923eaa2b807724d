/*
 * Paints a list of layers, in order, into one picture. Each layer is multiplied into copies with
 * their own place, scale, turn and colour; a group hands these down to its inner layers, and other
 * shapes become a distance function that fill evaluates at each pixel it visits. Copies, clouds,
 * cracks and ridges draw on one random stream with a fixed seed, so the same input gives the same
 * picture, but an added or reordered layer can change what is painted after it.
 */
#include "art/scenery/layer.h"

#include "art/scenery/noise.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace ib::art {
namespace {

constexpr float kBevelContrast = 0.38f;

/// From a layer's space to pixels: a scale and a turn, then a shift.
struct Frame {
    Vec2 origin{};
    // Where a step of one unit along x leads, in pixels: its length is the scale and its direction
    // the turn.
    Vec2 xAxis{1, 0};

    // Multiplies the two as complex numbers, which multiplies lengths and adds angles: {0, 2}
    // times {3, 0} is {0, 6}, a quarter turn and a doubling.
    static Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x}; }
    Vec2 toPixels(Vec2 point) const { return origin + times(xAxis, point); }
    Frame within(Vec2 at, float scale, float degrees) const {
        const float angle = glm::radians(degrees);
        return {toPixels(at), times(xAxis, Vec2{std::cos(angle), std::sin(angle)} * scale)};
    }
    // The conjugate over the squared length is the reciprocal of a complex number. A scale of zero
    // has none.
    Frame inverse() const {
        const Vec2 back = Vec2{xAxis.x, -xAxis.y} / glm::dot(xAxis, xAxis);
        return {-times(back, origin), back};
    }
};

/// Negative inside, where the points are a closed outline.
float distanceToPath(const std::vector<Vec2>& points, bool closed, Vec2 p) {
    float nearest = INFINITY;
    bool inside = false;
    // An open path starts at its second point, which leaves out the edge from the last point back
    // to the first.
    for (std::size_t i = closed ? 0 : 1; i < points.size(); ++i) {
        const Vec2 a = points[i], edge = (i == 0 ? points.back() : points[i - 1]) - a, offset = p - a;
        // The small addend keeps two equal points from dividing zero by zero.
        const Vec2 away = offset - edge * std::clamp(glm::dot(offset, edge) / (glm::dot(edge, edge) + 1e-6f), 0.f, 1.f);
        nearest = std::min(nearest, glm::dot(away, away));
        // Each edge crossed on the way out in one direction flips the answer, so where an outline
        // overlaps itself there is a hole. A level edge fails the first test and never reaches the
        // division.
        if (closed && (offset.y < 0) != (offset.y < edge.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

Rect boundsOf(const std::vector<Vec2>& points, float margin) {
    Rect bounds{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const Vec2& point : points)
        bounds = {glm::min(bounds.min, point - margin), glm::max(bounds.max, point + margin)};
    return bounds;
}

Color along(const std::vector<Color>& colors, float share) {
    // A share of 0.25 among three colours gives position 0.5, halfway from the first to the
    // second. The list must not be empty; with a single colour, the min below keeps the second
    // index in range.
    const float position = std::clamp(share, 0.f, 0.9999f) * float(colors.size() - 1);
    const auto first = std::size_t(position);
    return glm::mix(colors[first], colors[std::min(first + 1, colors.size() - 1)], position - float(first));
}

/// -1 to 1, and always the same for the same pixel.
float speck(std::uint32_t pixel) {
    pixel *= 0x9e3779b1;
    // The top 16 bits of the product, 0 to 65535, become -1 to just under 1.
    return float((pixel ^ pixel >> 15) * 0x85ebca6b >> 16) / 32768 - 1;
}

class Brush {
public:
    Brush(Vec2 size, glm::bvec2 wraps, float resolution)
        : size_(glm::max(size * resolution, 1.f)), wraps_(wraps), resolution_(resolution),
          pixels_(std::size_t(size_.x) * size_.y) {}

    void paintAll(const std::vector<Layer>& layers) {
        for (const Layer& layer : layers) {
            paintCopies(layer, {{}, {resolution_, 0}}, kWhite);
            // Not sooner, since the copies of a group share the clouds of its inner layers.
            clouds_.clear();
        }
    }

    std::shared_ptr<Picture> finish() const {
        auto picture = blankPicture(size_.x, size_.y);
        picture->repeats = glm::any(wraps_);
        std::uint8_t* out = picture->pixels.data();
        for (const Color& pixel : pixels_) {
            // Back from premultiplied colour: a red of 0.25 at alpha 0.5 is stored as 0.5, or 128.
            // The floor keeps clear pixels from dividing by zero.
            const float toStraight = 1 / std::max(pixel.a, 1e-4f);
            for (const float value : {pixel.r * toStraight, pixel.g * toStraight, pixel.b * toStraight, pixel.a}) {
                *out++ = std::uint8_t(std::lround(std::clamp(value, 0.f, 1.f) * 255));
            }
        }
        return picture;
    }

private:
    void paintCopies(const Layer& layer, const Frame& parent, Color inherited) {
        const auto either = [&](float most) { return random_.decimal(-most, most); };
        for (int cell = 0; cell < layer.grid.x * layer.grid.y; ++cell) {
            const Vec2 corner = layer.at + layer.gridStep * Vec2(cell % layer.grid.x, cell / layer.grid.x);
            for (int copy = 0; copy < layer.scatter * layer.around; ++copy) {
                // A skipped copy uses up one random number and a painted one several, so changing
                // the chance also shifts what comes later.
                if (random_.decimal() > layer.chance) continue;
                const Vec2 at = corner + layer.scatterArea * Vec2{random_.decimal(), random_.decimal()} +
                                Vec2{either(layer.jitter.x), either(layer.jitter.y)};
                // With around at 6 the copies stand 60 degrees apart, and with more scatter they
                // go round again. Each turns about its own origin, so a ring needs a shape that
                // lies off it.
                const float turn = layer.turn + either(layer.spin) + 360.f * float(copy) / float(layer.around);
                const float scale = layer.scale * random_.decimal(layer.sizes.x, layer.sizes.y);
                // What is handed down already carries the group's shade.
                const Color color = layer.colors.empty() ? inherited : random_.pick(layer.colors);
                const float shade = 1 - random_.decimal(0, layer.vary);
                paintShape(layer, parent.within(at, scale, turn), color * Color{Vec3{shade}, 1});
            }
        }
    }

    void paintShape(const Layer& layer, const Frame& frame, Color color) {
        const Vec4 m = layer.measures;
        const Vec2 at{m.x, m.y};
        const Rect everything{{}, Vec2{size_} / resolution_};
        // For shapes that belong to the whole picture: the copy's place, scale and turn do not
        // move them.
        const Frame upright{{}, {resolution_, 0}};
        // Clamped because the bevel also asks about points a little outside the picture.
        const auto pixelOf = [&](Vec2 p) { return glm::clamp(glm::ivec2{p * resolution_}, {}, size_ - 1); };

        switch (layer.shape) {
            using enum Layer::Shape;
        case Group:
            for (const Layer& inner : layer.layers) paintCopies(inner, frame, color);
            return;
        case Everything: return fill(layer, upright, color, everything, [](Vec2) { return -1e6f; });
        case Rect:
            return fill(layer, frame, color, {at, at + Vec2{m.z, m.w}}, [&, half = Vec2{m.z, m.w} / 2.f](Vec2 p) {
                // Measured from a rectangle shrunk by the rounding, which is then given back. On a
                // 10 by 6 rectangle with a rounding of 2, the sharp corner has q = (2, 2) and lies
                // 0.83 outside.
                const Vec2 q = glm::abs(p - at - half) - half + layer.round;
                return (q.x > 0 && q.y > 0 ? glm::length(q) : std::max(q.x, q.y)) - layer.round;
            });
        case Disc:
            return fill(layer, frame, color, {at - m.z, at + m.z}, [&](Vec2 p) { return glm::distance(p, at) - m.z; });
        case Polygon:
            return fill(layer, frame, color, boundsOf(layer.points, 0),
                        [&](Vec2 p) { return distanceToPath(layer.points, true, p); });
        case Line:
            return fill(layer, frame, color, boundsOf(layer.points, layer.width / 2),
                        [&](Vec2 p) { return distanceToPath(layer.points, false, p) - layer.width / 2; });
        case Cracks:
            // The field is made once, as the lambda is created, and holds pixels, hence the
            // division.
            return fill(layer, upright, color, everything, [&, field = crackField(size_, int(m.x), random_)](Vec2 p) {
                return field[pixelOf(p).y * size_.x + pixelOf(p).x] / resolution_ - layer.width / 2;
            });
        case Ridge:
            // The bounds start at m.x, so that has to be the upper limit of the crest; a crest
            // above it would be cut off.
            return fill(layer, upright, color, {{0, m.x}, everything.max},
                        [&, hills = cloudField({size_.x, 1}, {m.z, 1}, random_)](Vec2 p) {
                            return glm::mix(m.x, m.y, glm::smoothstep(0.f, 1.f, hills[pixelOf(p).x])) - p.y;
                        });
        }
    }

    /// `distance` is from a point of the layer's space to the shape's edge, and negative inside.
    template <class Distance>
    void fill(const Layer& layer, const Frame& frame, Color color, const Rect& bounds, const Distance& distance) {
        const float scale = glm::length(frame.xAxis);
        // An edge is at least one pixel soft. At 4 pixels a unit and no softness, cover falls from
        // 1 to 0 between depths of -0.125 and 0.125.
        const float sharpness = 1 / std::max(layer.soft, 1 / scale);
        const Rect area = boundsOf({frame.toPixels(bounds.min), frame.toPixels({bounds.min.x, bounds.max.y}),
                                    frame.toPixels(bounds.max), frame.toPixels({bounds.max.x, bounds.min.y})},
                                   (layer.soft + layer.outline) * scale / 2 + 1);
        // What wraps round is painted no more than once over.
        const glm::ivec2 from = glm::max(glm::ivec2{glm::floor(area.min)}, -size_ * glm::ivec2{wraps_});
        const glm::ivec2 to = glm::min(glm::ivec2{glm::ceil(area.max)}, size_ * (1 + glm::ivec2{wraps_}));
        // These already cover the picture, so painting beyond it would wrap a second coat onto
        // them. The comparison relies on the order of the Shape values.
        const bool spans = layer.shape == Layer::Shape::Everything || layer.shape >= Layer::Shape::Cracks;
        const glm::ivec2 first = spans ? glm::max(from, 0) : from, end = spans ? glm::min(to, size_) : to;
        const float* clouds = layer.clouds ? cloudsOf(layer) : nullptr;
        // Cover rises from 0 at clouds.z to 1 at clouds.w: with 0.4 and 0.6, a cloud value of 0.5
        // gives half.
        const float cloudGain = clouds ? 1 / (layer.clouds->w - layer.clouds->z + 1e-6f) : 0;
        const Frame toLayer = frame.inverse();

        for (int y = first.y; y < end.y; ++y) {
            const int row = (y + size_.y) % size_.y * size_.x;
            for (int x = first.x; x < end.x; ++x) {
                const int index = row + (x < 0 ? x + size_.x : x < size_.x ? x : x - size_.x);
                float cover = clouds ? std::min((clouds[index] - layer.clouds->z) * cloudGain, 1.f) : 1;
                if (cover <= 0) continue;
                // Taken from the unwrapped pixel, so that a part hanging over one side is painted
                // in at the opposite one.
                const Vec2 p = toLayer.toPixels(Vec2(x, y) + 0.5f);
                const float depth = distance(p);
                // An outline is a band centred on the edge, half inside and half outside.
                const float edge = 0.5f - (layer.outline > 0 ? std::abs(depth) - layer.outline / 2 : depth) * sharpness;
                if (edge <= 0) continue;
                if (edge < 1) cover *= edge * edge * (3 - 2 * edge);

                Color paint =
                    layer.fade.empty() ? color : color * along(layer.fade, (p.y - bounds.min.y) / bounds.size().y);
                float light = 1 + layer.grain * speck(index);
                if (layer.bevel > 0 && depth > -layer.bevel) {
                    // Compares the depth with that of a point up and to the left. A straight top
                    // edge gains 0.38 * 0.9, about 0.34, and a bottom one loses as much. The
                    // offset is in the layer's space, so the light turns with the layer.
                    light += kBevelContrast * (distance(p - Vec2{0.4f, 0.9f}) - depth);
                }
                blend(pixels_[index], Vec3{paint} * light, paint.a * cover, layer.mode);
            }
        }
    }

    // Over at alpha 0.5 on a clear pixel gives half the paint at alpha 0.5. Add and Inside leave
    // alpha as it was, so they show only where something is painted already.
    static void blend(Color& pixel, Vec3 paint, float alpha, Layer::Mode mode) {
        switch (mode) {
        case Layer::Mode::Over: pixel += (Color{paint, 1} - pixel) * alpha; break;
        case Layer::Mode::Add: pixel += Color{paint * alpha * pixel.a, 0}; break;
        case Layer::Mode::Inside: pixel += (Color{paint, 1} * pixel.a - pixel) * alpha; break;
        case Layer::Mode::Erase: pixel *= 1 - alpha; break;
        }
    }

    const float* cloudsOf(const Layer& layer) {
        std::vector<float>& field = clouds_[&layer];
        if (field.empty()) field = cloudField(size_, Vec2{*layer.clouds}, random_);
        return field.data();
    }

    // Has to be declared before pixels_, whose length is worked out from it.
    glm::ivec2 size_;
    glm::bvec2 wraps_;
    float resolution_;
    std::vector<Color> pixels_; ///< Premultiplied.
    Random random_{1};
    std::map<const Layer*, std::vector<float>> clouds_; ///< Shared by a layer's copies.
};

} // namespace

std::shared_ptr<Picture> paintLayers(const std::vector<Layer>& layers, Vec2 size, glm::bvec2 wraps, float resolution) {
    Brush brush(size, wraps, resolution);
    brush.paintAll(layers);
    return brush.finish();
}

} // namespace ib::art
