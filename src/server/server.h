// Server: the backend, the accounts, the records and the rooms behind one address. It serves from its own threads for
// as long as it lives.
#pragma once

#include "platform/net/wire/api.h"
#include "server/http_server.h"
#include "server/listener.h"
#include "server/players.h"
#include "server/records.h"
#include "server/rooms/room_server.h"

namespace ib::server {

struct ServerOptions {
    std::filesystem::path dataFolder;
    std::string address = "127.0.0.1";
    /// 0 picks a free one.
    int port = wire::kDefaultPort;
    /// What mailed links start with; empty for the listening address.
    std::string publicUrl;
    std::optional<Time> clockStart;
    HttpOptions http;
    SmtpOptions smtp;
};

class Server {
public:
    /// Throws when the port, the folder or the certificate cannot be used.
    explicit Server(const ServerOptions& options);

    const std::string& url() const { return url_; }
    int port() const { return listener_.port(); }
    Clock& clock() { return clock_; }
    Players& players() { return players_; }

private:
    Listener listener_;
    std::string url_;
    Clock clock_;
    Store store_;
    PostOffice post_;
    Router router_;
    Players players_;
    Accounts accounts_;
    Records records_;
    RoomServer rooms_;
    std::optional<HttpServer> http_; ///< Last, so that it stops before anything that its handlers use.
};

} // namespace ib::server
