/*
 * Turns an Image into triangles. Image::paint refuses what would not show, then an ImagePainter
 * fits the picture and either lays out nine slices or builds an outline, cuts it to the filled
 * part, slants it, and draws shadow, face and edge from back to front. All of them add vertices
 * spoke by spoke, inner ring first, and find their first vertex by counting back from the last
 * one, so nothing else may add vertices in between.
 */
#include "platform/ui/image.h"

#include "platform/ui/outline.h"
#include "platform/ui/painter.h"

#include <span>

namespace ib {
namespace {

/// A copy of the outline moved outwards by `offset`.
struct Ring {
    // Negative is inwards.
    float offset;
    // A share of the colour's own alpha.
    float alpha;
};

/// Joins `count` spokes of `rings` vertices each, added spoke by spoke from `first`.
void joinSpokes(Painter& painter, std::uint32_t first, std::uint32_t count, std::uint32_t rings, bool closed) {
    // An open strip has one gap fewer than spokes; a closed one also joins the last spoke to the
    // first, through the modulo. Adding 1 on the left, not subtracting it from the unsigned
    // `count`, keeps a count of 0 from wrapping round.
    for (std::uint32_t spoke = 0; spoke + (closed ? 0 : 1) < count; ++spoke) {
        const std::uint32_t here = first + spoke * rings;
        const std::uint32_t next = first + (spoke + 1) % count * rings;
        for (std::uint32_t ring = 0; ring + 1 < rings; ++ring) {
            painter.quad(here + ring, here + ring + 1, next + ring + 1, next + ring);
        }
    }
}

// Lives for one paint call and only refers to the image and the painter. `box_` is the area the
// shape fills, `pictureBox_` the area the whole picture would cover; they differ when the picture
// is cropped.
class ImagePainter {
public:
    ImagePainter(const Image& image, Painter& painter)
        : image_(image), painter_(painter), box_(image.box()), pictureBox_(box_), feather_(painter.pixel() / 2) {
        if (!image.picture || image.fit == Image::Fit::Stretch || image.picture->height == 0) return;
        const Vec2 natural(image.picture->width, image.picture->height);
        const Vec2 scale = box_.size() / natural;
        const bool contain = image.fit == Image::Fit::Contain;
        // A 200x100 picture in a 100x100 box has scales 0.5 and 1. Contain takes 0.5 and gives
        // 100x50; Cover takes 1 and gives 200x100, of which the box shows the middle half.
        pictureBox_ =
            Rect::around(box_.centre(), natural * (contain ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y)));
        // Corners, edge and shadow then follow the picture and not the empty margins.
        if (contain) box_ = pictureBox_;
    }

    void paint() {
        const Outline whole = boxOutline(box_, image_.corners, image_.rounded, painter_.pixel());
        if (whole.size() < 3) return;
        outline_ = filledPart(whole);
        if (outline_.size() < 3) return;
        // Slanted only after the cut, which works on the upright box. Code that needs a point's
        // place in the box takes the lean off again.
        for (Vec2& point : outline_) point.x += lean(point);

        // The halo is a closed band around the whole outline, so a sector gets none.
        if (image_.shadow.blur > 0 && !isSector()) paintShadow();
        if (image_.color.a > 0) paintFace();
        if (image_.edge.width > 0) paintEdge();
    }

    void paintSlices() {
        // At most half the box, or opposite borders would cross in a small one. `uvBorder` is not
        // reduced, so there the borders are squeezed, not cropped.
        const Vec2 border = glm::min(Vec2{image_.sliceBorder}, box_.size() / 2.f);
        const Vec2 uvBorder = image_.sliceBorder / Vec2(image_.picture->width, image_.picture->height);
        const Vec2 points[] = {box_.min, box_.min + border, box_.max - border, box_.max};
        const Vec2 uvs[] = {{0, 0}, uvBorder, 1.f - uvBorder, {1, 1}};
        painter_.usePicture(image_.picture, image_.additive);
        std::uint32_t last = 0;
        for (int i = 0; i < 16; ++i) {
            // Column by column, each from the bottom up: i = 6 is column 1, row 2. The picture's v
            // runs down while y runs up, hence the 1 - v.
            const Vec2 point{points[i / 4].x, points[i % 4].y};
            last = painter_.vertex(point, {uvs[i / 4].x, 1 - uvs[i % 4].y}, colorAt(point));
        }
        joinSpokes(painter_, last - 15, 4, 4, false);
    }

private:
    bool isSector() const { return image_.fill == Image::Fill::Radial && image_.fillAmount < 1; }
    // Zero at the middle height. It depends on y alone, which slanting leaves as it was, so the
    // same call also undoes the lean.
    float lean(Vec2 point) const { return image_.slant * (point.y - box_.centre().y); }

