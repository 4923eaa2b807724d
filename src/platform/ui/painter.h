// Painter: turns one widget's geometry, in its object's space, into batches of a DrawList.
#pragma once

#include "platform/ui/draw_list.h"
#include "platform/ui/placement.h"

namespace ib {

class Painter {
public:
    explicit Painter(DrawList& list) : list_(list) {}

    Placement placement;

    /// The size of a screen pixel in the widget's units.
    float pixel() const;

    // What the following triangles are drawn with. Every glyph page is white at (0, 0), so that plain shapes and
    // letters share batches.

    void usePlain(bool additive = false) { use(nullptr, additive, true); }
    void useGlyphs(const PicturePtr& page) { use(page, false, true); }
    void usePicture(const PicturePtr& picture, bool additive) { use(picture, additive, !picture); }

    std::uint32_t vertex(Vec2 local, Vec2 uv, Color color) { return screenVertex(placement.point(local), uv, color); }
    std::uint32_t screenVertex(Vec2 position, Vec2 uv, Color color);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// The corners in order round the outline.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// `uv.min` is the picture's point at the box's top left.
    void quad(const Rect& box, const Rect& uv, Color color);

private:
    void use(const PicturePtr& picture, bool additive, bool whiteAtOrigin);

    DrawList& list_;
    bool whiteAtOrigin_ = false; ///< Of the last batch.
};

/// Whether the widget hides everything drawn before it.
bool coversScreen(const Widget& widget, const Placement& placement);

} // namespace ib
