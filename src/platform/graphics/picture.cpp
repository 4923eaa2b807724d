/*
 * Makes pictures and converts them from and to PNG and JPEG bytes. Decoding runs in stages: the
 * size is read from the raw header and checked, and only then is a decoder let loose and memory
 * set aside for pixels. PNG data is first cut down to the chunks that matter. Decoded pixels end
 * up as tightly packed RGBA rows in a blankPicture, and failures give null. Painted, staged and
 * camera pictures carry a size but no pixels.
 */
#include "platform/graphics/picture.h"

#include "platform/core/log.h"

#include <SDL_image.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace ib {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool isPngWithin(std::string_view bytes, std::uint32_t largestSide) {
    // The length is spelled out because the literal holds zero bytes, at which it would otherwise
    // end.
    constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    // Width and height follow as four bytes each, so eight more must be there before they are
    // read.
    if (!bytes.starts_with(kStart) || bytes.size() < kStart.size() + 8) return false;
    std::uint32_t sides[2];
    std::memcpy(sides, bytes.data() + kStart.size(), sizeof sides);
    // PNG stores its numbers with the highest byte first.
    return SDL_SwapBE32(sides[0]) <= largestSide && SDL_SwapBE32(sides[1]) <= largestSide;
}

/// Walks the segments up to the frame header, which holds the size.
bool isJpegWithin(std::string_view bytes, int largestSide) {
    if (!bytes.starts_with("\xff\xd8")) return false;
    const auto word = [&](std::size_t at) { return std::uint8_t(bytes[at]) << 8 | std::uint8_t(bytes[at + 1]); };
    constexpr std::size_t kFrameHeaderBytes = 9;
    // A segment's length counts its own two bytes but not the marker's: one at 2 with a length of
    // 16 is followed by the next at 20. Each step moves on by at least 2, so the walk ends on any
    // input.
    for (std::size_t at = 2; at + kFrameHeaderBytes <= bytes.size(); at += 2 + word(at + 2)) {
        const int marker = word(at);
        // Height and width stand behind the marker, the length and one byte of precision, which
        // makes the 9 bytes that the loop condition ensures.
        if (marker >= 0xffc0 && marker <= 0xffc2) return word(at + 5) <= largestSide && word(at + 7) <= largestSide;
        // Only tables, application data and comments: behind anything else a decoder may find another header.
        const bool table = marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd;
        // This also ends the walk at the start of the scan data, when no frame header came before
        // it.
        if (!table && (marker < 0xffe0 || marker == 0xffff)) return false;
    }
    return false;
}

std::shared_ptr<Picture> decodeJpeg(std::string_view bytes) {
    // The 1 makes SDL_image close the stream, whether or not decoding succeeds.
    const Surface decoded(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, "JPG"),
                          SDL_FreeSurface);
    if (!decoded) {
        log::warn("A damaged JPEG picture was left out: {}", IMG_GetError());
        return nullptr;
    }
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return nullptr;

    auto picture = blankPicture(rgba->w, rgba->h);
    const std::size_t rowBytes = 4uL * rgba->w;
    for (int y = 0; y < rgba->h; ++y) {
        // Row by row, because SDL may pad its rows to a pitch of more than four bytes a pixel.
        std::memcpy(&picture->pixels[y * rowBytes],
                    static_cast<const char*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch, rowBytes);
    }
    return picture;
}

constexpr std::size_t kPngSignatureBytes = 8;
/// Length, type and checksum.
constexpr std::size_t kChunkFrameBytes = 12;

/// The chunks that hold pixels, their palette, transparency and colour space, up to the end chunk; nothing when a
/// chunk runs past the end. Text, profiles and anything else could claim or unpack to any size, and are not needed.
std::optional<std::string> pixelChunks(std::string_view png) {
    constexpr std::string_view kKept[] = {"IHDR", "PLTE", "IDAT", "IEND", "tRNS", "gAMA", "sRGB", "cHRM", "sBIT"};
    std::string kept(png.substr(0, kPngSignatureBytes));
    // The condition leaves room for an empty chunk, so the subtraction below cannot wrap around.
    for (std::size_t at = kPngSignatureBytes; at + kChunkFrameBytes <= png.size();) {
        std::uint32_t length = 0;
        std::memcpy(&length, png.data() + at, sizeof length);
        length = SDL_SwapBE32(length);
        // Compared with what is left, and not added to the position, so a huge length cannot
        // overflow. With 100 bytes and a chunk at 33, a length of 55 just fits and 56 is refused.
        if (length > png.size() - at - kChunkFrameBytes) return std::nullopt;
        const std::string_view chunk = png.substr(at, kChunkFrameBytes + length), type = chunk.substr(4, 4);
        // Copied whole, with length and checksum, so the shortened file is still well formed.
        if (std::ranges::find(kKept, type) != std::end(kKept)) kept += chunk;
        // Whatever follows the end chunk is dropped. A file that stops without one counts as
        // damaged.
        if (type == "IEND") return kept;
        at += chunk.size();
    }
    return std::nullopt;
}

