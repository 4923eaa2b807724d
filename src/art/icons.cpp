#include "art/icons.h"

#include "art/asset_file.h"
#include "art/vector_drawing.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/core/strings.h"
#include "platform/storage/assets.h"

#include <cstring>
#include <map>

namespace ib::art {
namespace {

/// Halves down to the drawings' own grid, so that every mipmap keeps their straight lines sharp.
constexpr int kIconPixels = 192;

using Icons = std::map<std::string, PicturePtr, std::less<>>;

/// An icon is "name: drawing", which goes on over indented lines. "//" starts a comment. A broken drawing is
/// reported with its file and name when it is first painted, and leaves the icon empty. False when an entry is none
/// of these.
bool readIcons(const std::string& path, std::string_view file, Icons& icons) {
    bool sound = true;
    std::vector<std::string> entries;
    for (std::string line : split(file, '\n')) {
        line = line.substr(0, line.find("//"));
        if (trim(line).empty()) continue;
        if (line.front() != ' ' || entries.empty()) entries.emplace_back();
        entries.back() += line;
    }
    for (const std::string& entry : entries) {
        const std::size_t colon = entry.find(':');
        if (colon == std::string::npos) {
            log::error("{}: \"{}\" is no icon, which is a name, a colon and a drawing", path, entry.substr(0, 40));
            sound = false;
            continue;
        }
        const std::string name = entry.substr(0, colon);
        icons[name] = paintedPicture(
            kIconPixels, kIconPixels, [label = fmt::format("{}: {}", path, name), drawing = entry.substr(colon + 1)] {
                PicturePtr picture;
                if (!reportingAssetErrors([&] { picture = paintDrawing(label, drawing, kIconPixels); }))
                    picture = blankPicture(kIconPixels, kIconPixels);
                return picture;
            });
    }
    return sound;
}

/// A damaged icon file has been reported: the icons it lacks are blank, and no fault of the code.
bool& iconsDamaged() {
    static bool& damaged = perRun(false);
    return damaged;
}

const Icons& allIcons() {
    static Icons& icons = perRun<Icons>();
    if (icons.empty()) {
        for (const std::string& path : assets().list("icons")) {
            if (!readIcons(path, assets().read(path).value_or(""), icons)) iconsDamaged() = true;
        }
    }
    return icons;
}

} // namespace

PicturePtr icon(std::string_view name) {
    const auto found = allIcons().find(name);
    if (found != allIcons().end()) return found->second;
    if (!iconsDamaged()) reportFault(AssetError("there is no icon named \"" + std::string(name) + '"'));
    return blankPicture(1, 1);
}

PicturePtr iconRow(std::string_view name, int count) {
    const PicturePtr single = icon(name);
    return paintedPicture(single->width * count, single->height, [single, count]() -> PicturePtr {
        const PicturePtr one = single->painter ? single->painter() : single;
        if (!one || one->pixels.empty()) return nullptr;
        auto row = blankPicture(one->width * count, one->height);
        const std::size_t rowBytes = 4uL * one->width;
        for (int y = 0; y < one->height; ++y) {
            for (int copy = 0; copy < count; ++copy) {
                std::memcpy(&row->pixels[(std::size_t(y) * count + copy) * rowBytes], &one->pixels[y * rowBytes],
                            rowBytes);
            }
        }
        return row;
    });
}

std::vector<std::string> iconNames() {
    std::vector<std::string> names;
    for (const auto& [name, picture] : allIcons()) names.push_back(name);
    return names;
}

} // namespace ib::art
