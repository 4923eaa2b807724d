// RoomConnection: one UDP connection to the room service, kept up by a thread of its own.
#pragma once

#include "platform/net/wire/rooms.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

struct _ENetHost;
struct _ENetPeer;

namespace ib {

enum class StatusCode {
    ExceptionOnConnect = 1023,
    Connect = 1024,
    Exception = 1026,
    ExceptionOnReceive = 1039,
    TimeoutDisconnect = 1040,
    DisconnectByServer = 1041,
    DisconnectByServerLogic = 1043,
};

class RoomConnection {
public:
    /// Every status but Connect is the last thing that arrives.
    using Arrival = std::variant<wire::Packet, StatusCode>;

    RoomConnection(std::string host, int port, std::uint32_t timeoutMs);
    /// Says goodbye after what is still queued, and stops the thread.
    ~RoomConnection();

    /// Leaves at once, or as soon as the connection stands and the service's rate allows.
    void send(const wire::Packet& packet);
    std::deque<Arrival> takeArrivals();

private:
    void run(const std::stop_token& stop, const std::string& host, int port, std::uint32_t timeoutMs);
    /// The status that ends the connection, if any.
    std::optional<StatusCode> exchange(_ENetHost& host, _ENetPeer& server, std::uint32_t timeoutMs);
    bool arrive(Arrival arrival);
    void wake() const;

    int wakeUp_;
    bool established_ = false; ///< The thread's own.
    /// How many requests may leave now; the thread's own. Requests beyond it wait their turn.
    double allowance_ = 0;
    std::chrono::steady_clock::time_point lastSent_, lastPinged_;
    std::mutex mutex_;
    std::vector<std::string> outgoing_;
    std::deque<Arrival> arrivals_;
    std::jthread thread_;
};

} // namespace ib
