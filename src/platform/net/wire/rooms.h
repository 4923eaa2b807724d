// The room protocol: reliable, ordered packets over UDP, at the same port number as the server's HTTP.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ib::wire {

using Value = std::variant<bool, int, std::string>;
using Table = std::map<std::string, Value, std::less<>>;

/// A value that is absent, or of another type, reads as false, 0 or empty.
template <class T>
T valueOf(const Table& table, std::string_view key) {
    const auto found = table.find(key);
    const T* value = found == table.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

/// What each request carries, and what its answer does. Requests without an answer are ignored outside a room.
enum class Operation : std::uint8_t {
    /// text: user id; [0]: token, nick, appVersion, region.
    Authenticate = 230,
    /// text: name; number: most players; [0]: the keys that the lobby lists. Answered like JoinRoom.
    CreateRoom = 227,
    /// text: name. Answer: text: name; [0]: actor, master, open, visible; [1]: the room's properties; then two tables
    /// a player: actor, userId, nick; and its properties.
    JoinRoom = 226,
    /// number: most players, or 0 for any; [0]: the listed properties expected. A match is answered as JoinRoom.
    JoinRandomRoom = 225,
    /// [0]: user ids as keys. Answer: [0]: for those online, their room's name; [1]: for those in a room, whether it
    /// takes another player now; [2]: for those in a room, the value of the first property that it lists for the lobby.
    FindFriends = 222,
    LeaveRoom = 254,
    /// [0]: values; [1], when given: the values that must stand for the write to count.
    SetRoomProperties = 252,
    /// [0]: values.
    SetPlayerProperties = 251,
    /// [0]: open, visible, or both.
    SetRoomFlags = 250,
    /// number: the event's code, below kFirstServiceEvent; [0]: content.
    RaiseEvent = 253,
    /// Answered at once, and so after all that was sent before.
    Ping = 1,
};

enum ReturnCode {
    kOk = 0,
    kNotAllowedNow = -3,
    kInvalidRequest = -2,
    kAlreadyInRoom = 32746,
    kPluginError = 32752,
    kAuthenticationFailed = 32755,
    kNoSuchRoom = 32758,
    kNoRandomMatch = 32760,
    kRoomClosed = 32764,
    kRoomFull = 32765,
    kRoomNameTaken = 32766,
};

/// The events that the service itself raises. Their number is the actor concerned.
enum ServiceEvent {
    kFirstServiceEvent = 200,
    kErrorInfo = 251,
    /// [0]: the room's changed properties; [1]: the actor's; [2]: the room's flags.
    kPropertiesChanged = 253,
    /// [0]: master.
    kPlayerLeft = 254,
    /// [0]: actor, userId, nick.
    kPlayerJoined = 255,
};

/// The reason that a disconnect carries.
enum Farewell : std::uint32_t { kTimedOut = 0, kGoodbye, kBrokeTheRules };

inline constexpr std::size_t kLargestPacket = 16 << 10;
inline constexpr std::size_t kLongestText = 255;
inline constexpr std::size_t kMostEntries = 255;
inline constexpr std::uint32_t kSilenceTimeoutMs = 20'000;
/// The service drops a client that sends faster than this, beyond a burst. A fight sends some ten requests a second;
/// a stalled line may deliver several seconds of them at once.
inline constexpr double kRequestsPerSecond = 100;
inline constexpr double kLargestBurst = 400;

struct Packet {
    enum class Kind : std::uint8_t { Request, Answer, Event };

    Kind kind = Kind::Request;
    std::uint8_t code = 0; ///< An Operation, or an event's code.
    int number = 0;        ///< In an answer, the ReturnCode.
    std::string text;
    std::vector<Table> tables;

    /// Empty when there is none.
    const Table& table(std::size_t index) const;
    bool operator==(const Packet&) const = default;
};

/// Texts and tables are cut to the limits above.
std::string encode(const Packet& packet);
/// None for bytes that are not exactly one packet.
std::optional<Packet> decodePacket(std::string_view bytes);

} // namespace ib::wire
