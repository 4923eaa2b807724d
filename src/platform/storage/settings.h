// Settings: addresses, ids and periods, from settings.json in the data folder over the packaged defaults.
#pragma once

#include "platform/core/service.h"

#include <map>
#include <string>
#include <variant>

namespace ib {

class Settings : public Service<Settings> {
public:
    using Value = std::variant<std::string, double, bool>;

    /// The packaged file names every setting. An entry of the player's with another name or type is logged and skipped.
    Settings();

    std::string text(std::string_view name) const;
    double number(std::string_view name) const;
    bool flag(std::string_view name) const;
    /// For this run only: command-line options.
    void set(std::string name, Value value) { values_[std::move(name)] = std::move(value); }

private:
    template <class T>
    T valueOf(std::string_view name) const;

    std::map<std::string, Value, std::less<>> values_;
};

inline Settings& settings() {
    return Settings::current();
}

} // namespace ib
