// The room service: any packets from a few connections are served or dropped, and what decodes encodes back the same.
#include "server/rooms/room_hub.h"

#include <cstdint>
#include <string_view>

namespace {

using ib::server::RoomHub;

/// The input is a series of steps: a byte of what happens and to which of four connections, the time that passes, two
/// bytes of length and then the packet.
struct Steps {
    std::string_view rest;

    bool next(std::uint8_t& byte) {
        if (rest.empty()) return false;
        byte = std::uint8_t(rest.front());
        rest.remove_prefix(1);
        return true;
    }
    std::string_view take(std::size_t length) {
        const std::string_view part = rest.substr(0, length);
        rest.remove_prefix(part.size());
        return part;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ib;
    Steps steps{{reinterpret_cast<const char*>(data), size}};
    if (const auto packet = wire::decodePacket(steps.rest)) {
        if (wire::decodePacket(wire::encode(*packet)) != packet) __builtin_trap();
    }

    const auto redeem = [](const std::string& player, const std::string& token) { return token == "t-" + player; };
    RoomHub hub({.redeem = redeem,
                 .nameOf = [](const std::string& player) { return "name of " + player; },
                 .hasFriend = [](const std::string& player, const std::string& other) { return player < other; }},
                {.send =
                     [](RoomHub::Connection, const wire::Packet& packet) {
                         if (wire::encode(packet).size() > wire::kLargestPacket) __builtin_trap();
                     },
                 .drop = [](RoomHub::Connection) {}},
                {.mostPerAddress = 3, .mostStrangers = 3});
    RoomHub::Clock::time_point now{};
    for (std::uint8_t what, wait, high, low; steps.next(what) && steps.next(wait);) {
        const RoomHub::Connection connection = what % 4;
        now += std::chrono::milliseconds(wait * 8);
        switch (what / 4 % 4) {
        case 0: static_cast<void>(hub.connected(connection, connection % 2 ? "a" : "b", now)); break;
        case 1: hub.disconnected(connection); break;
        case 2: hub.dropStrangers(now); break;
        default:
            if (!steps.next(high) || !steps.next(low)) return 0;
            hub.received(connection, steps.take(high << 8 | low), now);
        }
    }
    return 0;
}
