// Network: the HTTP clients of a running game. The engine owns them, so that they outlive every component.
#pragma once

#include "platform/net/auth_client.h"
#include "platform/net/backend_client.h"
#include "platform/net/web.h"

namespace ib {

struct Network {
    Web web;
    BackendClient backend;
    AuthClient auth;
};

} // namespace ib
