#include "platform/graphics/picture.h"

#include <SDL_image.h>

#include <cstring>

namespace ib {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool isPngWithin(std::string_view bytes, std::uint32_t largestSide) {
    constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    if (!bytes.starts_with(kStart) || bytes.size() < kStart.size() + 8) return false;
    std::uint32_t sides[2];
    std::memcpy(sides, bytes.data() + kStart.size(), sizeof sides);
    return SDL_SwapBE32(sides[0]) <= largestSide && SDL_SwapBE32(sides[1]) <= largestSide;
}

/// Walks the segments up to the frame header, which holds the size.
bool isJpegWithin(std::string_view bytes, int largestSide) {
    if (!bytes.starts_with("\xff\xd8")) return false;
    const auto word = [&](std::size_t at) { return std::uint8_t(bytes[at]) << 8 | std::uint8_t(bytes[at + 1]); };
    constexpr std::size_t kFrameHeaderBytes = 9;
    for (std::size_t at = 2; at + kFrameHeaderBytes <= bytes.size(); at += 2 + word(at + 2)) {
        const int marker = word(at);
        if (marker >= 0xffc0 && marker <= 0xffc2) return word(at + 5) <= largestSide && word(at + 7) <= largestSide;
        // Only tables, application data and comments: behind anything else a decoder may find another header.
        const bool table = marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd;
        if (!table && (marker < 0xffe0 || marker == 0xffff)) return false;
    }
    return false;
}

std::shared_ptr<Picture> decode(std::string_view bytes, const char* type) {
    const Surface decoded(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, type),
                          SDL_FreeSurface);
    if (!decoded) return nullptr;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return nullptr;

    auto picture = blankPicture(rgba->w, rgba->h);
    const std::size_t rowBytes = 4uL * rgba->w;
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&picture->pixels[y * rowBytes], static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    return picture;
}

} // namespace

std::shared_ptr<Picture> blankPicture(int width, int height) {
    return std::make_shared<Picture>(Picture{width, height, std::vector<std::uint8_t>(4uL * width * height)});
}

PicturePtr paintedPicture(int width, int height, std::function<PicturePtr()> painter) {
    return std::make_shared<Picture>(Picture{.width = width, .height = height, .painter = std::move(painter)});
}

PicturePtr stagedPicture(int width, int height, Blueprint stage) {
    return std::make_shared<Picture>(Picture{.width = width, .height = height, .stage = std::move(stage)});
}

PicturePtr cameraPicture(int width, int height) {
    return std::make_shared<Picture>(Picture{width, height});
}

std::shared_ptr<Picture> decodePng(std::string_view bytes, int largestSide) {
    return isPngWithin(bytes, largestSide) ? decode(bytes, "PNG") : nullptr;
}

std::shared_ptr<Picture> decodePicture(std::string_view bytes, int largestSide) {
    return isJpegWithin(bytes, largestSide) ? decode(bytes, "JPG") : decodePng(bytes, largestSide);
}

std::string encodePng(const Picture& picture) {
    if (picture.pixels.empty()) return {};
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.pixels.data()),
                                                             picture.width, picture.height, 32, 4 * picture.width,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Room for pixels that do not compress at all.
    std::string bytes(picture.pixels.size() * 9 / 8 + picture.height + 4096, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    const bool saved = IMG_SavePNG_RW(surface.get(), out, 0) == 0;
    bytes.resize(saved ? SDL_RWtell(out) : 0);
    SDL_RWclose(out);
    return bytes;
}

} // namespace ib
