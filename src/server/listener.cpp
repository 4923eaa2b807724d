#include "server/listener.h"

#include <fmt/format.h>
#include <netdb.h>
#include <unistd.h>

#include <cstring>

namespace ib::server {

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

    socket_ = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(socket_, found->ai_addr, found->ai_addrlen) != 0 || listen(socket_, SOMAXCONN) != 0) {
        const int error = errno;
        close(socket_);
        throw failure(std::strerror(error));
    }

    char service[NI_MAXSERV] = "0";
    getsockname(socket_, found->ai_addr, &found->ai_addrlen);
    getnameinfo(found->ai_addr, found->ai_addrlen, nullptr, 0, service, sizeof service, NI_NUMERICSERV);
    port_ = std::stoi(service);
}

Listener::~Listener() {
    close(socket_);
}

} // namespace ib::server
