// The way to the server named by the setting "server", shared by the backend, authentication and database clients.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace ib {

struct ServerError {
    int status = 0; ///< The HTTP status; 0 when no answer came.
    std::string message;

    /// The server has read the request and will not have it.
    bool isRefusal() const { return status / 100 == 4; }
};

using OnServerError = std::function<void(const ServerError&)>;

/// Empty, which fails every request, when no server is set or it is beyond loopback without https.
std::string serverUrl(std::string_view path);

/// Posts `request` and runs one of the callbacks, either of which may be empty.
void callServer(std::string_view path, const nlohmann::json& request, std::string token,
                std::function<void(const nlohmann::json& answer)> answered, OnServerError failed);

/// A member that is absent or no text reads as empty.
std::string textMember(const nlohmann::json& object, const char* name);

} // namespace ib
