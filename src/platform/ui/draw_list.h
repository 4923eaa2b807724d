// DrawList: the canvases of one frame as batched triangles, for a renderer to draw in order over the cameras' views.
#pragma once

#include "platform/graphics/picture.h"

#include <glm/gtc/type_precision.hpp>

namespace ib {

struct UiVertex {
    Vec2 position{}; ///< Screen pixels from the top left.
    Vec2 uv{};
    glm::u8vec4 color{255}; ///< sRGB with straight alpha; multiplies the picture.
};

/// Triangles wind either way. Edges are feathered, so they need no multisampling; pictures are often shown smaller
/// than they are, so they want mipmaps (all but those with a `revision`, which are glyphs at their true size).
struct DrawList {
    struct Batch {
        PicturePtr picture; ///< Null is plain white.
        Rect clip;          ///< Screen pixels from the top left.
        bool additive = false;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    /// An opaque page hides all that the screen's cameras would draw.
    bool coversScreen = false;
};

/// Replaces the list's content by what the canvases show now at application().screenSize. Reuse the list.
void paintCanvases(DrawList& list);

} // namespace ib
