/*
 * Parses numbers, cuts text and converts UTF-8 without changing the process's locale. For a change
 * of case, decodeUtf8 yields one char32_t a code point, the locale's function maps each, and
 * encodeUtf8 writes them back.
 */
#include "platform/core/strings.h"

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>

namespace ib {
namespace {

constexpr char32_t kReplacement = 0xfffd;

template <class Number>
std::optional<Number> parse(std::string_view text) {
    Number value{};
    const char* const first = text.data();
    const char* const end = first + text.size();
    const auto [stop, error] = std::from_chars(first, end, value);
    // Anything left over fails, so "12px" gives nothing. So do an empty text, a leading space or
    // plus sign, and a number out of range.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// Maps one code point to one, so the length in letters stays the same and "ß" cannot become "SS".
std::string mapLetters(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    static const locale_t unicode = [] {
        const locale_t found = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return found ? found : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::u32string letters = decodeUtf8(text);
    for (char32_t& letter : letters) letter = map(letter, unicode);
    return encodeUtf8(letters);
}

} // namespace

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    const auto value = parse<float>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        // Without a further separator `end` is npos and the piece is all that remains, so an empty
        // text gives one empty piece.
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

// The result points into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::u32string decodeUtf8(std::string_view text) {
    // Indexed by sequence length. It refuses overlong forms: C0 80 decodes to 0, below the 0x80
    // that two bytes must reach.
    constexpr char32_t kSmallestOfLength[]{0, 0, 0x80, 0x800, 0x10000};
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // Leading one bits give the length: none for ASCII, one for a stray continuation byte.
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            letters += length == 0 ? char32_t(lead) : kReplacement;
            continue;
        }
        char32_t letter = lead & 0x7f >> length;
        int read = 1;
        // The byte that breaks a sequence is not consumed: E2 82 41 gives U+FFFD and then "A".
        for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read) {
            letter = letter << 6 | (text[i++] & 0x3f);
        }
        const bool surrogate = letter >= 0xd800 && letter <= 0xdfff;
        const bool sound = read == length && letter >= kSmallestOfLength[length] && letter <= 0x10ffff && !surrogate;
        letters += sound ? letter : kReplacement;
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t letter : text) {
        const int tail = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
        // The cast keeps the low byte. For U+20AC the tail is 2, 0xff80 >> 2 ends in E0, and
        // adding the top bits 2 makes E2; 82 and AC follow.
        bytes += char(tail == 0 ? letter : 0xff80 >> tail | letter >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) bytes += char(0x80 | (letter >> 6 * i & 0x3f));
    }
    return bytes;
}

std::string toUpper(std::string_view text) {
    return mapLetters(text, towupper_l);
}

std::string toLower(std::string_view text) {
    return mapLetters(text, towlower_l);
}

} // namespace ib
