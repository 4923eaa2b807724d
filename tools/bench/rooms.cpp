// One room server under the load of 1,000 fights. The server is a process of its own, so that its memory can be read.
#include "bench/bench.h"
#include "platform/storage/files.h"
#include "server/rooms/room_server.h"

#include <enet/enet.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace ib::tools {
namespace {

using namespace wire;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kSeats = 2000;
// At one event in 100 ms, a seat is busy for ten seconds. Together the 2,000 seats send 20,000
// events a second, 200,000 in the run.
constexpr int kEventsPerSeat = 100;
constexpr int kEvents = kSeats * kEventsPerSeat;
constexpr auto kEventInterval = 100ms;

// A forked server that tells its port through a pipe. The constructor waits for that port, so the
// players can connect as soon as it returns.
struct ServerProcess {
    pid_t id = 0;
    int port = 0;

    ServerProcess() {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe");
        id = fork();
        if (id == 0) {
            // All seats come from this one machine, and all connect before the first takes its seat.
            const server::RoomServer rooms("127.0.0.1", 0, {.redeem = [](const auto&...) { return true; }},
                                           {.mostPerAddress = kSeats, .mostStrangers = kSeats});
            port = rooms.port();
            // The sleep keeps rooms alive in this scope while the load runs, and ends the child
            // after two minutes even if nobody stops it. _exit() then skips the exit handlers
            // copied from the parent.
            if (write(ready[1], &port, sizeof port) > 0) sleep(120);
            _exit(0);
        }
        // The parent must give up its own writing end: otherwise read() would wait forever on a
        // child that died before it wrote. With it closed, read() returns 0 and the port stays 0.
        close(ready[1]);
        if (read(ready[0], &port, sizeof port) <= 0) port = 0;
        close(ready[0]);
    }
    ~ServerProcess() {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }

    double peakMegabytes() const {
        // Works only while the child lives. VmHWM is the largest resident size so far, in kB; the
        // 6 skips the label, and stod() passes over the blanks and stops at the unit. 51200 kB
        // gives 50.
        const std::string status = readFile(fmt::format("/proc/{}/status", id)).value();
        return std::stod(status.substr(status.find("VmHWM:") + 6)) / 1024;
    }
};

/// Every seat of every room, on one socket. Even seats create a room and odd ones join it.
class Players {
public:
    std::vector<double> relayMilliseconds;
    int outOfOrder = 0;

    explicit Players(int port) {
        // Asks for 4 MiB, since the traffic to 2,000 seats arrives at this one socket and a burst
        // could overflow a small buffer.
        enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
        const ENetAddress address{ENET_HOST_TO_NET_32(INADDR_LOOPBACK), enet_uint16(port)};
        // One seat at a time, each waiting up to two seconds for its place. ENet gives a new
        // connection the first free peer, so seat and peer index agree, and an even seat has made
        // its room before the odd one asks to join.
        for (int seat = 0; seat < kSeats; ++seat) {
            enet_host_connect(host_.get(), &address, 1, 0);
            for (const auto limit = Clock::now() + 2s; seated_ <= seat && Clock::now() < limit;) serve(1);
            if (seated_ <= seat) throw std::runtime_error("a player got no seat");
        }
    }

    void fight() {
        const Table record{{"action1", std::string("-1")},
                           {"action2", std::string("3")},
                           {"action3", std::string("-1")},
                           {"action4", std::string("-1")},
                           {"action5", std::string("-1")},
                           {"action6", std::string("-1")},
                           {"fromAction", std::string("sendmasterpositionsWIthHit")}};
        const auto start = Clock::now();
        for (int sent = 0; sent < kEvents; serve(1)) {
            // The number of events that should have gone out by now: after 50 ms, 50 * 2000 / 100
            // = 1000. A late round thus sends what it missed, and the load keeps its rate.
            const auto due = (Clock::now() - start) * kSeats / kEventInterval;
            for (; sent < std::min<long>(due, kEvents); ++sent) {
                Table content = record;
                // n counts the rounds of one seat: event 4001 is sent by seat 1 with n = 2. The
                // time travels with the event and returns to this same process, so no clocks need
                // matching.
                content.insert({{"n", sent / kSeats}, {"at", microseconds()}});
                send(sent % kSeats, Operation::RaiseEvent, {}, 117, content);
            }
        }
        // Leaves two seconds for events still on their way; those that come later count as lost.
        for (const auto limit = Clock::now() + 2s; Clock::now() < limit;) serve(1);
    }

private:
    // An int holds about 35 minutes of microseconds.
    int microseconds() const { return int((Clock::now() - epoch_) / 1us); }