    Outline filledPart(const Outline& whole) const {
        if (image_.fillAmount >= 1) return whole;
        if (isSector()) return sector(whole, box_.centre(), image_.fillAmount);
        // In the order of Image::Fill, and pointing the way the fill grows. Radial never gets this
        // far: it is either full or a sector.
        constexpr Vec2 kDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        const Vec2 direction = kDirections[int(image_.fill)];
        const float length = glm::dot(glm::abs(direction), box_.size());
        // For a box from x = 0 to 100 filled by 0.25, FromLeft gives 50 - 25 = 25 and keeps x up
        // to 25; FromRight gives -50 - 25 = -75 and keeps x from 75.
        return clipped(whole, direction, glm::dot(direction, box_.centre()) + (image_.fillAmount - 0.5f) * length);
    }

    /// 0 to 1 from the area's top left, before the slant.
    Vec2 shareOf(const Rect& area, Vec2 point) const {
        return Vec2{point.x - lean(point) - area.min.x, area.max.y - point.y} / area.size();
    }

    Color colorAt(Vec2 point) const {
        if (!image_.gradient) return image_.color;
        // Feathered vertices lie slightly outside the box, where the gradient would run past its
        // ends.
        const Vec2 share = glm::clamp(shareOf(box_, point), 0.f, 1.f);
        const Image::Gradient& gradient = *image_.gradient;
        return image_.color * glm::mix(gradient.start, gradient.end, gradient.horizontal ? share.x : share.y);
    }

    std::uint32_t faceVertex(Vec2 point, float alpha) {
        Vec2 uv = image_.picture ? shareOf(pictureBox_, point) : Vec2{};
        if (image_.picture && image_.mirrored) uv.x = 1 - uv.x;
        return painter_.vertex(point, uv, colorAt(point) * Color{1, 1, 1, alpha});
    }

    void paintFace() {
        // An upright rectangle stays hard, so that neighbours meet without a seam.
        const bool feathered = image_.corners != Vec4{} || image_.slant != 0 || isSector() ||
                               (!image_.picture && painter_.placement.toScreen[0].y != 0);
        const auto count = std::uint32_t(outline_.size());
        const std::uint32_t rings = feathered ? 2 : 1;
        painter_.usePicture(image_.picture, image_.additive);
        std::uint32_t last = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // The solid ring is half a pixel inside the outline and the clear one half a pixel
            // outside, so the edge fades over one pixel.
            const Vec2 outwards = feathered ? mitre(outline_, i) * feather_ : Vec2{};
            last = faceVertex(outline_[i] - outwards, 1);
            if (feathered) last = faceVertex(outline_[i] + outwards, 0);
        }
        const std::uint32_t first = last + 1 - count * rings;
        // A fan over the inner ring from its first vertex. A sector above one half is not convex,
        // but its first point is its centre, from which the whole rim can be reached.
        for (std::uint32_t i = 1; i + 1 < count; ++i)
            painter_.triangle(first, first + i * rings, first + (i + 1) * rings);
        // Draws the feather; with a single ring it adds nothing.
        joinSpokes(painter_, first, count, rings, true);
    }

