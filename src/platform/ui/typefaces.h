// Typefaces: the fonts' measures, and the pages of glyphs that texts are drawn from.
#pragma once

#include "platform/ui/text.h"

#include <array>
#include <map>
#include <unordered_map>

namespace ib {

/// Measures are in shares of the font size and do not depend on the screen, so neither does any layout.
class Typefaces {
public:
    static constexpr float kCapitalHeight = 0.66f;

    struct Glyph {
        PicturePtr page; ///< Null for one without ink.
        Rect uv;
        Rect box; ///< Pixels from the pen on the baseline, y up.
    };

    Typefaces();
    ~Typefaces();

    float advance(Font font, char32_t character);
    float width(Font font, std::u32string_view line, float tracking);
    /// With an `outline`, in pixels, it is the stroke around the letter.
    const Glyph& glyph(Font font, char32_t character, int pixelSize, int outline);

    /// Between frames: starts afresh when many sizes have piled up, as after resizing the window.
    void dropPagesWhenFull();

private:
    class Face;
    struct Weight {
        std::unique_ptr<Face> main, fallback;
        std::unordered_map<char32_t, float> advances;
    };

    Face& faceFor(Font font, char32_t character);
    /// The top left of free room on the last page.
    glm::ivec2 reserve(glm::ivec2 size);

    std::array<Weight, 2> weights_;
    std::map<std::tuple<Font, char32_t, int, int>, Glyph> glyphs_;
    std::vector<std::shared_ptr<Picture>> pages_;
    glm::ivec2 cursor_{};
    int shelfHeight_ = 0;
};

} // namespace ib
