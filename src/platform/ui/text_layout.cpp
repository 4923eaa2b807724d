/*
 * Breaks a text into lines and, if asked, shrinks the font until the block fits its box. The
 * constructor does the whole job: it decodes the text, has breakLines and addLine fill the lines
 * and the size, and repeats that at smaller sizes. Lines still too wide at the smallest size are
 * cut off. forEachLetter then walks the finished lines.
 */
#include "platform/ui/text_layout.h"

#include "platform/core/strings.h"
#include "platform/ui/typefaces.h"
#include "platform/ui/ui.h"

namespace ib {
namespace {

/// Forgives rounding, in UI units.
constexpr float kSlack = 0.5f;

} // namespace

TextLayout::TextLayout(Request wanted) : request(std::move(wanted)), fontSize(request.fontSize) {
    std::u32string characters = decodeUtf8(request.upperCase ? toUpper(request.text) : request.text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    while (true) {
        breakLines(characters);
        fits = glm::all(glm::lessThanEqual(size, request.box + kSlack));
        if (fits || !request.shrink || fontSize <= Text::kSmallestSize) break;
        // Rounding down makes each try smaller: 40 gives 38.8 and so 38. The lines are broken
        // anew, as smaller letters may wrap elsewhere.
        fontSize = std::max(Text::kSmallestSize, std::floor(fontSize * 0.97f));
    }
    if (fits || !request.shrink) return;
    for (Line& line : lines) cutOff(line);
    size.x = std::min(size.x, request.box.x);
}

float TextLayout::widthOf(std::u32string_view characters) const {
    return Ui::current().typefaces().width(request.font, characters, request.tracking) * fontSize;
}

void TextLayout::breakLines(std::u32string_view characters) {
    lines.clear();
    size = {};
    std::size_t start = 0;
    std::size_t lastSpace = 0;
    for (std::size_t i = 0; i <= characters.size(); ++i) {
        // A line break is imagined past the end, so that the last line is added like the others;
        // an empty text gives one empty line.
        const char32_t character = i < characters.size() ? characters[i] : U'\n';
        if (character != U' ' && character != U'\n') continue;
        // Breaks at the space before the word that ran over. A line's first word has no such space
        // and stays whole, however wide.
        if (request.wrap && lastSpace > start && widthOf(characters.substr(start, i - start)) > request.box.x) {
            addLine(characters.substr(start, lastSpace - start));
            start = lastSpace + 1;
        }
        lastSpace = i;
        if (character == U'\n') {
            addLine(characters.substr(start, i - start));
            start = i + 1;
        }
    }
}

void TextLayout::addLine(std::u32string_view characters) {
    // The new line is not counted yet: the third makes 1 + 1.22 * 2 = 3.44 font sizes.
    size.y = fontSize * (1 + kLinePitch * float(lines.size()));
    lines.push_back({std::u32string(characters), widthOf(characters)});
    size.x = std::max(size.x, lines.back().width);
}

void TextLayout::cutOff(Line& line) const {
    if (line.width <= request.box.x + kSlack) return;
    std::u32string kept;
    for (const char32_t character : line.characters) {
        // Measured with the ellipsis, so that it has room too; in a box narrower than that, the
        // ellipsis is all that remains.
        if (widthOf(kept + character + U'…') > request.box.x) break;
        kept += character;
    }
    line = {kept + U'…', widthOf(kept + U'…')};
}

void TextLayout::forEachLetter(const Rect& bounds, Align align,
                               const std::function<void(char32_t, Vec2)>& visit) const {
    Typefaces& typefaces = Ui::current().typefaces();
    // Capitals and digits sit in the middle of their line.
    float baseline = bounds.max.y - fontSize * (1 + Typefaces::kCapitalHeight) / 2;
    for (const Line& line : lines) {
        // The alignment counts halves of the spare width: 0 starts at the left edge, 1 centres, 2
        // ends at the right edge.
        float x = bounds.min.x + (bounds.size().x - line.width) * float(align) / 2;
        for (const char32_t character : line.characters) {
            if (character != U' ') visit(character, {x, baseline});
            x += (typefaces.advance(request.font, character) + request.tracking) * fontSize;
        }
        baseline -= fontSize * kLinePitch;
    }
}

} // namespace ib
