// Reading values from the configuration document.
#pragma once

#include <pugixml.hpp>

#include <stdexcept>
#include <string>

namespace ib {

/// Stops the parse: what was applied stays, and the rest keeps its defaults.
struct ConfigError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The first section of that name; an empty node when there is none.
inline pugi::xml_node configSection(const pugi::xml_document& document, const char* name) {
    return document.child("gameconfigs").child(name);
}

inline std::string requiredValue(pugi::xml_node section, const char* attribute) {
    const pugi::xml_attribute found = section.attribute(attribute);
    if (!found) throw ConfigError(std::string("\"") + attribute + "\" or its section is missing");
    return found.value();
}

} // namespace ib
