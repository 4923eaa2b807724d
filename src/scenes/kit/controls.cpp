// Buttons and the other controls.
#include "platform/core/strings.h"
#include "scenes/kit/parts.h"

namespace ib::kit {
namespace {

// The colours of one look. `ink` is for what stands on the face: the caption and single-coloured
// icons.
struct Paint {
    Color top, bottom, edge, ink;
    Image::Shadow shadow;
};

Paint paintFor(Look look) {
    const Image::Shadow drop{10, grey(0, 0.55f), {0, -3}};
    // Secondary leaves the switch for the last return, which also serves a value that no case
    // names. Quiet gives no shadow, so that field keeps its default.
    switch (look) {
    case Primary: return {rgb(0xffc93e), rgb(0xf08a0a), rgb(0xffe9a6), rgb(0x241300), {16, rgb(0xff9a10, 0.4f)}};
    case Danger: return {rgb(0xf0483c), rgb(0x9c1a18), rgb(0xff9a8e), kWhite, drop};
    case Positive: return {rgb(0x4be08a), rgb(0x179a55), rgb(0xb4ffd4), rgb(0x04200f), drop};
    case Quiet: return {rgb(0x0d1420, 0.55f), rgb(0x0d1420, 0.7f), theme::Line, rgb(0xcfdaea)};
    case Secondary: break;
    }
    return {rgb(0x33486a), rgb(0x1a263a), rgb(0x5f8fbf), theme::Bright, drop};
}

Image& plate(Object& parent, std::string name, Box box, const Paint& paint) {
    Image& face = block(parent, std::move(name), box, kWhite);
    face.gradient = {paint.bottom, paint.top};
    face.edge = {1.5f, paint.edge};
    face.shadow = paint.shadow;
    return face;
}

Object& blankFace(Object& parent, std::string name, const ButtonOptions& options) {
    Image& face = plate(parent, std::move(name), {options.at, options.size}, paintFor(options.look));
    face.corners = cutCorners(options.size, 14);
    if (options.look == Quiet) return face.object();
    // The gloss covers the upper half, 3 short of the rim at the top and the sides. On a face of
    // 200 by 64 it is 194 by 29, centred at y = 14.5.
    const Vec2 upper{options.size.x - 6, options.size.y / 2 - 3};
    // The look is tested as a number: the enumerator with value 0 gets the weaker gloss, so
    // reordering `Look` would change which one that is.
    Image& gloss = block(face.object(), "Gloss", {{0, upper.y / 2}, upper}, grey(1, options.look ? 0.2f : 0.08f));
    gloss.corners.x = face.corners.x - 1;
    gloss.gradient = {grey(1, 0.3f)};
    return face.object();
}

/// Between two x of the face. It takes two lines only when one would be tiny.
void addCaption(Object& face, std::string key, const ButtonOptions& options, float left, float right) {
    // A height of 72 gives a font size of 28 and a text box 42 high. A height of 40 would give 15
    // and is raised to 18; one of 100 would give 39 and is cut to 36.
    const float fontSize = std::clamp(std::floor(options.size.y * 0.39f), 18.f, 36.f);
    label(face, std::move(key),
          {{(left + right) / 2, 0},
           {right - left, std::min(options.size.y - 8, std::max(40.f, fontSize * 1.5f))},
           theme::Strong,
           Align::Centre,
           paintFor(options.look).ink,
           fontSize});
}

Image& addInkedIcon(Object& face, std::string_view name, Vec2 at, float size, Look look) {
    constexpr std::string_view kInColour[] = {"coin", "coins", "diamond", "energy", "star"};
    // These icons carry their own colours and are drawn with white; the rest take the look's ink
    // so that they match the caption.
    const bool coloured = std::ranges::find(kInColour, name) != std::end(kInColour);
    return icon(face, name, at, size, coloured ? kWhite : paintFor(look).ink);
}

Object& buttonFace(Object& parent, std::string name, std::string key, const ButtonOptions& options) {
    constexpr float kPadding = 14;
    Object& face = blankFace(parent, std::move(name), options);
    const float iconSize = std::min(options.size.y * 0.5f, 44.f);
    // `left` is the edge from which the remaining content starts. On a face of 200 by 64 it begins
    // at -86, the icon of 32 is centred at -66, and the caption then runs from -46 to 86. An icon
    // without a caption goes to the centre instead.
    float left = kPadding - options.size.x / 2;
    if (!options.icon.empty()) {
        addInkedIcon(face, options.icon, {key.empty() ? 0 : left + 4 + iconSize / 2, 0}, iconSize, options.look);
        left += iconSize + 8;
    }
    if (!key.empty()) addCaption(face, std::move(key), options, left, options.size.x / 2 - kPadding);
    return face;
}

Object& roundFace(Object& parent, std::string name, std::string_view iconName, const IconButtonOptions& options) {
    // The touch target keeps its size; a quiet button only looks smaller.
    const float diameter = options.size * (options.look == Quiet ? 0.82f : 1);
    Image& face = plate(parent, std::move(name), {options.at, Vec2{diameter}}, paintFor(options.look));
    face.corners = Vec4{diameter / 2};
    face.rounded = true;
    addInkedIcon(face.object(), iconName, {}, diameter * 0.52f, options.look);
    if (!options.caption.empty()) {
        // Measured from the full size and not from the drawn diameter, so captions in a row line
        // up when one button is quiet. At size 80 the caption is at -56 for every look.
        const Vec2 below{0, -options.size / 2 - 16};
        label(face.object(), options.caption, {below, {options.size + 80, 0}, theme::Overlay, Align::Centre, {}, 16});
    }
    return face.object();
}

std::string nameOr(const std::string& name, const std::string& otherwise) {
    return name.empty() ? otherwise : name;
}

// `on` and `off` are the two pictures of the state. `off` may be null, as for a check box, whose
// empty box needs no picture of its own.
Toggle& makeToggle(Object& object, Vec2 size, Object& on, Object* off, Handler onChange) {
    auto& toggle = object.add<Toggle>();
    toggle.size = size;
    toggle.onLook = on;
    toggle.offLook = off;
    toggle.onChange = std::move(onChange);
    // A handler without a name takes the name of its object.
    if (toggle.onChange.name.empty()) toggle.onChange.name = object.name;
    // Comes after both looks are assigned, so that the starting state has pictures to work on.
    toggle.setOnSilently(false);
    return toggle;
}

// `side` is 1 for the on picture and -1 for the off one. It moves the knob 20 to the right or
// left, and the tick fills the end that the knob leaves free.
Object& switchSide(Object& parent, std::string name, float side, Color track, Color knob) {
    Image& rail = block(parent, std::move(name), {{}, {84, 38}}, track);
    rail.corners = cutCorners(rail.size);
    rail.edge = {1.5f, side > 0 ? theme::Cyan : theme::Line};
    Image& slider = block(rail.object(), "Knob", {{side * 20, 0}, {34, 28}}, knob);
    slider.corners = cutCorners(slider.size);
    slider.gradient = {grey(0.75f)};
    if (side > 0) icon(rail.object(), "check", {-20, 0}, 20, theme::Cyan);
    return rail.object();
}

} // namespace

// The touch area is given apart from what is drawn, so it may be larger than the picture.
Button& tappable(Object& object, Vec2 size, Handler handler) {
    auto& made = object.add<Button>();
    made.size = size;
    made.onClick = std::move(handler);
    return made;
}

Button& button(Object& parent, std::string key, const ButtonOptions& options, Handler handler) {
    // The first of name, key and icon that is not empty names the object. This must come before
    // the next line, which moves `key` away.
    const std::string name = nameOr(options.name, nameOr(key, options.icon));
    Object& face = buttonFace(parent, name, std::move(key), options);
    // Every primary button made here answers Return, so two of them on show at once would share
    // the key.
    if (options.look == Primary) face.add<KeyBinding>(Key::Return);
    return tappable(face, options.size, std::move(handler));
}

Button& iconButton(Object& parent, const std::string& icon, const IconButtonOptions& options, Handler handler) {
    return tappable(roundFace(parent, nameOr(options.name, icon), icon, options), Vec2{options.size},
                    std::move(handler));
}

// Looks like `button` but gets a collider in place of a `Button`: it takes no handler, and the
// primary look binds no key here.
Object& colliderButton(Object& parent, std::string name, std::string key, const ButtonOptions& options) {
    Object& face = buttonFace(parent, std::move(name), std::move(key), options);
    face.add<BoxCollider>().size = options.size;
    return face;
}

Object& colliderIconButton(Object& parent, std::string name, std::string_view icon, const IconButtonOptions& options) {
    Object& face = roundFace(parent, std::move(name), icon, options);
    face.add<BoxCollider>().size = Vec2{options.size};
    return face;
}

PriceButton priceButton(Object& parent, std::string key, const ButtonOptions& options, Handler handler) {
    Object& face = blankFace(parent, nameOr(options.name, nameOr(key, options.icon)), options);
    const float half = options.size.x / 2;
    // At 400 by 72 with a caption, the well is 136 wide and spans 56 to 192, while the caption
    // runs from -188 to 50 and stays clear of it. Without a caption the well widens to 384 and is
    // centred on the face.
    const Vec2 size{key.empty() ? options.size.x - 16 : std::min(136.f, half), options.size.y - 16};
    Image& well = block(face, "Cost", {{half - 8 - size.x / 2, 0}, size}, rgb(0x0a0f17, 0.82f));
    well.corners = cutCorners(size, 10);
    // `options.icon` is the currency here, not a picture beside the caption. In a well 136 wide
    // the icon ends at -34 and the price's box starts at -31.
    icon(well.object(), nameOr(options.icon, "coin"), {20 - size.x / 2, 0}, 28);
    Text& price = text(well.object(), "Price", "0", {{15, 0}, {size.x - 44, 0}, theme::Number, Align::Centre, {}, 24});
    if (!key.empty()) addCaption(face, std::move(key), options, 12 - half, half - 14 - size.x);
    return {tappable(face, options.size, std::move(handler)), price};
}

// Rim, shadows, icon and collider are all shares of `size`, so a pad keeps its proportions at any
// size.
PadButton padButton(Object& parent, std::string name, std::string_view iconName, const PadOptions& options) {
    const float size = options.size;
    Image& face = disc(parent, std::move(name), options.at, size, kWhite);
    face.gradient = {withAlpha(mixed(theme::Night, options.color, 0.3f), 0.72f), withAlpha(theme::Night, 0.62f)};
    face.edge = {size * 0.03f, options.color};
    face.shadow = {size * 0.1f, withAlpha(options.color, 0.3f)};
    Object& object = face.object();
    disc(object, "Ring", {}, size * 0.84f, grey(0, 0)).edge = {size * 0.012f, withAlpha(options.color, 0.35f)};

    // Starts hidden and is returned with the pad, so that the caller can light it.
    Image& light = disc(object, "Glow", {}, size, withAlpha(options.color, 0.6f));
    light.shadow = {size * 0.28f, withAlpha(options.color, 0.75f)};
    light.object().hide();
    icon(object, iconName, {}, size * 0.52f, theme::Bright);

    // The touch area is round like the disc and 6 percent wider: 106 for a pad of 100.
    auto& collider = object.add<Collider2D>();
    collider.size = Vec2{size * 1.06f};
    collider.round = true;
    if (options.key) {
        // The key is bound even where its cap is left out. The comparison relies on arrow icons
        // being named like their keys in lower case, as `keyCap` does too.
        object.add<KeyBinding>(*options.key);
        // An arrow on an arrow would say nothing new.
        if (toLower(keyName(*options.key)) != iconName) {
            // The cap sits at the lower right. It keeps its size on pads up to 104 and grows with
            // larger ones: one and a half times at 156.
            keyCap(object, *options.key, Vec2{0.36f, -0.36f} * size).localScale = Vec3{std::max(1.f, size / 104)};
        }
    }
    return {object, collider, light.object()};
}

Object& keyCap(Object& parent, Key key, Vec2 at) {
    const std::string name(keyName(key));
    // Holds as long as the four arrows stand together in `Key`, with Left first and Down last.
    const bool isArrow = key >= Key::Left && key <= Key::Down;
    // The cap widens by 10 for each letter: 26 for one letter, as wide as an arrow's cap, and 66
    // for five.
    const Vec2 size{isArrow ? 26 : 16 + 10 * name.size(), 26};
    Image& cap = block(parent, "KeyCap", {at, size}, rgb(0xdfe7f2));
    cap.corners = Vec4{5};
    cap.rounded = true;
    cap.gradient = {grey(0.74f)};
    cap.shadow = {4, grey(0, 0.7f), {0, -1}};
    if (isArrow) {
        icon(cap.object(), toLower(name), {}, 16, theme::Night);
    } else {
        text(cap.object(), "Key", name, {{}, {size.x, 0}, {Font::Bold, 16, theme::Night}});
    }
    return cap.object();
}

Toggle& toggleSwitch(Object& parent, std::string name, Vec2 at, Handler onChange) {
    Object& root = group(parent, std::move(name), at);
    Object& off = switchSide(root, "Off", -1, rgb(0x0a0f17), rgb(0x6b7c96));
    Object& on = switchSide(root, "On", 1, rgb(0x0d4258), rgb(0xaff0ff));
    // Both rails lie in the same place, and the toggle swaps them. The touch area is larger than
    // the rail of 84 by 38.
    return makeToggle(root, {96, 56}, on, &off, std::move(onChange));
}

Toggle& checkBox(Object& parent, std::string name, Vec2 at, Handler onChange) {
    Object& box = panel(parent, std::move(name), {at, {36, 36}, Surface::Inset, rgb(0x5f8fbf)}).object();
    return makeToggle(box, {56, 56}, icon(box, "check", {}, 26, theme::Cyan).object(), nullptr, std::move(onChange));
}

Tab tab(Object& parent, std::string key, Box box, Handler handler) {
    // `key` also names the tab, so it is copied here and moved only into the caption below.
    Image& face = plate(parent, key, box, paintFor(Quiet));
    face.corners = {12, 0, 0, 0};
    // Added before the caption so that the tint lies behind the words. It starts hidden and is
    // returned for the caller to show on the chosen tab.
    Image& chosen = block(face.object(), "Chosen", {{}, box.size}, withAlpha(theme::Cyan, 0.42f));
    chosen.corners = face.corners;
    chosen.gradient = {kWhite, grey(1, 0.15f)};
    block(chosen.object(), "Underline", {{0, 2 - box.size.y / 2}, {box.size.x, 4}}, theme::Cyan);
    chosen.object().hide();
    addCaption(face.object(), std::move(key), {.size = box.size}, 12 - box.size.x / 2, box.size.x / 2 - 12);
    return {tappable(face.object(), box.size, std::move(handler)), chosen.object()};
}

TextField& field(Object& parent, std::string name, std::string placeholderKey, const FieldOptions& options) {
    Image& well = panel(parent, std::move(name), {options.at, options.size, Surface::Inset, theme::Line});
    Object& root = well.object();
    Image& ring = block(root, "Focus", {{}, options.size}, withAlpha(theme::Cyan, 0.06f));
    ring.corners = well.corners;
    ring.edge = {2, theme::Cyan};
    ring.shadow = {10, withAlpha(theme::Cyan, 0.3f)};

    // The line starts 18 inside the left edge, or 56 with an icon. A field 400 wide with an icon
    // has its text from -144 to 182.
    float left = 18 - options.size.x / 2;
    if (!options.icon.empty()) {
        icon(root, options.icon, {left + 12, 0}, 24, theme::Muted);
        left += 38;
    }
    const TextOptions line{{left, 0}, {options.size.x / 2 - 18 - left, 0}, theme::Body, Align::Left, theme::Bright};
    // The hint shares the line's place, so typed text starts where the hint did.
    TextOptions hint = line;
    hint.color = rgb(0x71829c);
    hint.fontSize = 20;

    auto& made = root.add<TextField>();
    made.size = options.size;
    made.content = options.content;
    made.characterLimit = options.limit;
    made.focusLook = ring.object();
    made.placeholder = label(root, std::move(placeholderKey), hint).object();
    // No width yet, and hidden until there is something to mark. It is made before the text so
    // that the text stays readable over it.
    made.selectionLook = block(root, "Selection", {{left, 0}, {0, 34}}, withAlpha(theme::Cyan, 0.35f));
    made.selectionLook->object().hide();
    made.display = text(root, "Text", "", line);
    made.caret = block(root, "Caret", {{left, 0}, {2, 28}}, theme::Cyan).object();
    // Comes last, when the placeholder, text, selection and caret that the field works with are
    // all assigned.
    made.setText("");
    return made;
}

ScrollView& scrollArea(Object& parent, std::string name, Box box, bool horizontal) {
    Object& root = group(parent, std::move(name), box.at);
    auto& view = root.add<ScrollView>();
    view.size = box.size;
    view.horizontal = horizontal;
    // A view scrolls along one axis, never both.
    view.vertical = !horizontal;
    view.barColor = withAlpha(theme::Cyan, 0.55f);
    view.content = group(root, "Content");
    // Needs `content`, so it follows that assignment.
    view.scrollTo({});
    return view;
}

ScrollView& scrollList(Object& parent, std::string name, Box box, Vec2 cell, int columns) {
    // No columns means a list that runs sideways; any other count scrolls up and down.
    ScrollView& view = scrollArea(parent, std::move(name), box, columns == 0);
    view.content->add<GridLayout>(cell, columns);
    return view;
}

} // namespace ib::kit
