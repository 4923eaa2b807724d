// Text helpers. Texts are UTF-8, and numbers as text never depend on the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ib {

/// The whole text must be the number; a decimal must be finite.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

/// Keeps empty pieces: splitting "_a" at '_' gives "" and "a".
std::vector<std::string> split(std::string_view text, char separator);
std::string_view trim(std::string_view text);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// Broken sequences become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

} // namespace ib
