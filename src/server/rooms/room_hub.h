// RoomHub: the rules of the room service, without a network: who is connected, who sits where, and who hears what.
#pragma once

#include "platform/net/wire/rooms.h"

#include <chrono>
#include <functional>
#include <optional>
#include <unordered_map>

namespace ib::server {

/// So that a flood from one host, or from many that never say who they are, leaves room for real players.
struct RoomLimits {
    int mostPerAddress = 16;
    /// Connections that have not said who they are: the other slots are kept for players who have.
    int mostStrangers = 1024;
};

class RoomHub {
public:
    using Connection = int;
    using Clock = std::chrono::steady_clock;
    /// Whether that room token is that player's. It works once.
    using RedeemToken = std::function<bool(const std::string& playerId, const std::string& token)>;

    /// What the backend knows of players. Any may be left empty: then nobody has a name or a friend.
    struct Directory {
        RedeemToken redeem;
        /// A player's display name, which is their nick name in rooms: nobody can take another's.
        std::function<std::string(const std::string& playerId)> nameOf;
        /// Whether `player` has added `other` as a friend: only friends learn which room a player is in.
        std::function<bool(const std::string& player, const std::string& other)> hasFriend;
    };

    struct Transport {
        std::function<void(Connection, const wire::Packet&)> send;
        /// After what is on its way to it. The hub has already forgotten the connection.
        std::function<void(Connection)> drop;
        /// At once, for one that has been told nothing. Drops it when left empty.
        std::function<void(Connection)> cut;
    };

    using Limits = RoomLimits;

    RoomHub(Directory directory, Transport transport, Limits limits = {})
        : directory_(std::move(directory)), transport_(std::move(transport)), limits_(limits) {}

    /// False, and the connection is forgotten, when its address or the strangers have too many.
    [[nodiscard]] bool connected(Connection connection, const std::string& address, Clock::time_point now);
    void received(Connection connection, std::string_view bytes, Clock::time_point now);
    void disconnected(Connection connection);
    /// Cuts those who connected and have not said who they are within a second.
    void dropStrangers(Clock::time_point now);

private:
    struct Room;

    struct Seek {
        wire::Table expected;
        int mostPlayers = 0;
        Clock::time_point since;
    };

    struct Client {
        Connection connection = 0;
        std::string address;
        Clock::time_point connectedAt, lastHeard;
        /// How many more requests it may send at once; refills with time.
        double allowance = 0;
        std::string userId; ///< Empty until it is authenticated.
        std::string nick;
        std::string realm; ///< Players meet only those of their own version and region.
        Room* room = nullptr;
        int actor = 0;
        /// What its last random join looked for and did not find: the room it creates next is found by the same.
        std::optional<Seek> seeking;
        wire::Table properties;

        wire::Table identity() const { return {{"actor", actor}, {"userId", userId}, {"nick", nick}}; }
    };

    struct Room {
        std::string name, realm;
        int mostPlayers = 0;
        wire::Table listedKeys, properties;
        bool open = true, visible = true;
        int lastActor = 0;
        std::vector<Client*> players; ///< In the order they came; the first is the master client.
        /// The search that its creator made before it: until its own properties are written, it is found by that.
        std::optional<Seek> seekedBy;

        wire::ReturnCode admits(const Client& client) const;
        wire::Table flags() const { return {{"open", open}, {"visible", visible}}; }
    };

    /// False for a request that no game would send.
    bool serve(Client& client, const wire::Packet& request);
    void authenticate(Client& client, const wire::Packet& request);
    void createRoom(Client& client, const wire::Packet& request);
    void joinByName(Client& client, const wire::Packet& request);
    void joinRandom(Client& client, const wire::Packet& request);
    /// A room that a random join with these hopes may enter; null when none.
    Room* roomFor(const Client& client, const Seek& seek);
    void seat(Client& client, Room& room, wire::Operation answeredAs);
    void leave(Client& client);
    void findFriends(Client& client, const wire::Packet& request);
    bool serveInRoom(Client& client, const wire::Packet& request);
    bool setRoomProperties(Client& client, const wire::Packet& request);

    void answer(const Client& client, wire::Operation operation, wire::ReturnCode code, std::string text = {},
                std::vector<wire::Table> tables = {});
    void tellRoom(const Client& from, int event, std::vector<wire::Table> tables, bool senderToo = false);
    void drop(Connection connection);
    void forget(std::unordered_map<Connection, Client>::iterator client);

    Directory directory_;
    Transport transport_;
    Limits limits_;
    std::unordered_map<std::string, int> perAddress_;
    int strangers_ = 0;
    std::unordered_map<Connection, Client> clients_;
    std::unordered_multimap<std::string, const Client*> online_;
    std::map<std::pair<std::string, std::string>, Room> rooms_; ///< By realm and name.
    Clock::time_point now_;                                     ///< Of the request being served.
};

} // namespace ib::server
