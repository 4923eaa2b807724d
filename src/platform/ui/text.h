// Texts: UTF-8 in a box on a canvas, or standing in the 3D world. Set `text`; layout follows when it is next needed.
#pragma once

#include "platform/graphics/mesh.h"
#include "platform/ui/canvas.h"

namespace ib {

struct TextLayout;

/// Both weights cover Latin, Greek and Cyrillic.
enum class Font { Regular, Bold };
enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class Text : public Graphic {
public:
    static constexpr float kSmallestSize = 16;

    std::string text;
    Font font = Font::Regular;
    float fontSize = 24;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at spaces to keep within the box's width. A line feed always breaks.
    bool wrap = false;
    /// Gets smaller, down to kSmallestSize, until it fits the box. A line that is still too long ends in an ellipsis.
    bool shrink = true;
    bool upperCase = false;
    /// Extra room between letters, as a share of the font size.
    float tracking = 0;
    /// Leans the letters like Image::slant.
    float slant = 0;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset{};
    Color shadowColor{0, 0, 0, 0.6f};

    /// False when it is cut off or leaves its box.
    bool fits() const;
    /// What the lines take up, in its object's space.
    Rect bounds() const;

    void paint(Painter& painter) const override;

private:
    const TextLayout& layout() const;

    mutable std::shared_ptr<const TextLayout> layout_;
};

/// Lies in its object's xy plane, readable from -z, and centred vertically.
class Text3D : public Drawable {
public:
    std::string text;
    Font font = Font::Bold;
    float fontSize = 0.25f; ///< In the object's units.
    Align align = Align::Centre;
    Color color = kWhite;
    bool facesCamera = false;

    void draw(DrawQueue& queue, const Mat4& world, Color tint) const override;
};

} // namespace ib
