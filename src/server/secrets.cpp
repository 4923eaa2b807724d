/*
 * Makes random secrets with libsodium and turns secrets into hexadecimal or encoded text for
 * storage. The quick and slow hashes give the same text for the same input, so a row can be found
 * by them; a password hash salts itself and can only be checked. Whatever the entry point,
 * sodium_init runs before any other libsodium call.
 */
#include "server/secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <vector>

namespace ib::server {
namespace {

using Digest = std::array<unsigned char, crypto_generichash_BYTES>;

// 16 MiB. It is an input to slowHash: another value changes every result, and hashes already
// stored are no longer found.
constexpr std::size_t kLookUpMemory = 16 << 20;

template <class Bytes>
std::string toHex(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

void requireSodium() {
    // sodium_init gives 1 when it has already run, hence >= 0. The result is kept, so after a
    // failure each later call throws too.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("No secure random numbers are available");
}

Digest digestOf(std::string_view text) {
    requireSodium();
    Digest digest;
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return digest;
}

} // namespace

std::string randomHex(std::size_t bytes) {
    requireSodium();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return toHex(random);
}

std::string randomDigits(std::size_t count) {
    requireSodium();
    std::string digits;
    while (digits.size() < count) digits += char('0' + randombytes_uniform(10));
    return digits;
}

std::string quickHash(std::string_view secret) {
    return toHex(digestOf(secret));
}

std::string slowHash(std::string_view secret, std::string_view salt) {
    // A salt of any length is digested first, and Argon2id reads only the leading
    // crypto_pwhash_SALTBYTES of that digest.
    static_assert(sizeof(Digest) >= crypto_pwhash_SALTBYTES);
    Digest hash;
    if (crypto_pwhash(hash.data(), hash.size(), secret.data(), secret.size(), digestOf(salt).data(),
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, kLookUpMemory, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::bad_alloc();
    }
    return toHex(hash);
}

std::string hashPassword(std::string_view password) {
    requireSodium();
    char hash[crypto_pwhash_STRBYTES];
    // The text written to hash carries its own salt and cost limits, so matchesPassword needs
    // nothing else and older hashes still verify after the limits change.
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::bad_alloc();
    }
    return hash;
}

bool matchesPassword(const std::string& hash, std::string_view password) {
    requireSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace ib::server
