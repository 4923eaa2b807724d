// Groups, texts, pages and popups.
#include "platform/core/world.h"
#include "scenes/kit/parts.h"
#include "shell/localisation.h"

namespace ib::kit {
namespace {

constexpr float kLineHeight = 1.3f;
// The least box height that wraps. It is measured at the smallest font size, because a text may
// shrink that far before it has to fit two lines.
constexpr float kTwoSmallLines = 2.2f * Text::kSmallestSize;
constexpr const char* kFrameName = "PopupFrame";

/// Starts a rule where its caption ends, whatever the language.
class TrailingRule : public Component {
public:
    TrailingRule(Text& caption, Image& rule) : caption_(caption), rule_(rule) {}

private:
    // Measured again each frame, after the updates, so the rule follows a caption whose words or
    // font size change. It spans from 12 units past the drawn words to the right side of the
    // caption's box.
    void lateUpdate() override { rule_->size.x = caption_->box().max.x - caption_->bounds().max.x - 12; }

    Ref<Text> caption_;
    Ref<Image> rule_;
};

void addSlashes(Object& parent, Vec2 at, float height, Color color) {
    for (int i = 0; i < 3; ++i) {
        // The alphas run 1, 0.67, 0.34 from left to right, and replace the colour's own.
        const Color faded = withAlpha(color, 1 - 0.33f * float(i));
        block(parent, "Slash", {at + Vec2{9 * i, 0}, {5, height}}, faded).slant = theme::Slant;
    }
}

void addTitleBar(Object& popup, std::string titleKey, const PopupOptions& options) {
    const float width = options.size.x;
    // The centre of the title bar. In a popup 400 high it is 164, and the bar below spans 128 to
    // 198, which leaves the frame's 2 unit edge showing at the top; the width gives up 2 on each
    // side likewise.
    const float y = (options.size.y - kPopupTitleHeight) / 2;
    Image& bar = block(popup, "TitleBar", {{0, y - 1}, {width - 4, kPopupTitleHeight - 2}}, options.accent);
    bar.corners = {23, 0, 0, 0};
    bar.gradient = {.end = grey(1, 0.02f), .start = grey(1, 0.26f), .horizontal = true};
    block(popup, "TitleRule", {{0, y - kPopupTitleHeight / 2}, {width - 4, 2}}, options.accent).gradient = {
        .end = grey(1, 0.1f), .horizontal = true};
    addSlashes(popup, {32 - width / 2, y}, 24, options.accent);
    // The title gives up 80 units on each side. That clears the slashes on the left and the close
    // button on the right, whose inner side is 64 from the frame's edge.
    label(popup, std::move(titleKey), {{0, y}, {width - 160, 52}, theme::Title, Align::Centre, {}, 32});
}

} // namespace

Object& group(Object& parent, std::string name, Vec2 at) {
    return parent.addChild(std::move(name), {at, 0});
}

Object& anchor(Object& parent, Vec2 edge) {
    Object& anchored = group(parent, "Anchor");
    anchored.add<ScreenAnchor>(edge).follow();
    return anchored;
}

Object& row(Object& parent, std::string name, Vec2 at, float pitch) {
    Object& cells = group(parent, std::move(name), at);
    cells.add<GridLayout>(Vec2{pitch, 0}, 0).centred = true;
    return cells;
}

Object& page(Object& parent, std::string name) {
    Object& root = group(parent, std::move(name));
    root.add<TouchBlocker>();
    return root;
}

Text& text(Object& parent, std::string name, std::string content, const TextOptions& options) {
    const theme::TextStyle& style = options.style;
    auto& made = group(parent, std::move(name), options.at).add<Text>();
    made.text = std::move(content);
    made.font = style.font;
    made.fontSize = options.fontSize > 0 ? options.fontSize : style.size;
    made.color = options.color.value_or(style.color);
    made.tracking = style.tracking;
    made.slant = style.slant;
    made.align = options.align;
    // The pivot is the enumerator's number less 1, so this depends on the order of Align:
    // reordering it would move texts off the side that `at` stands for.
    made.pivot.x = float(options.align) - 1;
    made.size = {options.size.x, options.size.y > 0 ? options.size.y : made.fontSize * kLineHeight};
    // Tests the height asked for, not the one just worked out, so a text with height 0 stays on
    // one line however large its font.
    made.wrap = options.size.y >= kTwoSmallLines;
    // The floors keep small text legible: the shadow stays at 2 up to font size 36, and the
    // outline at 1 up to size 30.
    if (style.shadowed) made.shadowOffset = {0, -std::max(2.f, made.fontSize / 18)};
    if (style.outlined) made.outlineWidth = std::max(1.f, made.fontSize / 30);
    made.outlineColor = withAlpha(theme::Night, 0.9f);
    return made;
}

Text& label(Object& parent, std::string key, const TextOptions& options) {
    // The text and its localiser are both set up before either gets a callback.
    Text* made = nullptr;
    world().build([&] {
        made = &text(parent, key, key, options);
        made->upperCase = options.style.capitals;
        made->object().add<setLanguageText>(key);
    });
    return *made;
}

Text& section(Object& parent, std::string key, Vec2 at, float width) {
    // `at` is the middle of the section, but a left-aligned label is placed by its left side,
    // hence the step back by half the width.
    Text& caption =
        label(parent, std::move(key), {at - Vec2{width / 2, 0}, {width, 0}, theme::Caption, Align::Left, theme::Cyan});
    Image& rule = block(caption.object(), "Rule", {{width, 0}, {0, 1}}, theme::Line);
    // Pinned by its right end to the end of the section, so TrailingRule has only to set a width
    // and the rule grows leftwards. It starts with no width.
    rule.pivot.x = 1;
    rule.object().add<TrailingRule>(caption, rule);
    return caption;
}

Object& popup(Object& parent, std::string name, std::string titleKey, const PopupOptions& options) {
    Object& root = group(parent, std::move(name));
    popIn(root);
    // Later children draw on top, so the shade goes in first, then the frame, its light and the
    // title.
    dim(root);
    Image& frame = block(root, kFrameName, {{}, options.size}, rgb(0x1f2b3e));
    frame.gradient = {grey(0.56f)};
    frame.corners = cutCorners(options.size, 24);
    frame.edge = {2, mixed(theme::Line, options.accent, 0.45f)};
    frame.shadow = {36, withAlpha(options.accent, 0.2f)};

    const Vec2 half = options.size / 2.f;
    fadeOutwards(root, {{0, half.y - 1}, {options.size.x * 0.8f, 2}}, mixed(options.accent, kWhite, 0.5f));
    if (!titleKey.empty()) addTitleBar(root, std::move(titleKey), options);
    return root;
}

Button& closeButton(Object& popup, Handler handler) {
    // The frame is found by its name, so popup() must have run first and must keep using
    // kFrameName. For 640 by 400 the corner is (320, 200) and the button lands at (284, 164),
    // level with the title. An object without a frame gets the corner of the design size instead.
    const Object* frame = popup.find(kFrameName);
    const Vec2 corner = frame ? frame->get<Image>()->box().max : kDesignSize / 2.f;
    return iconButton(popup, "close", {.at = corner - kPopupTitleHeight / 2, .size = 56, .look = Quiet},
                      std::move(handler));
}

Header header(Object& page, std::string titleKey, Handler back) {
    // Heights here are counted down from the screen's top edge, so they are negative: the bar
    // spans 0 to -88, the rule lies on its last 2 units, and the shade hangs from -88 to -104.
    constexpr float kMiddle = -kHeaderHeight / 2;
    Object& root = group(page, "Header");
    Object& top = anchor(root, Top);
    strip(top, "Bar", kMiddle, kHeaderHeight, rgb(0x141c2a, 0.94f)).gradient = {.end = kWhite, .start = grey(0.5f)};
    strip(top, "Shade", -kHeaderHeight - 8, 16, grey(0, 0.4f)).gradient = {grey(1, 0)};
    strip(top, "Rule", 1 - kHeaderHeight, 2, kWhite).gradient = {
        .end = withAlpha(theme::Line, 0.5f), .start = theme::Cyan, .horizontal = true};

    Object& left = anchor(root, TopLeft);
    Image& wash = block(left, "Wash", {{280, kMiddle}, {560, kHeaderHeight}}, withAlpha(theme::Cyan, 0.16f));
    wash.gradient = {.end = grey(1, 0), .horizontal = true};
    Button* backButton = nullptr;
    float x = theme::Margin;
    if (back.call) {
        backButton = &button(left, "", {{x + 40, kMiddle}, {80, 56}, Secondary, "back", "Back"}, std::move(back));
        // The button's 80 units and a gap of 24. Without a handler the slashes and the title move
        // left into its place.
        x += 104;
    }
    addSlashes(left, {x + 4, kMiddle}, 28, theme::Amber);
    Text& title = label(left, std::move(titleKey), {{x + 40, kMiddle}, {440, 0}, theme::Title, Align::Left, {}, 36});
    return {root, title, group(anchor(root, TopRight), "HeaderRight", {-theme::Margin, kMiddle}), backButton};
}

} // namespace ib::kit
