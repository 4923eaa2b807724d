/*
 * Measures letters and draws them, once for each size and outline, into shared pages that texts
 * take their glyphs from. A letter comes from the weight's main font or, if that lacks it, from
 * the fallback. Measures are taken at one fixed size and cached for good, while glyphs are cached
 * together with their pages and dropped together with them. Pages fill from left to right in
 * shelves, and only the last one takes new glyphs.
 */
#include "platform/ui/typefaces.h"

#include "platform/core/log.h"
#include "platform/storage/assets.h"

#include <SDL_ttf.h>

namespace ib {
namespace {

constexpr int kPageSide = 1024;
// Not a hard limit: more pages may be added during a frame, and dropPagesWhenFull clears them
// afterwards.
constexpr std::size_t kMostPages = 6;
/// Keeps filtering from reaching a neighbour, and is the size of the white patch at a page's origin.
constexpr int kGap = 2;
// Large, so that rounding an advance to whole pixels costs little: one pixel is 0.002 of the font
// size.
constexpr int kMeasuringSize = 500;
/// What a letter takes up when the fonts are missing.
constexpr float kUnknownAdvance = 0.5f;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
    // The pitch is in bytes and a pixel has four, so the row's offset is divided by 4. The alpha
    // is the top byte.
    return std::uint8_t(static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24);
}

struct Ink {
    glm::ivec2 min, max;
};

Ink inkOf(const SDL_Surface& surface) {
    // Starts inside out, so that the first inked pixel sets both corners. Without ink, max - min
    // stays negative. The max corner is exclusive.
    Ink ink{{surface.w, surface.h}, {0, 0}};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(surface, x, y)) ink = {glm::min(ink.min, {x, y}), glm::max(ink.max, {x + 1, y + 1})};
        }
    }
    return ink;
}

std::shared_ptr<Picture> emptyPage() {
    auto page = blankPicture(kPageSide, kPageSide);
    // White throughout, with only the alpha at zero: filtering at a letter's edge then blends with
    // white and not with black.
    for (std::size_t i = 0; i < page->pixels.size(); ++i) page->pixels[i] = i % 4 == 3 ? 0 : 255;
    for (int i = 0; i < kGap * kGap; ++i) page->pixels[4 * (i / kGap * kPageSide + i % kGap) + 3] = 255;
    page->revision = 1;
    return page;
}

} // namespace

// One font file, held at one pixel size at a time. Measuring and rendering share it, so each sets
// the size it needs first. With no font, has is false, advance gives a fixed share and render
// gives no surface.
class Typefaces::Face {
public:
    explicit Face(const char* file) : font_(TTF_OpenFont((packageFolder() / "fonts" / file).c_str(), size_)) {
        if (!font_) log::error("The font {} cannot be opened: {}", file, TTF_GetError());
        if (font_) TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    }
    ~Face() { TTF_CloseFont(font_); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    /// A font may list a letter and draw nothing for it.
    bool has(char32_t character) const {
        if (!font_ || !TTF_GlyphIsProvided32(font_, character)) return false;
        int left = 0;
        int right = 0;
        TTF_GlyphMetrics32(font_, character, &left, &right, nullptr, nullptr, nullptr);
        return character == U' ' || right > left;
    }

    float advance(char32_t character) {
        int advance = 0;
        if (!font_) return kUnknownAdvance;
        resize(kMeasuringSize);
        TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, nullptr, &advance);
        return float(advance) / kMeasuringSize;
    }

    /// `pen` becomes the surface's pixel at which the glyph starts on the baseline.
    Surface render(char32_t character, int pixelSize, int outline, glm::ivec2& pen) {
        if (!font_) return {nullptr, SDL_FreeSurface};
        resize(pixelSize);
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font_, character, &left, nullptr, nullptr, &top, nullptr);
        // A glyph that reaches left of the pen or above the ascent moves the pen within the
        // surface, and an outline moves it further. With left -3, top 40, ascent 50 and outline 2
        // the pen is at 5, 52.
        pen = glm::ivec2{std::max(0, -left), std::max(top, TTF_FontAscent(font_))} + outline;
        if (outline > 0) TTF_SetFontOutline(font_, outline);
        Surface surface(TTF_RenderGlyph32_Blended(font_, character, {255, 255, 255, 255}), SDL_FreeSurface);
        // The outline is a state of the font; left on, it would turn the next plain letter into a
        // stroke.
        if (outline > 0) TTF_SetFontOutline(font_, 0);
        return surface;
    }

