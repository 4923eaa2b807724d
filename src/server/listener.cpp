#include "server/listener.h"

#include <fmt/format.h>
#include <netdb.h>
#include <unistd.h>

#include <cstring>

namespace ib::server {

namespace {

/// Whether a UDP socket can have this address now: the rooms take the same port number.
bool udpIsFree(const sockaddr* address, socklen_t length) {
    const int probe = ::socket(address->sa_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const bool bound = probe >= 0 && bind(probe, address, length) == 0;
    if (probe >= 0) close(probe);
    return bound;
}

} // namespace

Listener::Listener(const std::string& address, int port) {
    const auto failure = [&](const char* reason) {
        return std::runtime_error(fmt::format("Cannot listen on {} port {}: {}", address, port, reason));
    };
    const addrinfo wanted{.ai_flags = AI_PASSIVE, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(address.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        throw failure(gai_strerror(error));
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(found, freeaddrinfo);

    // A port that the system picks may be free for TCP while some client holds it for UDP: then pick again.
    for (int attempt = 0;; ++attempt) {
        socket_ = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        const int on = 1;
        setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(socket_, found->ai_addr, found->ai_addrlen) != 0 || listen(socket_, SOMAXCONN) != 0) {
            const int error = errno;
            close(socket_);
            throw failure(std::strerror(error));
        }

        sockaddr_storage bound{};
        socklen_t length = sizeof bound;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&bound), &length);
        char service[NI_MAXSERV] = "0";
        getnameinfo(reinterpret_cast<sockaddr*>(&bound), length, nullptr, 0, service, sizeof service, NI_NUMERICSERV);
        port_ = std::stoi(service);
        constexpr int kAttempts = 32;
        if (port != 0 || attempt == kAttempts || udpIsFree(reinterpret_cast<sockaddr*>(&bound), length)) return;
        close(socket_);
    }
}

Listener::~Listener() {
    close(socket_);
}

} // namespace ib::server
