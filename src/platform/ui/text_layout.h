// TextLayout: a text broken into lines at the size at which it fits a box.
#pragma once

#include "platform/ui/text.h"

namespace ib {

struct TextLayout {
    /// From one baseline to the next, in font sizes.
    static constexpr float kLinePitch = 1.22f;

    struct Request {
        std::string text;
        Font font = Font::Regular;
        float fontSize = 1;
        float tracking = 0;
        Vec2 box{std::numeric_limits<float>::max()};
        bool wrap = false;
        bool shrink = false;
        bool upperCase = false;

        bool operator==(const Request&) const = default;
    };
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    explicit TextLayout(Request wanted);

    /// Visits each letter with its place on the baseline, for a block of lines that fills `bounds`.
    void forEachLetter(const Rect& bounds, Align align, const std::function<void(char32_t, Vec2)>& visit) const;

    Request request;
    float fontSize;
    std::vector<Line> lines;
    Vec2 size{};
    bool fits = true;

private:
    float widthOf(std::u32string_view characters) const;
    void breakLines(std::u32string_view characters);
    void addLine(std::u32string_view characters);
    void cutOff(Line& line) const;
};

} // namespace ib
