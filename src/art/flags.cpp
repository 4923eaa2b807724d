/*
 * Supplies flag pictures and country names from the system's ISO data. countryCodes() reads the
 * list of codes once, and both pictures and names are made by walking it, so an index means the
 * same country in both. The English names are loaded once, the translated ones on each call.
 * Missing data does not throw: loadFlag() gives null, and a name falls back to English or to the
 * bare code.
 */
#include "art/flags.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/graphics/resample.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <sstream>

namespace ib {
namespace {

using Names = std::map<std::string, std::string, std::less<>>;

// Close to the shape of the cloth, so that it is hardly stretched: 160 / 112 and 266 / 186 are
// both about 1.43.
constexpr int kFlagWidth = 160;
constexpr int kFlagHeight = 112;
/// The cloth within a flag file's transparent margin.
constexpr PixelArea kCloth{27, 27, 266, 186};

// Keys are lower case because translations() lowers the language first. A language not listed here
// keeps the English names.
const Names kLocales{{"french", "fr"}, {"german", "de"}, {"spanish", "es"}, {"portuguese", "pt"}, {"russian", "ru"}};

const std::vector<std::string>& countryCodes() {
    static const auto codes = [] {
        std::vector<std::string> found;
        for (const std::string& line : split(assets().read("countries.txt").value_or("us"), '\n')) {
            // Without a '#', find() gives npos and substr() takes the whole line. "us fr # more"
            // yields us and fr.
            std::istringstream words(line.substr(0, line.find('#')));
            for (std::string code; words >> code;) {
                if (code.size() == 2 &&
                    std::ranges::all_of(code, [](char letter) { return letter >= 'a' && letter <= 'z'; })) {
                    found.push_back(code);
                } else {
                    log::error("countries.txt: \"{}\" is no country code and is left out", code.substr(0, 16));
                }
            }
        }
        // flagPicture() falls back to index 0, so the list must not be empty.
        if (found.empty()) found.emplace_back("us");
        return found;
    }();
    return codes;
}

PicturePtr loadFlag(const std::string& code) {
    const auto file = decodePng(readFile(fmt::format("/usr/share/iso-flags-png-320x240/{}.png", code)).value_or(""));
    if (file) return resampled(*file, kCloth, kFlagWidth, kFlagHeight);
    log::warn("The flag \"{}\" is not installed", code);
    return nullptr;
}

/// By lower-case country code.
Names englishNames() {
    // With exceptions turned off, malformed text gives a discarded value, for which contains() is
    // false.
    const auto document =
        nlohmann::json::parse(readFile("/usr/share/iso-codes/json/iso_3166-1.json").value_or(""), nullptr, false);
    Names names;
    if (!document.contains("3166-1")) return names;
    for (const auto& country : document["3166-1"]) {
        names[toLower(country.value("alpha_2", ""))] = country.value("common_name", country.value("name", ""));
    }
    return names;
}

/// Reads the message catalogue itself: gettext translates only into locales that the system has generated.
Names translations(std::string_view language) {
    const auto locale = kLocales.find(toLower(language));
    if (locale == kLocales.end()) return {};
    const std::string bytes =
        readFile(fmt::format("/usr/share/locale/{}/LC_MESSAGES/iso_3166-1.mo", locale->second)).value_or("");
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        // A position past the end reads as 0, and memcpy copes with offsets that are not aligned.
        if (at + sizeof value <= bytes.size()) std::memcpy(&value, &bytes[at], sizeof value);
        return std::size_t{value};
    };
    // A table entry is a length and an offset.
    const auto text = [&](std::size_t entry) {
        // substr() throws if the start lies past the end, hence the min; it cuts an overlong
        // length by itself.
        return bytes.substr(std::min(word(entry + 4), bytes.size()), word(entry));
    };

    constexpr std::size_t kMagic = 0x950412de, kCount = 8, kSources = 12, kTargets = 16, kEntrySize = 8;
    Names names;
    if (word(0) != kMagic) return names;
    // The file's size caps a damaged count, which could otherwise keep the loop running for
    // billions of rounds.
    for (std::size_t i = 0; i < std::min(word(kCount), bytes.size()); ++i) {
        // Source and target share an index. In a table at 28, entry 2 starts at 28 + 2 * 8 = 44,
        // with its length there and its offset at 48.
        names[text(word(kSources) + i * kEntrySize)] = text(word(kTargets) + i * kEntrySize);
    }
    return names;
}

std::string lookUp(const Names& names, const std::string& key) {
    const auto found = names.find(key);
    return found == names.end() ? key : found->second;
}

} // namespace

const std::vector<PicturePtr>& allFlags() {
    static const auto flags = [] {
        std::vector<PicturePtr> pictures;
        for (const std::string& code : countryCodes()) {
            // Captures a copy of the code, so the callback does not depend on the loop variable.
            pictures.push_back(paintedPicture(kFlagWidth, kFlagHeight, [code] { return loadFlag(code); }));
        }
        return pictures;
    }();
    return flags;
}

PicturePtr flagPicture(int index) {
    // A negative index becomes a huge std::size_t and, like one past the end, gives the first
    // flag.
    return allFlags().at(std::size_t(index) < allFlags().size() ? index : 0);
}

std::vector<std::string> countryNames(std::string_view language) {
    static const Names english = englishNames();
    const Names translated = translations(language);
    std::vector<std::string> names;
    // The catalogue is keyed by English name, so the code is looked up there first. lookUp()
    // returns its key when nothing is found, which lets either step fail alone.
    for (const std::string& code : countryCodes()) names.push_back(lookUp(translated, lookUp(english, code)));
    return names;
}

} // namespace ib
