/*
 * Loads the packaged settings and lays the player's own over them, entry by entry. The packaged
 * file decides which names exist and which type each has, so the Assets and DataFolder services
 * have to be there before a Settings is made. Reads afterwards come from the merged map.
 */
#include "platform/storage/settings.h"

#include "platform/core/log.h"
#include "platform/storage/assets.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

#include <nlohmann/json.hpp>

namespace ib {
namespace {

constexpr const char* kFileName = "settings.json";

std::map<std::string, Settings::Value, std::less<>> parse(const std::optional<std::string>& text) {
    std::map<std::string, Settings::Value, std::less<>> values;
    // No file is not an error: a player without one just gets the defaults.
    if (!text) return values;
    // The arguments ask for no callback, no exceptions, and comments allowed. Malformed text gives
    // a discarded value, which is no object and so is reported below.
    const auto document = nlohmann::json::parse(*text, nullptr, false, true);
    if (!document.is_object()) {
        log::error("{} is not a JSON object and is ignored", kFileName);
        return values;
    }
    for (const auto& [name, value] : document.items()) {
        if (value.is_string()) {
            values[name] = value.get<std::string>();
        } else if (value.is_number()) {
            // Whole numbers become doubles too, so a player's 5 can replace a packaged 2.5.
            values[name] = value.get<double>();
        } else if (value.is_boolean()) {
            values[name] = value.get<bool>();
        } else {
            log::error("{}: \"{}\" is neither a text, a number nor true or false", kFileName, name);
        }
    }
    return values;
}

} // namespace

Settings::Settings() : values_(parse(assets().read(kFileName))) {
    for (auto& [name, value] : parse(readFile(dataFolder() / kFileName))) {
        const auto known = values_.find(name);
        // Comparing the variants' indices compares the types: the text "80" does not replace the
        // number 80.
        if (known != values_.end() && known->second.index() == value.index()) {
            known->second = std::move(value);
        } else {
            log::error("{}: \"{}\" is no setting, or has the wrong type", kFileName, name);
        }
    }
}

template <class T>
T Settings::valueOf(std::string_view name) const {
    const auto found = values_.find(name);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    // An unknown name or another type reads as empty, 0 or false, without a log entry.
    return value ? *value : T{};
}

std::string Settings::text(std::string_view name) const {
    return valueOf<std::string>(name);
}

double Settings::number(std::string_view name) const {
    return valueOf<double>(name);
}

bool Settings::flag(std::string_view name) const {
    return valueOf<bool>(name);
}

} // namespace ib