    void paintEdge() {
        // At least one pixel, so that the two solid rings meet at worst and never cross.
        const float width = std::max(image_.edge.width, 2 * feather_);
        const Ring rings[] = {{-width - feather_, 0}, {feather_ - width, 1}, {-feather_, 1}, {feather_, 0}};
        // Of a sector only the arc is edged.
        const std::size_t start = isSector() ? 1 : 0;
        painter_.usePlain(image_.additive);
        std::uint32_t last = 0;
        for (std::size_t i = start; i < outline_.size(); ++i) {
            // Point 0 of a sector is its centre, so the arc is widened straight away from it.
            const Vec2 outwards = isSector() ? glm::normalize(outline_[i] - outline_[0]) : mitre(outline_, i);
            last = addSpoke(outline_[i], outwards, rings, image_.edge.color);
        }
        const auto count = std::uint32_t(outline_.size() - start);
        joinSpokes(painter_, last + 1 - count * std::size(rings), count, std::size(rings), !isSector());
    }

    /// Only the halo is drawn: it starts as far inside the outline as the offset could uncover.
    void paintShadow() {
        const Image::Shadow& shadow = image_.shadow;
        const float inset = glm::length(shadow.offset);
        const float reach = shadow.blur + inset;
        // Four rings look as smooth as more, at a quarter fewer triangles than five.
        const Ring rings[] = {{0, 1}, {0.22f * reach, 0.52f}, {0.55f * reach, 0.14f}, {reach, 0}};
        painter_.usePlain();
        std::uint32_t count = 0;
        std::uint32_t last = 0;
        for (std::size_t i = 0; i < outline_.size(); ++i) {
            const Vec2 outwards = mitre(outline_, i);
            // Pulled in by the offset's length, so that no gap opens on the side the shadow moves
            // away from. An offset of {3, -4} pulls in by 5; with a blur of 10 the rings then
            // reach 15.
            const Vec2 root = outline_[i] + shadow.offset - outwards * (inset + feather_);
            const Vec2 before = sideNormal(outline_, (i + outline_.size() - 1) % outline_.size());
            // Compares the two sides that meet here: a rectangle's corners have a dot product of
            // 0, so each gets three spokes, 12 in all. `count` therefore counts spokes, not
            // points.
            const Vec2 after = sideNormal(outline_, i);
            // A real corner fans out; a step of an arc needs one spoke.
            const int fan = glm::dot(before, after) < 0.85f ? 1 : 0;
            for (int step = -fan; step <= fan; ++step, ++count) {
                const Vec2 direction = step == 0 ? glm::normalize(outwards) : step < 0 ? before : after;
                last = addSpoke(root, direction, rings, shadow.color);
            }
        }
        joinSpokes(painter_, last + 1 - count * std::size(rings), count, std::size(rings), true);
    }

    std::uint32_t addSpoke(Vec2 root, Vec2 direction, std::span<const Ring> rings, Color color) {
        std::uint32_t last = 0;
        for (const Ring& ring : rings) {
            last = painter_.vertex(root + direction * ring.offset, {}, withAlpha(color, color.a * ring.alpha));
        }
        return last;
    }

    const Image& image_;
    Painter& painter_;
    Rect box_;
    Rect pictureBox_;
    float feather_;
    Outline outline_;
};

} // namespace

// A picture rules it out, since its own alpha is not looked at.
bool Image::isOpaque() const {
    return !picture && !additive && color.a >= 1 && fillAmount >= 1 && corners == Vec4{} && slant == 0 &&
           (!gradient || std::min(gradient->start.a, gradient->end.a) >= 1);
}

void Image::paint(Painter& painter) const {
    const Rect area = box();
    // Shadow and slant draw outside the box, so the visibility test must allow for them, or the
    // image would vanish while its halo still shows.
    const float overhang = shadow.blur + glm::length(shadow.offset) + std::abs(slant) * area.size().y;
    // An empty box must stop here, as later steps divide by its size.
    if (fillAmount <= 0 || area.size().x <= 0 || area.size().y <= 0) return;
    if (!painter.placement.sees({area.min - overhang, area.max + overhang})) return;
    // A frame that waits for its picture stays empty.
    if (!picture && fit != Fit::Stretch) return;

    ImagePainter imagePainter(*this, painter);
    picture&& sliceBorder > 0 ? imagePainter.paintSlices() : imagePainter.paint();
}

} // namespace ib
