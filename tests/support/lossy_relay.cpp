/*
 * Forwards UDP datagrams between a client and a server through one socket, dropping some and
 * holding the rest back for a varying time. A single thread does all the forwarding: it sends what
 * is due, waits briefly for a new datagram, then drops it or queues it. The owner's thread shares
 * only the atomic cut flag and loss counter with it, and the destructor stops it before closing
 * the socket.
 */
#include "support/lossy_relay.h"

#include "platform/core/random.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <map>
#include <stdexcept>
#include <string>

namespace ib::test {
namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

} // namespace

LossyRelay::LossyRelay(int serverPort, int seed) : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in own = loopback(0);
    socklen_t size = sizeof own;
    if (bind(socket_, generic(own), size) != 0 || getsockname(socket_, generic(own), &size) != 0) {
        throw std::runtime_error("the relay has no socket");
    }
    port_ = ntohs(own.sin_port);
    // The port and the seed are captured by copy, since the thread outlives the constructor's
    // parameters.
    thread_ = std::jthread([=, this](const std::stop_token& stop) { run(stop, serverPort, seed); });
}

LossyRelay::~LossyRelay() {
    // Assigning an empty jthread requests a stop and joins the old thread, so the socket is no
    // longer in use when it is closed.
    thread_ = {};
    close(socket_);
}

void LossyRelay::run(const std::stop_token& stop, int serverPort, int seed) {
    struct Datagram {
        sockaddr_in to;
        std::string bytes;
    };
    // Sorted by the time each datagram is due, which lets them overtake one another: one received
    // at 0 ms with a jitter of +30 leaves at 180, one received at 10 with -30 leaves at 130.
    std::multimap<Clock::time_point, Datagram> underWay;
    Random random(seed);
    const sockaddr_in server = loopback(serverPort);
    sockaddr_in client{};

    while (!stop.stop_requested()) {
        for (; !underWay.empty() && underWay.begin()->first <= Clock::now(); underWay.erase(underWay.begin())) {
            auto& [to, bytes] = underWay.begin()->second;
            sendto(socket_, bytes.data(), bytes.size(), 0, generic(to), sizeof to);
        }
        pollfd waiting{socket_, POLLIN, 0};
        // The wait lasts at most 2 ms, so that due datagrams and a stop request are noticed even
        // when nothing arrives.
        if (poll(&waiting, 1, 2) <= 0) continue;

        char buffer[4096];
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const auto length = recvfrom(socket_, buffer, sizeof buffer, 0, generic(from), &size);
        if (length < 0) continue;
        const bool fromServer = from.sin_port == server.sin_port;
        // Whatever does not come from the server's port makes its sender the client. The client
        // must therefore speak first, and the latest one gets the answers.
        if (!fromServer) client = from;
        // While the line is cut no random number is drawn, so a cut shifts which later datagrams
        // the seed loses.
        if (isCut_ || random.decimal() < kLoss) {
            ++lost_;
            continue;
        }
        const std::chrono::milliseconds jitter(random.integer(-kJitterMilliseconds, kJitterMilliseconds + 1));
        underWay.emplace(Clock::now() + kDelay + jitter,
                         Datagram{fromServer ? client : server, std::string(buffer, length)});
    }
}

} // namespace ib::test