/// Reads from memory, which stops at the end of the bytes: a reader on a stream that keeps handing back stale bytes
/// can spin for ever instead.
std::shared_ptr<Picture> decodeWholePng(std::string_view bytes) {
    const std::optional<std::string> chunks = pixelChunks(bytes);
    if (!chunks) {
        log::warn("A damaged PNG picture was left out: a chunk runs past the end");
        return nullptr;
    }
    png_image image{.version = PNG_IMAGE_VERSION};
    std::shared_ptr<Picture> picture;
    if (png_image_begin_read_from_memory(&image, chunks->data(), chunks->size())) {
        image.format = PNG_FORMAT_RGBA;
        picture = blankPicture(int(image.width), int(image.height));
        // The row stride of 0 means tightly packed rows, as Picture expects. A failed read may
        // have filled part of the pixels, so the picture is dropped.
        if (!png_image_finish_read(&image, nullptr, picture->pixels.data(), 0, nullptr)) picture = nullptr;
    }
    if (!picture) log::warn("A damaged PNG picture was left out: {}", image.message);
    png_image_free(&image);
    return picture;
}

} // namespace

std::shared_ptr<Picture> blankPicture(int width, int height) {
    // Starting from an unsigned long keeps the product out of int arithmetic.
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

PicturePtr placeholderPicture() {
    // Painted on the first call and shared from then on.
    static const PicturePtr placeholder = [] {
        constexpr int kSide = 64, kFrame = 2;
        auto tile = blankPicture(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // The distance to the nearest edge: 0 and 1 are frame, which makes it two pixels
                // wide.
                const bool frame = std::min({x, y, kSide - 1 - x, kSide - 1 - y}) < kFrame;
                // The slash follows x + y = 64, three pixels across in each row, and stays clear
                // of the frame.
                const bool slash = std::abs(x + y - kSide) < 2 && !frame && x > 12 && x < kSide - 12;
                const std::array<std::uint8_t, 4> panel{0x1b, 0x24, 0x32, 0xff}, lit{0x2f, 0xd4, 0xff, 0xc0};
                std::memcpy(&tile->pixels[4uL * (y * kSide + x)], (frame || slash ? lit : panel).data(), 4);
            }
        }
        return tile;
    }();
    return placeholder;
}

std::shared_ptr<Picture> decodePng(std::string_view bytes, int largestSide) {
    if (bytes.empty()) return nullptr;
    // The check must come first, since decodeWholePng allocates whatever size the header claims.
    if (isPngWithin(bytes, largestSide)) return decodeWholePng(bytes);
    log::warn("A picture that is no PNG of at most {} pixels a side was left out", largestSide);
    return nullptr;
}

std::shared_ptr<Picture> decodePicture(std::string_view bytes, int largestSide) {
    // What the JPEG check refuses, an oversized JPEG included, goes on to decodePng, which logs it
    // and returns null unless it is a PNG.
    return isJpegWithin(bytes, largestSide) ? decodeJpeg(bytes) : decodePng(bytes, largestSide);
}

std::string encodePng(const Picture& picture) {
    if (picture.pixels.empty()) return {};
    // The surface borrows the pixels and does not free them, so the picture must outlive it.
    // Saving only reads them, hence the cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.pixels.data()),
                                                             picture.width, picture.height, 32, 4 * picture.width,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Room for pixels that do not compress at all.
    std::string bytes(picture.pixels.size() * 9 / 8 + picture.height + 4096, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    // The 0 leaves the stream open, because its position afterwards tells how many bytes were
    // written. A failed save gives an empty string.
    const bool saved = IMG_SavePNG_RW(surface.get(), out, 0) == 0;
    bytes.resize(saved ? SDL_RWtell(out) : 0);
    SDL_RWclose(out);
    return bytes;
}

} // namespace ib
