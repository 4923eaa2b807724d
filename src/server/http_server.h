// HttpServer: serves a router on a listening socket from a pool of threads, and bounds what one client can take up.
#pragma once

#include "server/clock.h"
#include "server/http.h"
#include "server/watchdog.h"

struct MHD_Daemon;

namespace ib::server {

struct HttpOptions {
    /// PEM texts; both empty for plain HTTP.
    std::string certificate, key;
    /// For a whole request to arrive.
    std::chrono::milliseconds requestTime = std::chrono::seconds(10);
};

class HttpServer {
public:
    HttpServer(int listeningSocket, const Router& router, const Clock& clock, HttpOptions options);
    /// Lets the running handlers finish.
    ~HttpServer();

private:
    struct Callbacks;

    const Router& router_;
    const Clock& clock_;
    HttpOptions options_;
    Watchdog watchdog_;
    MHD_Daemon* daemon_ = nullptr;
};

} // namespace ib::server