private:
    void resize(int size) {
        if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    }

    // Must stay declared before font_, whose initializer opens the file at this size.
    int size_ = kMeasuringSize;
    TTF_Font* font_;
};

Typefaces::Typefaces() {
    TTF_Init();
    weights_[0] = {std::make_unique<Face>("Play-Regular.ttf"), std::make_unique<Face>("NotoSans-Regular.ttf")};
    weights_[1] = {std::make_unique<Face>("Play-Bold.ttf"), std::make_unique<Face>("NotoSans-Bold.ttf")};
}

Typefaces::~Typefaces() {
    // The faces close their fonts, which has to happen before the library shuts down.
    weights_ = {};
    TTF_Quit();
}

Typefaces::Face& Typefaces::faceFor(Font font, char32_t character) {
    const Weight& weight = weights_[int(font)];
    // The fallback is not asked: it also gets the letters that neither font has.
    return weight.main->has(character) ? *weight.main : *weight.fallback;
}

float Typefaces::advance(Font font, char32_t character) {
    const auto [known, isNew] = weights_[int(font)].advances.try_emplace(character);
    if (isNew) known->second = faceFor(font, character).advance(character);
    return known->second;
}

float Typefaces::width(Font font, std::u32string_view line, float tracking) {
    // Tracking counts between letters only, so one is taken off in advance: three letters have two
    // gaps.
    float total = line.empty() ? 0 : -tracking;
    for (const char32_t character : line) total += advance(font, character) + tracking;
    return total;
}

const Typefaces::Glyph& Typefaces::glyph(Font font, char32_t character, int pixelSize, int outline) {
    // The entry exists before anything is drawn, so a letter without ink, or one too large, is
    // remembered with a null page and not rendered again. Map entries stay in place, so the
    // reference holds until the glyphs are dropped.
    const auto [known, isNew] = glyphs_.try_emplace({font, character, pixelSize, outline});
    Glyph& glyph = known->second;
    if (!isNew) return glyph;

    glm::ivec2 pen{};
    const Surface surface = faceFor(font, character).render(character, pixelSize, outline, pen);
    const Ink ink = surface ? inkOf(*surface) : Ink{};
    const glm::ivec2 size = ink.max - ink.min;
    if (size.x <= 0 || std::max(size.x, size.y) > kPageSide / 2) return glyph;

    // Comes before pages_.back(), because reserve may add the page that the glyph goes on.
    const glm::ivec2 corner = reserve(size);
    Picture& page = *pages_.back();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            page.pixels[4 * ((corner.y + y) * kPageSide + corner.x + x) + 3] =
                alphaAt(*surface, ink.min.x + x, ink.min.y + y);
        }
    }
    ++page.revision;
    // With a clear pixel all round, in which a turned or scaled letter's edge fades out.
    glyph.page = pages_.back();
    glyph.uv = {Vec2(corner - 1) / float(kPageSide), Vec2(corner + size + 1) / float(kPageSide)};
    // The surface's y runs down and the box's runs up, so top and bottom swap. With the pen at 52
    // and ink in rows 12 to 52, the box spans 0 to 40, and -1 to 41 with the clear pixel.
    glyph.box = {Vec2(ink.min.x - pen.x, pen.y - ink.max.y) - 1.f, Vec2(ink.max.x - pen.x, pen.y - ink.min.y) + 1.f};
    return glyph;
}

glm::ivec2 Typefaces::reserve(glm::ivec2 size) {
    // A glyph too wide for the rest of the shelf opens a new one below the tallest glyph so far.
    // This comes before the check of the height, as the new shelf may lie too low for the page.
    if (cursor_.x + size.x + kGap > kPageSide) cursor_ = {kGap, cursor_.y + std::exchange(shelfHeight_, 0) + kGap};
    if (pages_.empty() || cursor_.y + size.y + kGap > kPageSide) {
        pages_.push_back(emptyPage());
        // The first shelf starts further right, to keep clear of the white patch at the origin.
        cursor_ = {2 * kGap, kGap};
        shelfHeight_ = kGap;
    }
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return std::exchange(cursor_, cursor_ + glm::ivec2{size.x + kGap, 0});
}

void Typefaces::dropPagesWhenFull() {
    if (pages_.size() <= kMostPages) return;
    // Both go together: the glyphs hold their pages and would keep the old ones alive. References
    // from glyph end here, while the advances stay valid.
    glyphs_.clear();
    pages_.clear();
}

} // namespace ib
