/*
 * Draws the world into pictures and writes pictures as PNG files. A sheet is itself a piece of the
 * world: its cells become images and captions on a temporary canvas, which is drawn like any other
 * scene and then saved. The drawing size travels through the application's screen size, which a
 * single shot leaves changed and a sheet puts back. A file that can't be written ends in an
 * exception.
 */
#include "gallery/gallery.h"

#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace ib::tools {
namespace {

constexpr float kGap = 4;
constexpr float kCaptionHeight = 22;

/// `box` is in pixels from the sheet's top left.
template <class T>
T& place(Object& sheet, const Rect& box) {
    // Boxes count y downwards and the interface counts it upwards, hence the minus. Widgets are
    // placed by their centre.
    T& widget = sheet.addChild("Cell", {box.centre().x, -box.centre().y, 0}).template add<T>();
    widget.size = box.size();
    return widget;
}

} // namespace

PicturePtr Gallery::shoot(int width, int height) {
    application().screenSize = {width, height};
    return renderer_.drawWorld();
}

void Gallery::save(const std::string& name, const PicturePtr& picture) {
    const auto file = folder_ / (name + ".png");
    if (!replaceFile(file, encodePng(*renderer_.develop(picture)))) throw std::runtime_error("Cannot write the sheet");
    fmt::print("{}\n", file.string());
}

void Gallery::saveSheet(const std::string& name, int columns, const std::vector<Cell>& cells, Color background) {
    // Starts at 1, so that an empty list still gives a sheet with a size above zero.
    Vec2 room{1};
    for (const Cell& cell : cells) room = glm::max(room, Vec2(cell.picture->width, cell.picture->height));
    const bool captioned = std::ranges::any_of(cells, [](const Cell& cell) { return !cell.caption.empty(); });
    const Vec2 pitch = room + Vec2{kGap, captioned ? kCaptionHeight : kGap};
    // Rows are rounded up: 10 cells in 4 columns take 13 / 4 = 3 rows. The extra gap is the margin
    // at the left and top.
    const Vec2 size = pitch * Vec2(columns, (int(cells.size()) + columns - 1) / columns) + kGap;
    // Set before the canvas is laid out, as the conversions from pixels below are meant for the
    // sheet's size. The old size is kept for the end.
    const Vec2 screenSize = std::exchange(application().screenSize, size);

    // A canvas over all that the world holds, scaled so that its units are pixels.
    Object& canvas = addCanvas("Sheet", std::numeric_limits<int>::max());
    Object& sheet = canvas.addChild("Cells", {screenToUi({}), 0});
    sheet.localScale = Vec3{1 / pixelsPerUiUnit()};
    // Reaches one gap past each edge, so no strip of the world shows at the border.
    place<Image>(sheet, {Vec2{-kGap}, size + kGap}).color = background;
    for (int i = 0; i < std::ssize(cells); ++i) {
        const Cell& cell = cells[i];
        const Vec2 corner = pitch * Vec2(i % columns, i / columns) + kGap;
        place<Image>(sheet, {corner, corner + Vec2(cell.picture->width, cell.picture->height)}).picture = cell.picture;
        Text& caption = place<Text>(sheet, {corner + Vec2{0, room.y}, corner + pitch});
        caption.text = cell.caption;
        caption.fontSize = Text::kSmallestSize;
        // Green stands in for brightness. The default background has 0x24 there, about 0.14, so
        // its captions keep their own colour.
        if (background.g > 0.5f) caption.color = rgb(0x000000);
    }
    save(name, renderer_.drawWorld());
    canvas.destroy();
    application().screenSize = screenSize;
}

} // namespace ib::tools
