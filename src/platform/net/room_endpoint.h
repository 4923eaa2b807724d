// Where the room service is.
#pragma once

#include <string>

namespace ib {

struct Endpoint {
    std::string host;
    int port = 0;
};

/// The host of the setting "server", at that address's port unless the setting "roomPort" names another.
Endpoint roomServiceEndpoint();

} // namespace ib
