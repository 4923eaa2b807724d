#include "server/rooms/room_server.h"

#include <enet/enet.h>
#include <spdlog/spdlog.h>

#include <stdexcept>
#include <utility>

namespace ib::server {

using namespace std::chrono_literals;

namespace {

constexpr std::size_t kMostConnections = ENET_PROTOCOL_MAXIMUM_PEER_ID;
/// A client that lets this much pile up is not reading.
constexpr std::size_t kMostUnacknowledgedBytes = 128 << 10;
constexpr int kSocketBufferBytes = 4 << 20;
/// Also how soon a lost packet is noticed on a quiet server, and a stop.
constexpr enet_uint32 kWaitMs = 10;
/// How often those who have not said who they are are looked for.
constexpr auto kSweepInterval = 250ms;

} // namespace

RoomServer::RoomServer(const std::string& address, int port, RoomHub::Directory directory, RoomHub::Limits limits)
    : unacknowledgedBytes_(kMostConnections), host_(nullptr, enet_host_destroy),
      hub_(std::move(directory),
           {std::bind_front(&RoomServer::send, this), std::bind_front(&RoomServer::drop, this),
            std::bind_front(&RoomServer::cut, this)},
           limits) {
    ENetAddress local{.port = enet_uint16(port)};
    if (enet_initialize() == 0 && enet_address_set_host(&local, address.c_str()) == 0) {
        host_.reset(enet_host_create(&local, kMostConnections, 1, 0, 0));
    }
    if (!host_) throw std::runtime_error("Cannot listen for rooms on UDP " + address + ":" + std::to_string(port));
    host_->maximumPacketSize = wire::kLargestPacket;
    host_->maximumWaitingData = kMostUnacknowledgedBytes;
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
    port_ = host_->address.port;
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

void RoomServer::run(const std::stop_token& stop) {
    auto nextSweep = RoomHub::Clock::now();
    while (!stop.stop_requested()) {
        // A service call visits every peer, so all that it has read is handled before the next.
        ENetEvent event;
        for (int got = enet_host_service(host_.get(), &event, kWaitMs); got > 0;
             got = enet_host_check_events(host_.get(), &event)) {
            handle(event);
        }
        for (const RoomHub::Connection connection : std::exchange(overflowing_, {})) {
            hub_.disconnected(connection);
            enet_peer_disconnect_now(&host_->peers[connection], wire::kBrokeTheRules);
        }
        if (const auto now = RoomHub::Clock::now(); now >= nextSweep) {
            hub_.dropStrangers(now);
            nextSweep = now + kSweepInterval;
        }
    }
    for (std::size_t i = 0; i < host_->peerCount; ++i) enet_peer_disconnect_now(&host_->peers[i], wire::kGoodbye);
}

void RoomServer::handle(const ENetEvent& event) {
    const auto connection = RoomHub::Connection(event.peer - host_->peers);
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        // By host alone: one machine may open any number of ports.
        if (!hub_.connected(connection, std::to_string(event.peer->address.host), RoomHub::Clock::now())) {
            return cut(connection);
        }
        enet_peer_timeout(event.peer, 0, wire::kSilenceTimeoutMs, wire::kSilenceTimeoutMs);
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const std::string_view bytes(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
        try {
            hub_.received(connection, bytes, RoomHub::Clock::now());
        } catch (const std::exception& failure) {
            spdlog::error("A room request failed: {}", failure.what());
        }
        enet_packet_destroy(event.packet);
    } else {
        hub_.disconnected(connection);
    }
}

void RoomServer::send(RoomHub::Connection connection, const wire::Packet& packet) {
    std::size_t& pending = unacknowledgedBytes_[connection];
    if (pending > kMostUnacknowledgedBytes) return overflowing_.push_back(connection);

    const std::string bytes = wire::encode(packet);
    ENetPacket* outgoing = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    pending += bytes.size();
    outgoing->userData = &pending;
    outgoing->freeCallback = [](ENetPacket* done) { *static_cast<std::size_t*>(done->userData) -= done->dataLength; };
    if (enet_peer_send(&host_->peers[connection], 0, outgoing) != 0) enet_packet_destroy(outgoing);
}

// After what is still on its way, so that a refusal is heard.
void RoomServer::drop(RoomHub::Connection connection) {
    enet_peer_disconnect_later(&host_->peers[connection], wire::kBrokeTheRules);
}

// Frees the slot at once, without waiting for the other side to acknowledge.
void RoomServer::cut(RoomHub::Connection connection) {
    enet_peer_disconnect_now(&host_->peers[connection], wire::kBrokeTheRules);
}

} // namespace ib::server
