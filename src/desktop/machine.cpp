/*
 * Answers two questions about the computer, through SDL's locale list and the system's network
 * interfaces, and installs callbacks that hand links and text to SDL. The three functions share no
 * state of their own; the network check also depends on the "server" setting.
 */
#include "desktop/machine.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/device/links.h"
#include "platform/storage/settings.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace ib {

std::string machineLanguage() {
    static const std::map<std::string_view, std::string> kNames{{"en", "English"},    {"fr", "French"},
                                                                {"de", "German"},     {"es", "Spanish"},
                                                                {"pt", "Portuguese"}, {"ru", "Russian"}};
    // SDL returns the whole list as one block, so a single SDL_free releases it; an entry with a
    // null language ends it. Preferences of "ja" then "fr" give "French".
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        if (const auto found = kNames.find(locale->language); found != kNames.end()) return found->second;
    }
    return "English";
}

bool isNetworkReachable() {
    const std::string server = settings().text("server");
    // A server on this machine answers without a network, so the interfaces are not looked at.
    for (const char* loopback : {"://127.", "://localhost", "://[::1]"}) {
        if (contains(server, loopback)) return true;
    }
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* next = first; next; next = next->ifa_next) {
        // An interface may be listed without an address, hence the null test before the family is
        // read.
        const bool hasAddress =
            next->ifa_addr && (next->ifa_addr->sa_family == AF_INET || next->ifa_addr->sa_family == AF_INET6);
        // Equal to IFF_RUNNING alone means running and not loopback.
        if (hasAddress && (next->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
    }
    return false;
}

void connectLinks() {
    Links::current().open = [](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) != 0) log::warn("Cannot open {}: {}", address, SDL_GetError());
    };
    Links::current().copy = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
}

} // namespace ib
