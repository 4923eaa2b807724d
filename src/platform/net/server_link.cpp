/*
 * Turns the "server" setting into request addresses and posts JSON to them through Web. callServer
 * takes its address from serverUrl; Web::send refuses an empty one, so a missing server reaches
 * the caller as an ordinary failure.
 */
#include "platform/net/server_link.h"

#include "platform/core/log.h"
#include "platform/net/web.h"
#include "platform/storage/settings.h"

#include <nlohmann/json.hpp>

namespace ib {

using nlohmann::json;

std::string serverUrl(std::string_view path) {
    std::string server = settings().text("server");
    if (server.empty()) return {};
    if (!isPrivateChannel(server)) {
        log::error("The server {} is not used: beyond this machine its address must start with https://", server);
        return {};
    }
    while (server.ends_with('/')) server.pop_back();
    // All trailing slashes are gone by now, so a path that starts with one slash joins with
    // exactly one.
    return server.append(path);
}

void callServer(std::string_view path, const json& request, std::string token,
                std::function<void(const json&)> answered, OnServerError failed) {
    // Invalid UTF-8 in the request is replaced, where dump would otherwise throw.
    web().send({.url = serverUrl(path),
                .method = "POST",
                .json = request.dump(-1, ' ', false, json::error_handler_t::replace),
                .token = std::move(token),
                .largestAnswer = 1 << 20},
               [answered = std::move(answered), failed = std::move(failed)](const WebResponse& response) {
                   // Without exceptions, a malformed body gives a discarded value, which is no
                   // object and so counts as a failure.
                   const json answer = json::parse(response.body, nullptr, false);
                   if (response.ok() && answer.is_object()) {
                       if (answered) answered(answer);
                   } else if (failed) {
                       std::string reason = textMember(answer, "error");
                       // The server's own text comes first; a 404 without one reads "HTTP 404".
                       if (reason.empty()) reason = response.ok() ? "The answer is unreadable" : response.error;
                       failed({response.status, reason});
                   }
               });
}

std::string textMember(const json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

} // namespace ib
