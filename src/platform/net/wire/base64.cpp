/*
 * Wraps libsodium's base64 functions for std::string, in the standard alphabet with padding.
 */
#include "platform/net/wire/base64.h"

#include <sodium.h>

namespace ib::wire {
namespace {

constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;

} // namespace

std::string encodeBase64(std::string_view bytes) {
    // The length counts a terminator: five bytes need 8 characters, so 9 here.
    std::string text(sodium_base64_encoded_len(bytes.size(), kVariant), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      kVariant);
    text.pop_back(); // The terminator.
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    // The first null lets no foreign character be skipped; the last demands that the whole text is
    // used up. The bytes never outnumber the characters: "aGVsbG8=" has 8 and decodes to 5.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, kVariant) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

} // namespace ib::wire
