// Listener: the TCP socket, bound before anything else starts so that its port is known.
#pragma once

#include <string>

namespace ib::server {

class Listener {
public:
    /// Port 0 picks one that is free for UDP as well. Throws when the address cannot be had.
    Listener(const std::string& address, int port);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int socket() const { return socket_; }
    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

} // namespace ib::server
