// Panels, backgrounds, pictures and the displays of values.
#include "art/icons.h"
#include "platform/graphics/camera.h"
#include "scenes/kit/parts.h"

#include <cmath>

namespace ib::kit {
namespace {

constexpr int kStatCells = 10;

/// White, with an alpha for each point from -1 to 1.
PicturePtr lightPicture(int side, float (*alphaAt)(Vec2)) {
    return paintedPicture(side, side, [=] {
        auto picture = blankPicture(side, side);
        // Every byte, colour and alpha alike, becomes 255, and the loop then rewrites only each
        // fourth one. Colour stays white even where the picture is transparent, so the tint of the
        // image alone decides the hue.
        std::ranges::fill(picture->pixels, 255);
        for (int i = 0; i < side * side; ++i) {
            // Samples at pixel centres, which keeps the picture symmetrical: with a side of 256
            // the first column is at -0.996 and the last at 0.996. The integer division gives the
            // row.
            const Vec2 point = (Vec2(i % side, i / side) + 0.5f) * 2.f / float(side) - 1.f;
            picture->pixels[4 * i + 3] = std::uint8_t(std::lround(255 * glm::clamp(alphaAt(point), 0.f, 1.f)));
        }
        return picture;
    });
}

float falloff(Vec2 point) {
    // Reaches 0 at distance 1, the circle that touches the picture's sides, so the corners are
    // empty and no square outline shows. Halfway out it is 0.5 to the power 1.6, about 0.33.
    return std::pow(1 - glm::smoothstep(0.f, 1.f, glm::length(point)), 1.6f);
}

float rayFalloff(Vec2 point) {
    // Twelve rays, 30 degrees apart. The factor must stay a whole number, or a seam would appear
    // where atan2 jumps from pi to -pi. The uneven limits make the rays wider than the gaps and
    // soften their sides.
    const float ray = glm::smoothstep(-0.25f, 0.45f, std::sin(12 * std::atan2(point.y, point.x)));
    // The rays take at most 0.45 and a plain glow at most 0.3, so the gaps between rays are dim
    // rather than empty and the sum stays within 0.75.
    return (1 - glm::smoothstep(0.f, 1.f, glm::length(point))) * 0.45f * ray + 0.3f * falloff(point);
}

/// Keeps a camera's target as sharp as the screen.
class LiveTarget : public Component {
public:
    // Updates at once, so the camera has its target before the first frame. The image must already
    // have its size by then.
    LiveTarget(Camera& camera, Image& image) : camera_(camera), image_(image) { update(); }

private:
    void update() override {
        // In whole pixels, and at least 1 each way, so that an image without a size does not ask
        // for an empty target.
        const glm::ivec2 size = glm::max(glm::round(image_->size * pixelsPerUiUnit()), 1.f);
        // The exchange stores the new size and yields the old one, so a target is made only when
        // the size changes. `size_` starts at 0, which no clamped size equals, so the first call
        // gets past this whenever the camera is there.
        if (!camera_ || size == std::exchange(size_, size)) return;
        // Both sides get the same picture in one step; replacing just one would leave the image
        // showing a target that the camera no longer draws to.
        image_->picture = camera_->target = cameraPicture(size.x, size.y);
    }

