/*
 * Keeps one ENet connection to the server on a thread that starts with the object. The caller's
 * side and that thread meet in outgoing_ and arrivals_, both under mutex_, and in wakeUp_, an
 * eventfd that cuts the thread's poll short. After connecting, run loops: it polls, drains the
 * wake-up and calls exchange, which sends what the rate allows and queues what came in. The loop
 * ends when exchange returns a status or a stop is requested.
 */
#include "platform/net/room_connection.h"

#include <enet/enet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <memory>
#include <utility>

namespace ib {
namespace {

constexpr std::uint32_t kConnectTimeoutMs = 5000;
/// How often resends and pings are looked after while nothing else happens.
constexpr int kWaitMs = 10;
/// Minutes of a fight: the game has stopped pumping, or the server has gone mad.
constexpr std::size_t kMostArrivals = 10'000;
/// Well inside what the service allows, so that a game that runs faster than the clock is slowed, not dropped.
constexpr double kRequestsPerSecond = wire::kRequestsPerSecond * 0.8;
constexpr double kLargestBurst = wire::kLargestBurst / 2;

StatusCode statusFor(enet_uint32 farewell) {
    switch (farewell) {
    case wire::kTimedOut: return StatusCode::TimeoutDisconnect;
    case wire::kBrokeTheRules: return StatusCode::DisconnectByServerLogic;
    default: return StatusCode::DisconnectByServer;
    }
}

} // namespace

// thread_ is declared last in the class, so the mutex, the queues and wakeUp_ exist before run can
// touch them.
RoomConnection::RoomConnection(std::string host, int port, std::uint32_t timeoutMs)
    : wakeUp_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      thread_([=, this, host = std::move(host)](const std::stop_token& stop) { run(stop, host, port, timeoutMs); }) {}

// The stop request precedes the wake-up, so that the woken turn sees it, exchanges once more and
// is the last. wakeUp_ closes only after the join, since the thread polls it until then.
RoomConnection::~RoomConnection() {
    thread_.request_stop();
    wake();
    thread_.join();
    close(wakeUp_);
}

void RoomConnection::wake() const {
    eventfd_write(wakeUp_, 1);
}

void RoomConnection::send(const wire::Packet& packet) {
    const std::lock_guard lock(mutex_);
    outgoing_.push_back(wire::encode(packet));
    wake();
}

std::deque<RoomConnection::Arrival> RoomConnection::takeArrivals() {
    const std::lock_guard lock(mutex_);
    return std::exchange(arrivals_, {});
}

// False once the queue is full, though the arrival is kept: the 10,000th still goes in and yields
// false.
bool RoomConnection::arrive(Arrival arrival) {
    const std::lock_guard lock(mutex_);
    arrivals_.push_back(std::move(arrival));
    return arrivals_.size() < kMostArrivals;
}

void RoomConnection::run(const std::stop_token& stop, const std::string& hostName, int port, std::uint32_t timeoutMs) {
    ENetAddress address{.port = enet_uint16(port)};
    const bool resolved = enet_initialize() == 0 && enet_address_set_host(&address, hostName.c_str()) == 0;
    const std::unique_ptr<ENetHost, void (*)(ENetHost*)> host(enet_host_create(nullptr, 1, 1, 0, 0), enet_host_destroy);
    ENetPeer* server = resolved && host ? enet_host_connect(host.get(), &address, 1, 0) : nullptr;
    if (!server) {
        arrive(StatusCode::ExceptionOnConnect);
        return;
    }
    host->maximumPacketSize = wire::kLargestPacket;
    enet_peer_timeout(server, 0, kConnectTimeoutMs, kConnectTimeoutMs);

    for (bool last = false; !last;) {
        pollfd sources[]{{host->socket, POLLIN}, {wakeUp_, POLLIN}};
        poll(sources, std::size(sources), kWaitMs);
        // Resets the eventfd's counter; left above zero, it would make every later poll return at
        // once.
        eventfd_t ignored;
        eventfd_read(wakeUp_, &ignored);
        last = stop.stop_requested();
        if (const auto ending = exchange(*host, *server, timeoutMs)) {
            arrive(established_ ? *ending : StatusCode::ExceptionOnConnect);
            break;
        }
    }
    enet_peer_disconnect_now(server, wire::kGoodbye);
}

std::optional<StatusCode> RoomConnection::exchange(ENetHost& host, ENetPeer& server, std::uint32_t timeoutMs) {
    if (established_) {
        const auto now = std::chrono::steady_clock::now();
        // A ping that waits for its answer is resent ever more rarely, and the line's death is noticed only at a
        // resend: fresh pings keep that within a second of the time-out.
        if (now - lastPinged_ >= std::chrono::seconds(1)) {
            lastPinged_ = now;
            enet_peer_ping(&server);
        }
        // lastSent_ starts at the clock's epoch, so the first span is usually long, and the cap
        // keeps it to one burst.
        const std::chrono::duration<double> since = now - std::exchange(lastSent_, now);
        allowance_ = std::min(allowance_ + since.count() * kRequestsPerSecond, kLargestBurst);
        const std::lock_guard lock(mutex_);
        // Only whole requests leave and the fraction is kept: with an allowance of 2.7 and five
        // queued, two go and 0.7 stays.
        const auto paced = std::min(outgoing_.size(), std::size_t(std::max(allowance_, 0.0)));
        for (std::size_t i = 0; i < paced; ++i) {
            const std::string& bytes = outgoing_[i];
            ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
            // ENet owns the packet only once it has accepted it.
            if (enet_peer_send(&server, 0, packet) != 0) enet_packet_destroy(packet);
        }
        outgoing_.erase(outgoing_.begin(), outgoing_.begin() + std::ptrdiff_t(paced));
        allowance_ -= double(paced);
    }

    ENetEvent event;
    int got;
    // A time-out of 0 never waits. This call also puts the packets queued above on the wire.
    while ((got = enet_host_service(&host, &event, 0)) > 0) {
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) return statusFor(event.data);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            established_ = true;
            enet_peer_timeout(&server, 0, timeoutMs, timeoutMs);
            arrive(StatusCode::Connect);
            // Requests may have queued up before the connection stood; the next turn sends them
            // without waiting out the poll.
            wake();
            continue;
        }
        // With the other two event types handled, this is a received packet, which must be decoded
        // before it is destroyed.
        auto packet = wire::decodePacket({reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
        enet_packet_destroy(event.packet);
        if (!packet || !arrive(std::move(*packet))) return StatusCode::ExceptionOnReceive;
    }
    return got < 0 ? std::optional(StatusCode::Exception) : std::nullopt;
}

} // namespace ib
