// The widget kit that every screen is built from. Each call adds a child to `parent` and returns its main component;
// `at` is the child's centre in UI units from the parent's origin, y up. What is added later draws on top.
//
//     Object& popup = kit::popup(canvas, "Energypopup", "energy");
//     auto& panel = popup.add<Energypanel>();
//     kit::closeButton(popup, HANDLER(panel, Close));
//     panel.Popuptext = kit::label(popup, "Popuptext", {.at = {0, 40}, .style = theme::Heading});
//     kit::button(popup, "refill", {.at = {0, -80}, .look = kit::Primary}, HANDLER(panel, Purchaseenergies));
//
// A `key` is a key of the localisation table, and also the object's name. An `icon` is a name for art::icon.
#pragma once

#include "platform/ui/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "scenes/kit/theme.h"

namespace ib::kit {

struct Box {
    Vec2 at{};
    Vec2 size{100, 100};
};

// Structure

inline constexpr Vec2 TopLeft{-1, 1}, Top{0, 1}, TopRight{1, 1}, Left{-1, 0}, Right{1, 0}, BottomLeft{-1, -1},
    Bottom{0, -1}, BottomRight{1, -1};

Object& group(Object& parent, std::string name, Vec2 at = {});
/// A group at an edge or corner of the screen, whatever its shape; `parent` is at the screen's centre.
Object& anchor(Object& parent, Vec2 edge);
/// A group that centres its shown children in one row, `pitch` apart.
Object& row(Object& parent, std::string name, Vec2 at, float pitch);
/// A group that keeps touches from everything under it.
Object& page(Object& parent, std::string name);

// Texts

struct TextOptions {
    /// The middle of the box; of its left or right side when the text is aligned there.
    Vec2 at{};
    /// The text shrinks to fit. A height of 0 is one line; a box that holds two lines or more wraps.
    Vec2 size{480, 0};
    theme::TextStyle style = theme::Body;
    Align align = Align::Centre;
    /// These two replace the style's.
    std::optional<Color> color;
    float fontSize = 0;
};

/// Localised.
Text& label(Object& parent, std::string key, const TextOptions& options = {});
/// Not localised: numbers, names, and what code fills in.
Text& text(Object& parent, std::string name, std::string content, const TextOptions& options = {});
/// A localised caption with a rule running out to the box's width: heads a section of a panel.
Text& section(Object& parent, std::string key, Vec2 at, float width);

// Surfaces

enum class Surface {
    Raised, ///< A card, with a shadow.
    Glass,  ///< Lets the 3D view through.
    Inset,  ///< A well within a card: rows, values.
    Lit,    ///< Washed and ringed with the accent: what is chosen, or one's own.
};

struct PanelOptions {
    Vec2 at{};
    Vec2 size{400, 240};
    Surface surface = Surface::Raised;
    /// Colours the edge.
    std::optional<Color> accent;
};

/// Cut corners and a thin lit edge. Put its content below `panel.object()`.
Image& panel(Object& parent, std::string name, const PanelOptions& options);
/// A plain rectangle.
Image& block(Object& parent, std::string name, Box box, Color color);
Image& disc(Object& parent, std::string name, Vec2 at, float diameter, Color color);
/// A line that fades towards its ends.
Object& divider(Object& parent, Vec2 at, float width, Color color = theme::Line);
/// A slanted strip that fades towards its ends, to lie behind big words.
Object& banner(Object& parent, std::string name, Box box, Color color = theme::Night);
/// A small slanted plate with dark localised words: "NEW", "BOSS". Its parent object is the plate.
Text& tag(Object& parent, std::string key, Box box, Color color = theme::Amber);
/// A soft additive light.
Image& glow(Object& parent, Box box, Color color);
/// Slowly turning rays, for behind a prize.
Image& rays(Object& parent, Vec2 at, float diameter, Color color = theme::Amber);

/// The opaque, lit background of a page without a 3D view.
Object& backdrop(Object& parent, Color accent = theme::Cyan);
/// Darkens the top and bottom of a 3D view, so that controls stand out from it.
Object& vignette(Object& parent);
/// Darkens and blocks the whole screen.
Image& dim(Object& parent, float alpha = 0.78f);

// Pictures

Image& icon(Object& parent, std::string_view name, Vec2 at, float size, Color color = kWhite);
/// Keeps the picture's aspect within the box.
Image& picture(Object& parent, std::string name, PicturePtr content, Box box);
/// Fills a cut-cornered frame, cropped. The frame is the parent of the image's object, and has the name.
Image& framedPicture(Object& parent, std::string name, PicturePtr content, Box box, Color accent = theme::Line);
/// Shows what the camera sees, live, over a transparent background: it gives the camera a target.
Image& liveView(Object& parent, std::string name, Camera& camera, Box box);

// Buttons

enum Look { Secondary, Primary, Danger, Positive, Quiet };

struct ButtonOptions {
    Vec2 at{};
    Vec2 size = theme::ButtonSize;
    Look look = Secondary;
    /// Left of the caption; alone when the key is empty.
    std::string icon;
    /// The object's name, when that is not the key.
    std::string name;
};

struct IconButtonOptions {
    Vec2 at{};
    float size = 64;
    Look look = Secondary;
    /// The key of a caption under it.
    std::string caption;
    /// The object's name, when that is not the icon's.
    std::string name;
};

/// A Primary one is the page's main action, which Return presses while the page is on top.
Button& button(Object& parent, std::string key, const ButtonOptions& options, Handler handler);
/// Round.
Button& iconButton(Object& parent, const std::string& icon, const IconButtonOptions& options, Handler handler);
/// Makes a button of anything: a panel, a card, a map node.
Button& tappable(Object& object, Vec2 size, Handler handler);
/// Looks like `button`, but is a BoxCollider that game code finds by ray and knows by `name`.
Object& colliderButton(Object& parent, std::string name, std::string key, const ButtonOptions& options);
Object& colliderIconButton(Object& parent, std::string name, std::string_view icon, const IconButtonOptions& options);

struct PriceButton {
    Button& button;
    Text& price;
};
/// The caption on the left, and the options' icon ("coin", "diamond") with an amount on the right.
PriceButton priceButton(Object& parent, std::string key, const ButtonOptions& options, Handler handler);

struct PadOptions {
    Vec2 at{};
    float size = 104;
    Color color = theme::Cyan;
    /// Presses it, and is shown on it.
    std::optional<Key> key;
};
struct PadButton {
    Object& object;
    Collider2D& collider;
    Object& glow; ///< Hidden; for showing while it is held.
};
/// A round, see-through fight control.
PadButton padButton(Object& parent, std::string name, std::string_view icon, const PadOptions& options);
/// A keyboard key's picture.
Object& keyCap(Object& parent, Key key, Vec2 at);

// Pages and popups

struct PopupOptions {
    Vec2 size{640, 400};
    Color accent = theme::Cyan;
};
inline constexpr float kPopupTitleHeight = 72;

/// Dims and blocks the screen behind a centred frame, whose top kPopupTitleHeight is the title bar (none for an empty
/// key). Add the content straight to the returned object. It starts shown.
Object& popup(Object& parent, std::string name, std::string titleKey, const PopupOptions& options = {});
/// At the right end of a popup's title bar.
Button& closeButton(Object& popup, Handler handler);

inline constexpr float kHeaderHeight = 88;
struct Header {
    Object& object;
    Text& title;
    /// At the right margin, level with the title: put chips at negative x.
    Object& right;
    Button* back; ///< Null without a handler.
};
/// The bar along the top of the screen.
Header header(Object& page, std::string titleKey, Handler back = {});

// Values

/// An icon and an amount on a dark plate: gold, diamonds, energy. The plate is the parent of the text's object.
Text& chip(Object& parent, std::string name, std::string_view icon, Vec2 at, float width = 168);
/// A slanted track; set the returned image's `fillAmount`. The track is the parent of its object.
Image& bar(Object& parent, std::string name, Box box, Color color = theme::Cyan);
/// A caption over a bar that is cut into ten cells; 44 high.
Image& statBar(Object& parent, const std::string& key, Vec2 at, float width, Color color = theme::Cyan);
/// A row of dark stars, and over them the gold ones, which it returns, shown.
ObjectRefs stars(Object& parent, Vec2 at, int count, float size = 40);
/// A ring that turns while something is awaited.
Object& spinner(Object& parent, Vec2 at, float size = 64);

// Input

Toggle& toggleSwitch(Object& parent, std::string name, Vec2 at, Handler onChange = {});
Toggle& checkBox(Object& parent, std::string name, Vec2 at, Handler onChange = {});

struct Tab {
    Button& button;
    Object& chosen; ///< Show it on the open page's tab; starts hidden.
};
Tab tab(Object& parent, std::string key, Box box, Handler handler);

struct FieldOptions {
    Vec2 at{};
    Vec2 size{440, 56};
    std::string icon;
    TextField::Content content = TextField::Content::Any;
    int limit = 64;
};
TextField& field(Object& parent, std::string name, std::string placeholderKey, const FieldOptions& options = {});

/// Lay the content out yourself from its top left corner, and set `contentSize`.
ScrollView& scrollArea(Object& parent, std::string name, Box box, bool horizontal = false);
/// Children of `content` are placed for you, centred in cells: in columns, or with 0 columns in one row that scrolls
/// sideways.
ScrollView& scrollList(Object& parent, std::string name, Box box, Vec2 cell, int columns = 1);

// Life. These change only how an object is drawn, so they never fight a tween, and they run while paused.

/// Swells and shrinks: the next thing to tap.
void pulse(Object& object, float amount = 0.05f, float seconds = 1.2f);
void spin(Object& object, float degreesPerSecond);
void bob(Object& object, Vec2 amount, float seconds = 1);
/// Fades in, from an offset, each time it is shown.
void slideIn(Object& object, Vec2 from, float delay = 0);

} // namespace ib::kit
