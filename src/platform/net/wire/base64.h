// Base64 with the standard alphabet and padding: how pictures travel inside JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ib::wire {

std::string encodeBase64(std::string_view bytes);
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace ib::wire
