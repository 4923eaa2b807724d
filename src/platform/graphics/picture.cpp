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
    if (!isPngWithin(bytes, largestSide)) return nullptr;
    const Surface decoded(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, "PNG"),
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
