// Painting: a picture described as layers in an asset file: floors, walls, skies, skylines and crowds.
//
//   {"size": [512, 512], "wrap": "xy", "layers": [...]}     Pixels from the top left. It tiles along the "wrap" axes.
//
// A layer covers the whole picture, or is one shape:
//   "rect": [x, y, w, h]   Option: "round".         "disc": [x, y, radius]         "polygon": [[x, y]...]
//   "line": [[x, y]...]    With a "width".          "cracks": cells across         With a "width".
//   "ridge": [highest y, lowest y, peaks across]    All that lies below a range of hills.
// or a group: "layers": [...], or "use": "stamp". A group's colour is the default within it.
//
// Its paint:
//   "color": one, or a list to pick from; "vary": how much darker a copy may be, 0 to 1; "fade": colours from its top
//   to its bottom; "outline": width; "soft": width of the edge; "bevel": width of an edge lit from the top left;
//   "clouds": [cells across, cells down, low, high] shows it only where noise rises from low to high; "grain": 0 to 1;
//   "mode": "over", "add", "inside" (only on what is painted already) or "erase".
// Its copies:
//   "at", "scale", "turn"; "grid": [columns, rows, dx, dy]; "scatter": [count, w, h]; "around": count, about "at";
//   and by chance for each: "jitter": [x, y], "sizes": [least, most], "spin": degrees, "chance": 0 to 1.
#pragma once

#include "art/asset_file.h"
#include "platform/graphics/picture.h"

#include <map>

namespace ib::art {

/// Named lists of layers.
using Stamps = std::map<std::string, AssetField, std::less<>>;

/// Reads it now, and throws an AssetError at a broken field; paints it when it is first drawn, at `resolution` times
/// its size.
PicturePtr readPainting(const AssetField& painting, const Stamps& stamps, float resolution = 1);

} // namespace ib::art
