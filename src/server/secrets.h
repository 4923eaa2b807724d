// Random secrets, and the hashes that are stored in their place.
#pragma once

#include <string>

namespace ib::server {

/// Twice as many hexadecimal digits as bytes.
std::string randomHex(std::size_t bytes);
std::string randomDigits(std::size_t count);

/// For a secret that is too long to guess.
std::string quickHash(std::string_view secret);
/// Argon2id with the server's salt: for a short secret that is also what its owner is looked up by.
std::string slowHash(std::string_view secret, std::string_view salt);

/// Argon2id with a salt of its own.
std::string hashPassword(std::string_view password);
bool matchesPassword(const std::string& hash, std::string_view password);

} // namespace ib::server
