/*
 * Turns laid out text into textured quads, for a canvas through the Painter and for the 3D world
 * as one mesh for each glyph page. The layout yields characters with pen positions, the typefaces
 * yield a glyph with its box in pixels and its place on a page, and both are joined here. Canvas
 * text keeps its layout until a setting changes, while world text is laid out anew for each draw.
 */
#include "platform/ui/text.h"

#include "platform/ui/painter.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/typefaces.h"
#include "platform/ui/ui.h"

#include <algorithm>

namespace ib {
namespace {

constexpr int kLargestGlyph = 256;
constexpr int kWorldGlyphSize = 64;

struct GlyphCorner {
    Vec2 offset; ///< Pixels from the pen, y up.
    Vec2 uv;
};

/// Clockwise from the top left.
std::array<GlyphCorner, 4> cornersOf(const Typefaces::Glyph& glyph) {
    const Rect& box = glyph.box;
    const Rect& uv = glyph.uv;
    return {{{{box.min.x, box.max.y}, uv.min},
             {box.max, {uv.max.x, uv.min.y}},
             {{box.max.x, box.min.y}, uv.max},
             {box.min, {uv.min.x, uv.max.y}}}};
}

/// Screen pixels for each of the text's units. Only a few steps are used, so that a scale tween makes no new glyphs.
float rasterScale(const Painter& painter) {
    // pixel() is the inverse of the screen scale, so this is 1 for an object that is not scaled,
    // whatever the screen's resolution.
    const float objectScale = 1 / (painter.pixel() * pixelsPerUiUnit());
    return pixelsPerUiUnit() * (objectScale > 1.3f ? 2.f : objectScale > 0.55f ? 1.f : 0.5f);
}

void paintLetters(Painter& painter, const Text& text, const TextLayout& layout, Color color, Vec2 shift, float stroke) {
    const float scale = rasterScale(painter);
    const int pixelSize = std::clamp(int(std::lround(layout.fontSize * scale)), 4, kLargestGlyph);
    const float unitsPerTexel = layout.fontSize / float(pixelSize);
    // A thin outline still gets one texel, or it would vanish at small sizes.
    const int outline = stroke > 0 ? std::max(1, int(std::lround(stroke / unitsPerTexel))) : 0;
    // Upright at its true size, a letter is laid on the pixel grid and stays sharp.
    const glm::mat3x2& toScreen = painter.placement.toScreen;
    // Needs no tilt, equal scale on both axes, and a size on the screen within half a pixel of the
    // glyph's.
    const bool onGrid = toScreen[0].y == 0 && std::abs(toScreen[0].x * layout.fontSize - float(pixelSize)) <= 0.5f &&
                        std::abs(toScreen[0].x + toScreen[1].y) < 1e-3f;
    // On the grid one texel is exactly one pixel, with y flipped. Otherwise the texels are scaled:
    // a size of 24 drawn from 48 pixel glyphs has 0.5 units for each.
    const glm::mat2 axes = onGrid ? glm::mat2{1, 0, 0, -1} : glm::mat2{toScreen[0], toScreen[1]} * unitsPerTexel;
    const float middle = float(pixelSize) * Typefaces::kCapitalHeight / 2;

    layout.forEachLetter(text.bounds(), text.align, [&](char32_t character, Vec2 pen) {
        const Typefaces::Glyph& glyph = Ui::current().typefaces().glyph(text.font, character, pixelSize, outline);
        if (!glyph.page) return;
        const Vec2 exact = painter.placement.point(pen + shift);
        const Vec2 origin = onGrid ? glm::floor(exact + 0.5f) : exact;
        // Chosen for each letter, as neighbours may lie on different pages; letters from the same
        // page still join one batch.
        painter.useGlyphs(glyph.page);
        std::uint32_t last = 0;
        for (const auto& [offset, uv] : cornersOf(glyph)) {
            // Leans about half the height of a capital, so that slanted text stays centred where
            // it was.
            const Vec2 leaning{offset.x + text.slant * (offset.y - middle), offset.y};
            last = painter.screenVertex(origin + axes * leaning, uv, color);
        }
        painter.quad(last - 3, last - 2, last - 1, last);
    });
}

} // namespace

const TextLayout& Text::layout() const {
    TextLayout::Request request{text, font, fontSize, tracking, box().size(), wrap, shrink, upperCase};
    // The request holds all that the layout depends on, so comparing it catches any change to the
    // public fields. The returned reference holds only until a later call replaces the layout.
    if (!layout_ || layout_->request != request) layout_ = std::make_shared<TextLayout>(std::move(request));
    return *layout_;
}

bool Text::fits() const {
    return layout().fits;
}

Rect Text::bounds() const {
    // Left and Top give -1 and 1. In a box 200 wide, a left aligned text of 80 has its centre
    // moved by -(200 - 80) / 2 = -60.
    const Vec2 side{float(align) - 1, 1 - float(verticalAlign)};
    const Vec2 extent = layout().size;
    return Rect::around(box().centre() + side * (box().size() - extent) / 2.f, extent);
}

void Text::paint(Painter& painter) const {
    if (text.empty() || color.a <= 0 || !painter.placement.sees(box())) return;
    const Color fade{1, 1, 1, color.a};
    // Painted back to front. The shadow uses the outline's width too, so that it matches the
    // outlined shape, and both fade with the text's alpha.
    if (shadowOffset != Vec2{}) paintLetters(painter, *this, layout(), shadowColor * fade, shadowOffset, outlineWidth);
    if (outlineWidth > 0) paintLetters(painter, *this, layout(), outlineColor * fade, {}, outlineWidth);
    paintLetters(painter, *this, layout(), color, {}, 0);
}

void Text3D::draw(DrawQueue& queue, const Mat4& world, Color tint) const {
    const TextLayout layout({.text = text, .font = font, .fontSize = fontSize});
    // The object's origin is the left end, the middle or the right end of the line, according to
    // the alignment.
    const Rect bounds = Rect::around({(1 - float(align)) * layout.size.x / 2, 0}, layout.size);
    const Mat4 pose =
        facesCamera ? composeMatrix(world[3], queue.eyeRotation, Vec3{glm::length(Vec3(world[1]))}) : world;

    std::map<PicturePtr, Mesh> meshes;
    layout.forEachLetter(bounds, align, [&](char32_t character, Vec2 pen) {
        const Typefaces::Glyph& glyph = Ui::current().typefaces().glyph(font, character, kWorldGlyphSize, 0);
        if (!glyph.page) return;
        Mesh& mesh = meshes[glyph.page];
        // The indices go in first, as they count from the number of vertices before this letter's
        // four.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(mesh.vertices.size() + corner);
        for (const auto& [offset, uv] : cornersOf(glyph)) {
            mesh.vertices.push_back(
                {.position = pose * Vec4{pen + offset * (fontSize / kWorldGlyphSize), 0, 1}, .uv = uv});
        }
    });
    for (const auto& [page, mesh] : meshes) {
        queue.drawTransient(mesh, {Shading::Unlit, Blend::Alpha, color, page, {}, true}, tint);
    }
}

} // namespace ib
