// RoomHub: the rules of the room service, without a network: who is connected, who sits where, and who hears what.
#pragma once

#include "platform/net/wire/rooms.h"

#include <chrono>
#include <functional>
#include <optional>
#include <unordered_map>

namespace ib::server {

class RoomHub {
public:
    using Connection = int;
    using Clock = std::chrono::steady_clock;
    /// Whether that room token is that player's. It works once.
    using RedeemToken = std::function<bool(const std::string& playerId, const std::string& token)>;

    struct Transport {
        std::function<void(Connection, const wire::Packet&)> send;
        /// The hub has already forgotten the connection.
        std::function<void(Connection)> drop;
    };

    RoomHub(RedeemToken redeem, Transport transport) : redeem_(std::move(redeem)), transport_(std::move(transport)) {}

    void connected(Connection connection, Clock::time_point now);
    void received(Connection connection, std::string_view bytes, Clock::time_point now);
    void disconnected(Connection connection);
    /// Drops those who connected and never said who they are.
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

    RedeemToken redeem_;
    Transport transport_;
    std::unordered_map<Connection, Client> clients_;
    std::unordered_multimap<std::string, const Client*> online_;
    std::map<std::pair<std::string, std::string>, Room> rooms_; ///< By realm and name.
    Clock::time_point now_;                                     ///< Of the request being served.
};

} // namespace ib::server
