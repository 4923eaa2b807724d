// Picture: pixels for a material or an image, held in memory or drawn by the renderer.
#pragma once

#include "platform/core/object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ib {

struct Picture;
using PicturePtr = std::shared_ptr<const Picture>;

/// Rows run from the top; texture coordinate (0, 0) is the top left. A picture has pixels, a `painter` or a `stage`,
/// or is a camera's target. Painters and stages run only when a renderer first needs the picture.
struct Picture {
    int width = 0;
    int height = 0;
    /// sRGB RGBA with straight alpha.
    std::vector<std::uint8_t> pixels;
    /// Raise it after changing `pixels`, so that the renderer takes them again.
    unsigned revision = 0;
    bool repeats = false;
    /// Makes the pixels on demand. The result may be of any size, or null.
    std::function<PicturePtr()> painter;
    /// Builds a still with a Camera and a Lighting, which is drawn once: portraits, arena pictures, cups.
    Blueprint stage;
};

/// Transparent black.
std::shared_ptr<Picture> blankPicture(int width, int height);
PicturePtr paintedPicture(int width, int height, std::function<PicturePtr()> painter);
PicturePtr stagedPicture(int width, int height, Blueprint stage);
/// For Camera::target.
PicturePtr cameraPicture(int width, int height);

/// Stands in for a picture that could not be read: a dark tile with a lit frame and a slash across.
PicturePtr placeholderPicture();

/// Null when the bytes are no PNG, or a side is longer than `largestSide`, which is checked before decoding.
/// Damaged bytes are logged and cost at most one pass over them.
std::shared_ptr<Picture> decodePng(std::string_view bytes, int largestSide = 4096);
/// The same for a PNG or a JPEG.
std::shared_ptr<Picture> decodePicture(std::string_view bytes, int largestSide = 4096);
std::string encodePng(const Picture& picture);

} // namespace ib
