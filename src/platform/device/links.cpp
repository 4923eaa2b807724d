/*
 * Turns a link into an address that the host may open, and hands it over through the Links
 * service. openLink and canOpenLink both rely on resolveLink, so a control is hidden for the same
 * links that openLink would refuse.
 */
#include "platform/device/links.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/storage/settings.h"

namespace ib {
namespace {

constexpr std::string_view kStoreScheme = "market://";

// The scheme may be in either case but must be followed by something. A space, control character
// or DEL anywhere refuses the whole address.
bool isAllowed(std::string_view address) {
    const std::string lower = toLower(address);
    const auto leadsOn = [&](std::string_view scheme) {
        return lower.starts_with(scheme) && lower.size() > scheme.size();
    };
    const bool plain = std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return plain && (leadsOn("http://") || leadsOn("https://") || leadsOn("mailto:"));
}

} // namespace

std::optional<std::string> resolveLink(std::string_view link) {
    std::string address(trim(link));
    if (address.starts_with(kStoreScheme)) {
        const std::string site = settings().text("storeSite");
        if (site.empty()) return std::nullopt;
        // The setting may end in a slash or not. The result must still pass isAllowed, so a
        // setting without a web scheme gives none.
        address.replace(0, kStoreScheme.size(), site.ends_with('/') ? site : site + '/');
    }
    return isAllowed(address) ? std::optional(address) : std::nullopt;
}

void openLink(std::string_view link) {
    const auto address = resolveLink(link);
    if (!address) return log::warn("The link \"{}\" leads nowhere that the game may open", link);
    log::info("Opening {}", *address);
    if (Links::exists() && Links::current().open) Links::current().open(*address);
}

std::string storeLink(std::string_view packageId) {
    return fmt::format("{}details?id={}", kStoreScheme, packageId);
}

std::string ownStoreLink() {
    return storeLink(settings().text("packageId"));
}

std::string percentEncode(std::string_view value) {
    std::string encoded;
    // Works byte by byte, so "é" in UTF-8 becomes %C3%A9. A signed char would make such bytes
    // negative.
    for (const unsigned char c : value) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += char(c);
        } else {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

} // namespace ib
