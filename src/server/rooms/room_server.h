// RoomServer: serves the room hub over UDP, on a thread of its own.
#pragma once

#include "server/rooms/room_hub.h"

#include <memory>
#include <thread>

struct _ENetHost;
struct _ENetEvent;

namespace ib::server {

class RoomServer {
public:
    /// Port 0 picks one. The directory is asked on the server's thread. Throws when the address cannot be had.
    RoomServer(const std::string& address, int port, RoomHub::Directory directory, RoomHub::Limits limits = {});

    int port() const { return port_; }

private:
    void run(const std::stop_token& stop);
    void handle(const _ENetEvent& event);
    void send(RoomHub::Connection connection, const wire::Packet& packet);
    void drop(RoomHub::Connection connection);
    void cut(RoomHub::Connection connection);

    /// What each connection has been sent and has not acknowledged. It outlives the host's packets.
    std::vector<std::size_t> unacknowledgedBytes_;
    std::vector<RoomHub::Connection> overflowing_;
    std::unique_ptr<_ENetHost, void (*)(_ENetHost*)> host_;
    int port_ = 0;
    RoomHub hub_;
    std::jthread thread_;
};

} // namespace ib::server
