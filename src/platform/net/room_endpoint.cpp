/*
 * Splits the server's address into host and port with libcurl's URL parser, and lets a usable
 * "roomPort" override the port.
 */
#include "platform/net/room_endpoint.h"

#include "platform/core/strings.h"
#include "platform/net/server_link.h"
#include "platform/storage/settings.h"

#include <curl/curl.h>

#include <memory>

namespace ib {

Endpoint roomServiceEndpoint() {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    curl_url_set(url.get(), CURLUPART_URL, serverUrl("").c_str(), 0);
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        // The flag yields the scheme's port when the address names none, so https gives 443.
        curl_url_get(url.get(), which, &text, CURLU_DEFAULT_PORT);
        const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
        return std::string(text ? text : "");
    };
    const double chosenPort = settings().number("roomPort");
    // Checked as a double, before the cast: 0 or 70000 falls back to the address's port.
    const bool isChosen = chosenPort >= 1 && chosenPort <= 65535;
    return {part(CURLUPART_HOST), isChosen ? int(chosenPort) : parseInt(part(CURLUPART_PORT)).value_or(0)};
}

} // namespace ib
