#include "gallery/gallery.h"

#include "platform/storage/files.h"

#include <fmt/core.h>

namespace ib::tools {
namespace {

constexpr int kGap = 4;

void paste(Picture& sheet, const Picture& cell, glm::ivec2 at) {
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            const auto* from = &cell.pixels[4 * (y * cell.width + x)];
            auto* to = &sheet.pixels[4 * ((at.y + y) * sheet.width + at.x + x)];
            for (int c = 0; c < 3; ++c) to[c] = (from[c] * from[3] + to[c] * (255 - from[3])) / 255;
        }
    }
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
    glm::ivec2 pitch{1};
    for (const Cell& cell : cells) pitch = glm::max(pitch, {cell.picture->width + kGap, cell.picture->height + kGap});
    const int rows = (int(cells.size()) + columns - 1) / columns;
    const auto sheet = blankPicture(columns * pitch.x + kGap, rows * pitch.y + kGap);
    for (std::size_t i = 0; i < sheet->pixels.size(); ++i) sheet->pixels[i] = std::uint8_t(background[i % 4] * 255);
    for (int i = 0; i < std::ssize(cells); ++i) {
        paste(*sheet, *renderer_.develop(cells[i].picture), pitch * glm::ivec2{i % columns, i / columns} + kGap);
    }
    save(name, sheet);
}

} // namespace ib::tools
