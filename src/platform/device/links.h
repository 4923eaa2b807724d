// Links: handing an address to the device's browser, store or mail program, and a text to its clipboard.
#pragma once

#include "platform/core/service.h"

#include <functional>
#include <optional>
#include <string>

namespace ib {

/// The host sets the two actions. Without them, what is asked for is only logged.
class Links : public Service<Links> {
public:
    Links() = default;

    std::function<void(const std::string& address)> open;
    std::function<void(const std::string& text)> copy;
};

/// The address that a link leads to: itself for http, https and mailto, and for "market://" a page of the
/// "storeSite" setting. None for anything else, and for a store link while that setting is empty.
std::optional<std::string> resolveLink(std::string_view link);
/// A control that only opens a link is hidden when this is false.
inline bool canOpenLink(std::string_view link) {
    return resolveLink(link).has_value();
}
void openLink(std::string_view link);

/// The store link of a game.
std::string storeLink(std::string_view packageId);
/// Of this game, where players rate it.
std::string ownStoreLink();

/// For a value in a query: all but letters, digits and "-._~" becomes %XX.
std::string percentEncode(std::string_view value);

} // namespace ib
