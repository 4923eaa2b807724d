#include "server/avatar_check.h"

#include "platform/net/wire/api.h"
#include "platform/net/wire/base64.h"

#include <png.h>

#include <vector>

namespace ib::server {
namespace {

constexpr std::size_t kSignatureSize = 8;
/// Length, type and checksum.
constexpr std::size_t kChunkFrame = 12;

/// The chunks run to the very end, and none but the pixels is compressed: those could unpack to any size.
bool hasOnlyPlainChunks(std::string_view png) {
    for (std::size_t at = kSignatureSize; at + kChunkFrame <= png.size();) {
        const std::string_view type = png.substr(at + 4, 4);
        if (type == "zTXt" || type == "iTXt" || type == "iCCP") return false;
        at += kChunkFrame + png_get_uint_32(reinterpret_cast<png_const_bytep>(&png[at]));
        if (type == "IEND") return at == png.size();
    }
    return false;
}

} // namespace

bool isSoundAvatar(std::string_view base64) {
    const auto png = wire::decodeBase64(base64);
    if (!png || !hasOnlyPlainChunks(*png)) return false;

    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png->data(), png->size())) return false;
    if (image.width > wire::kLargestAvatarSide || image.height > wire::kLargestAvatarSide) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
}

} // namespace ib::server
