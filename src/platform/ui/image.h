// Image: a picture or a plain colour in a box, which may be cut, rounded, slanted, edged, shadowed and partly filled.
#pragma once

#include "platform/graphics/picture.h"
#include "platform/ui/canvas.h"

#include <optional>

namespace ib {

class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        Contain, ///< Keeps the picture's aspect, and all of it shows.
        Cover,   ///< Keeps the aspect, and crops what leaves the box.
    };
    /// Where a partial fill starts. Radial runs clockwise from the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Radial };

    struct Gradient {
        Color end; ///< `color` multiplies both ends.
        Color start = kWhite;
        bool horizontal = false; ///< Left to right, not top to bottom.
    };
    struct Edge {
        float width = 0;
        Color color = kWhite;
    };
    /// A soft halo behind the shape; in a bright colour it is a glow.
    struct Shadow {
        float blur = 0;
        Color color{0, 0, 0, 0.5f};
        Vec2 offset{};
    };

    /// Null draws plain `color`.
    PicturePtr picture;
    Fit fit = Fit::Stretch;
    bool mirrored = false;
    bool additive = false;
    std::optional<Gradient> gradient;

    Fill fill = Fill::FromLeft;
    float fillAmount = 1;

    /// How much is cut off the corners: top left, top right, bottom right, bottom left.
    Vec4 corners{};
    /// The corners are arcs, not straight cuts; half the size makes a disc.
    bool rounded = false;
    /// How far the top leans to the right for each unit of height.
    float slant = 0;
    Edge edge;
    Shadow shadow;

    /// Nine-slice: this many of the picture's pixels along each side keep their size. It takes the place of fit,
    /// fill and shape.
    float sliceBorder = 0;

    /// A plain rectangle that lets nothing through.
    bool isOpaque() const;

    void paint(Painter& painter) const override;
};

} // namespace ib
