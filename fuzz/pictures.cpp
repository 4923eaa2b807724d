// Pictures from the web, the player's folder and other players' avatars: any bytes end in a picture or in nothing,
// at once.
#include "platform/graphics/picture.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto picture = ib::decodePicture(bytes, 512)) {
        if (picture->pixels.size() != 4uL * picture->width * picture->height) __builtin_trap();
    }
    return 0;
}