    Ref<Camera> camera_;
    Ref<Image> image_;
    glm::ivec2 size_{};
};

void addChevrons(Object& corner, float direction, Color accent) {
    constexpr float kHeight = 2400;
    constexpr std::pair<float, float> kBands[] = {{60, 220}, {215, 44}, {262, 10}};
    for (const auto& [distance, width] : kBands) {
        // `direction` mirrors the positions, so the bands step inwards from either side of the
        // screen, getting narrower. They slant the same way on both sides, and their height runs
        // well past the screen's.
        block(corner, "Band", {{direction * distance, 0}, {width, kHeight}}, withAlpha(accent, 0.035f)).slant = 0.42f;
    }
}

} // namespace

Image& block(Object& parent, std::string name, Box box, Color color) {
    auto& image = group(parent, std::move(name), box.at).add<Image>();
    image.size = box.size;
    image.color = color;
    return image;
}

Image& strip(Object& parent, std::string name, float y, float height, Color color) {
    Image& image = block(parent, std::move(name), {{0, y}, {kDesignSize.x, height}}, color);
    image.stretch.x = 1;
    return image;
}

void fadeOutwards(Object& parent, Box box, Color color) {
    for (const float side : {-1.f, 1.f}) {
        // Each half is centred a quarter of the width from the middle, so the two meet there: a
        // width of 400 gives centres at -100 and 100, each half 200 wide.
        const Box half{box.at + Vec2{side * box.size.x / 4, 0}, {box.size.x / 2, box.size.y}};
        // The gradient takes its end first, then its start, and runs from left to right. The left
        // half therefore starts clear and ends opaque, and the right half the reverse.
        block(parent, "Fade", half, color).gradient = {grey(1, side < 0), grey(1, side > 0), true};
    }
}

Image& disc(Object& parent, std::string name, Vec2 at, float diameter, Color color) {
    Image& image = block(parent, std::move(name), {at, Vec2{diameter}}, color);
    image.corners = Vec4{diameter / 2};
    image.rounded = true;
    return image;
}

Image& panel(Object& parent, std::string name, const PanelOptions& options) {
    Image& plate = block(parent, std::move(name), {options.at, options.size}, rgb(0x233047));
    plate.corners = cutCorners(options.size);
    plate.gradient = {grey(0.6f)};
    plate.edge = {1.5f, options.accent.value_or(theme::Line)};
    // Without an accent the edge falls back to theme::Line, but the light along the top and the
    // Lit wash fall back to cyan.
    const Color accent = options.accent.value_or(theme::Cyan);
    switch (options.surface) {
    case Surface::Raised: plate.shadow = {16, grey(0, 0.55f), {0, -4}}; break;
    case Surface::Glass: plate.color = rgb(0x151e2d, 0.84f); break;
    case Surface::Inset:
        plate.color = rgb(0x0a0f17, 0.72f);
        plate.gradient.reset();
        plate.corners = cutCorners(options.size, 10);
        plate.edge = {1, options.accent.value_or(withAlpha(theme::Line, 0.55f))};
        // Leaves early: a well gets no light along its top edge, as the other surfaces do below.
        return plate;
    case Surface::Lit:
        plate.color = mixed(plate.color, accent, 0.26f);
        plate.gradient = {grey(0.5f)};
        plate.edge = {2, accent};
        plate.shadow = {14, withAlpha(accent, 0.36f)};
        break;
    }
    // Lies flush with the top edge: for a height of 240 it covers 118 to 120.
    const Box light{{0, options.size.y / 2 - 1}, {options.size.x * 0.8f, 2}};
    fadeOutwards(plate.object(), light, withAlpha(mixed(accent, kWhite, 0.45f), 0.7f));
    return plate;
}

Object& divider(Object& parent, Vec2 at, float width, Color color) {
    Object& line = group(parent, "Divider", at);
    fadeOutwards(line, {{}, {width, 2}}, color);
    return line;
}

Object& banner(Object& parent, std::string name, Box box, Color color) {
    Object& root = group(parent, std::move(name), box.at);
    // Three equal pieces side by side. The outer two are opaque where they touch the middle one,
    // so the joins do not show.
    const Vec2 third{box.size.x / 3, box.size.y};
    const Color body = withAlpha(color, color.a * 0.88f);
    block(root, "Middle", {{}, third}, body);
    block(root, "Left", {{-third.x, 0}, third}, body).gradient = {kWhite, grey(1, 0), true};
    block(root, "Right", {{third.x, 0}, third}, body).gradient = {grey(1, 0), kWhite, true};
    // The default colour is too dark to give a line that stands out, so it gets amber; others get
    // a lighter shade of themselves.
    const Color line = color == theme::Night ? theme::Amber : mixed(color, kWhite, 0.5f);
    for (const float side : {-1.f, 1.f}) fadeOutwards(root, {{0, side * box.size.y / 2}, {box.size.x, 2}}, line);
    return root;
}

Text& tag(Object& parent, std::string key, Box box, Color color) {
    Image& plate = block(parent, key + "Tag", box, color);
    plate.slant = theme::Slant;
    plate.gradient = {grey(0.82f)};
    return label(plate.object(), std::move(key),
                 {{},
                  {box.size.x - 12, 0},
                  theme::Strong,
                  Align::Centre,
                  theme::Night,
                  std::max(Text::kSmallestSize, std::floor(box.size.y * 0.6f))});
}

Image& glow(Object& parent, Box box, Color color) {
    // Painted on the first call and shared by all glows from then on; each one differs only in its
    // box and colour.
    static const PicturePtr kGlow = lightPicture(256, falloff);
    Image& light = block(parent, "Light", box, color);
    light.picture = kGlow;
    light.additive = true;
    return light;
}

Image& rays(Object& parent, Vec2 at, float diameter, Color color) {
    static const PicturePtr kRays = lightPicture(384, rayFalloff);
    // Built on glow for its additive drawing, and then only the picture is swapped. At 14 degrees
    // a second a full turn takes about 26 seconds.
    Image& light = glow(parent, {at, Vec2{diameter}}, color);
    light.picture = kRays;
    spin(light.object(), 14);
    return light;
}

Object& backdrop(Object& parent, Color accent) {
    Object& root = page(parent, "Backdrop");
    Image& base = block(root, "Base", {}, kWhite);
    base.fillScreen();
    base.gradient = {.end = rgb(0x080b11), .start = mixed(rgb(0x141c2b), accent, 0.07f)};
    addChevrons(anchor(root, Left), 1, accent);
    addChevrons(anchor(root, Right), -1, accent);
    glow(root, {{0, 80}, {1400, 900}}, withAlpha(mixed(accent, rgb(0x3060c0), 0.4f), 0.24f));
    return root;
}

Object& vignette(Object& parent) {
    constexpr float kDepth = 180;
    // A plain group rather than a page, so it adds no TouchBlocker over the 3D view.
    Object& root = group(parent, "Vignette");
    const Color shade = rgb(0x05070b, 0.8f);
    strip(anchor(root, Top), "Shade", -kDepth / 2, kDepth, shade).gradient = {grey(1, 0)};
    strip(anchor(root, Bottom), "Shade", kDepth / 2, kDepth, shade).gradient = {kWhite, grey(1, 0)};
    return root;
}

Image& dim(Object& parent, float alpha) {
    // Far larger than the screen, so that it still covers it while its popup slides or grows.
    constexpr Vec2 kSize{16000};
    Image& shade = block(parent, "Dim", {{}, kSize}, rgb(0x04060a, alpha));
    shade.object().add<Control>().size = kSize;
    return shade;
}

Image& icon(Object& parent, std::string_view name, Vec2 at, float size, Color color) {
    Image& image = picture(parent, "Icon", art::icon(name), {at, Vec2{size}});
    image.color = color;
    return image;
}

Image& picture(Object& parent, std::string name, PicturePtr content, Box box) {
    Image& image = block(parent, std::move(name), box, kWhite);
    image.picture = std::move(content);
    image.fit = Image::Fit::Contain;
    return image;
}

Image& framedPicture(Object& parent, std::string name, PicturePtr content, Box box, Color accent) {
    Image& ground = block(parent, std::move(name), box, mixed(theme::Steel, accent, 0.38f));
    // Sized from 0.6 of the box, so small pictures lose less of their corners: 80 by 80 is cut by
    // 12, where the full box would give 16.
    ground.corners = cutCorners(box.size * 0.6f);
    ground.gradient = {.end = kWhite, .start = grey(0.35f)};
    ground.shadow = {10, grey(0, 0.5f), {0, -2}};
    Image& image = picture(ground.object(), "Picture", std::move(content), {{}, box.size});
    image.fit = Image::Fit::Cover;
    image.corners = ground.corners;
    // The edge is a block of its own with a clear middle, added last, because an edge on the
    // ground would be covered by the picture.
    Image& rim = block(ground.object(), "Rim", {{}, box.size}, grey(0, 0));
    rim.corners = ground.corners;
    rim.edge = {2, accent};
    return image;
}

Image& liveView(Object& parent, std::string name, Camera& camera, Box box) {
    Image& image = block(parent, std::move(name), box, kWhite);
    camera.background = grey(0, 0);
    image.object().add<LiveTarget>(camera, image);
    return image;
}

Text& chip(Object& parent, std::string name, std::string_view iconName, Vec2 at, float width) {
    Image& plate = block(parent, name + "Chip", {at, {width - 8, 40}}, rgb(0x080c13, 0.86f));
    plate.slant = theme::Slant;
    plate.edge = {1.5f, theme::Line};
    // For a width of 168 the plate spans -80 to 80, the icon -73 to -39, and the amount's box -34
    // to 66, so long amounts shrink before they touch the icon.
    icon(plate.object(), iconName, {28 - width / 2, 0}, 34);
    return text(plate.object(), std::move(name), "0",
                {{width / 2 - 18, 0}, {width - 68, 0}, theme::Number, Align::Right, {}, 24});
}

Image& bar(Object& parent, std::string name, Box box, Color color) {
    Image& track = block(parent, name + "Track", box, rgb(0x06090e, 0.86f));
    track.slant = theme::Slant;
    track.edge = {1, theme::Line};
    // Taken off the whole width and height, so it leaves 3 units of track on each side, or 1 on a
    // bar less than 14 high, where 3 would eat up the fill.
    const float inset = box.size.y >= 14 ? 6 : 2;
    Image& fill = block(track.object(), std::move(name), {{}, box.size - inset}, color);
    fill.slant = theme::Slant;
    fill.gradient = {grey(0.68f)};
    return fill;
}

Image& statBar(Object& parent, const std::string& key, Vec2 at, float width, Color color) {
    Object& root = group(parent, key + "Stat", at);
    label(root, key, {{-width / 2, 12}, {width, 0}, theme::Caption, Align::Left});
    Image& fill = bar(root, key + "Bar", {{0, -12}, {width, 18}}, color);
    for (int cell = 1; cell < kStatCells; ++cell) {
        // Nine gaps make ten cells, spaced over the fill and not the track: a width of 206 gives a
        // fill of 200 and gaps from -80 to 80. They are drawn over the bar, so changing
        // `fillAmount` leaves them in place.
        const float x = fill.size.x * (float(cell) / kStatCells - 0.5f);
        block(root, "Gap", {{x, -12}, {3, 14}}, rgb(0x06090e)).slant = theme::Slant;
    }
    return fill;
}

ObjectRefs stars(Object& parent, Vec2 at, int count, float size) {
    Object& root = group(parent, "Stars", at);
    ObjectRefs lit;
    for (int i = 0; i < count; ++i) {
        // Centres the row on `at`: three stars of size 40 stand at -43.2, 0 and 43.2, and two at
        // -21.6 and 21.6.
        const Vec2 place{(float(i) - float(count - 1) / 2) * size * 1.08f, 0};
        icon(root, "star_plain", place, size, rgb(0x39475e, 0.85f));
        // Exactly over its dark twin, so hiding a returned star uncovers the dark one.
        lit.emplace_back(icon(root, "star", place, size).object());
    }
    return lit;
}

Object& spinner(Object& parent, Vec2 at, float size) {
    Image& track = disc(parent, "Spinner", at, size, grey(0, 0));
    track.edge = {size / 10, withAlpha(theme::Line, 0.6f)};
    // A child of the track, so that only the arc turns. Both discs have a clear middle and show
    // just their edge, which makes them rings; the arc covers 0.3 of the circle, or 108 degrees.
    Image& arc = disc(track.object(), "Arc", {}, size, grey(0, 0));
    arc.edge = {size / 10, theme::Cyan};
    arc.fill = Image::Fill::Radial;
    arc.fillAmount = 0.3f;
    spin(arc.object(), 320);
    return track.object();
}

} // namespace ib::kit