    void send(int seat, Operation operation, std::string text, int number, Table table) {
        const std::string bytes =
            encode({Packet::Kind::Request, std::uint8_t(operation), number, std::move(text), {table}});
        enet_peer_send(&host_->peers[seat], 0,
                       enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    void serve(int waitMs) {
        ENetEvent event;
        // Waits for the first event only, then empties ENet's queue without waiting, so a burst is
        // handled in one call.
        for (int got = enet_host_service(host_.get(), &event, waitMs); got > 0;
             got = enet_host_check_events(host_.get(), &event)) {
            const auto seat = int(event.peer - host_->peers);
            const std::string id = std::to_string(seat);
            if (event.type == ENET_EVENT_TYPE_CONNECT) send(seat, Operation::Authenticate, id, 0, {{"token", id}});
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            // The packet is decoded and used before it is destroyed below, as its bytes belong to
            // ENet's packet until then.
            take(seat, decodePacket({reinterpret_cast<char*>(event.packet->data), event.packet->dataLength}).value());
            enet_packet_destroy(event.packet);
        }
    }

    void take(int seat, const Packet& packet) {
        if (packet.kind == Packet::Kind::Event) {
            if (packet.code >= kFirstServiceEvent) return;
            // Sent and received are read from one clock, so the difference is the whole way from
            // seat to seat through the server, including time spent waiting in this loop.
            relayMilliseconds.push_back((microseconds() - valueOf<int>(packet.table(0), "at")) / 1000.0);
            // The count moves on by one whatever arrives. After a gap it stays behind: 0, 2, 3 is
            // compared with 0, 1, 2 and gives two out of order.
            outOfOrder += valueOf<int>(packet.table(0), "n") != heard_[seat]++;
        } else if (Operation(packet.code) == Operation::Authenticate) {
            // Halving the seat number names the room: seat 6 creates "3" and seat 7 joins it.
            send(seat, seat % 2 ? Operation::JoinRoom : Operation::CreateRoom, std::to_string(seat / 2), 2, {});
        } else {
            // An accepted reply other than to the login counts as a seat taken. The constructor
            // alone reads this count, so replies during the fight don't matter.
            seated_ += packet.number == kOk;
        }
    }

    std::unique_ptr<ENetHost, void (*)(ENetHost*)> host_{enet_host_create(nullptr, kSeats, 1, 0, 0), enet_host_destroy};
    Clock::time_point epoch_ = Clock::now();
    std::vector<int> heard_ = std::vector<int>(kSeats);
    int seated_ = 0;
};

const Subject kRooms("rooms", [](Bench& bench) {
    // Started before the players, so the child has no copy of their memory or socket, and still
    // running when its peak memory is read at the end.
    const ServerProcess server;
    Players players(server.port);
    players.fight();
    bench.report("1,000 rooms: events lost", kEvents - double(players.relayMilliseconds.size()), 0, "");
    bench.report("1,000 rooms: events out of order", players.outOfOrder, 0, "");
    bench.report("1,000 rooms: seat to seat, 99th percentile", percentile(players.relayMilliseconds, 0.99), 5, "ms");
    bench.report("1,000 rooms: the server's peak memory", server.peakMegabytes(), 100, "MB");
});

} // namespace
} // namespace ib::tools
