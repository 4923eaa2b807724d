// RoomClient: the client of the room service. Requests leave at once; everything that comes back waits for `pump`,
// and only there do the client's state and its copy of the room change and its handlers run.
#pragma once

#include "platform/net/room_connection.h"

#include <chrono>
#include <memory>

namespace ib {

struct RoomPlayer {
    std::string userId;
    std::string nickName;
    wire::Table properties;
};

struct Room {
    std::string name;
    bool open = true;
    bool visible = true;
    wire::Table properties;
    std::map<int, RoomPlayer> players; ///< By actor number.
    int localActor = 0;
    int masterActor = 0;
};

struct FriendInfo {
    std::string Name; ///< The user id asked for.
    bool IsOnline = false;
    std::string Room; ///< Empty when in none.
    // For the game to fill.
    std::string nametoShow;
    std::string FBID;
    bool CanJoinRoom = false; ///< Their room takes another player now.
    /// The value of the first property that their room lists for the lobby, when it has one.
    std::optional<wire::Value> RoomListed;
};

struct OperationResponse {
    wire::Operation operation;
    int returnCode = wire::kOk;
    std::string message;
};

struct RoomEvent {
    int code = 0;
    int actor = 0;
    wire::Table content; ///< Of a player's event.
};

class RoomClient {
public:
    enum class State { Disconnected, Connecting, ConnectedToMaster, Joining, Joined, Leaving };

    struct Credentials {
        std::string userId;
        std::string token;
        std::string nickName;
        std::string appVersion;
        std::string region;
    };

    virtual ~RoomClient() = default;

    std::uint32_t disconnectTimeoutMs = wire::kSilenceTimeoutMs;

    /// Answered by a response to Authenticate, or by a status.
    void connect(const std::string& host, int port, const Credentials& credentials);
    /// Stops the network thread. No handler runs.
    void disconnect();
    void pump();
    /// Blocks until the service has dealt with every request so far, and what it has sent is here for the next pump.
    /// False when `patience` runs out first. For a game that runs faster than the clock, never for a played one.
    bool settle(std::chrono::milliseconds patience);

    State state() const { return state_; }
    bool isConnected() const { return state_ != State::Disconnected; }
    /// Authenticated, and not on the way into or out of a room.
    bool isConnectedAndReady() const { return state_ == State::ConnectedToMaster || state_ == State::Joined; }
    const std::string& serverAddress() const { return address_; }
    const std::string& nickName() const { return nickName_; }
    /// Null outside a room.
    const Room* currentRoom() const { return room_ ? &*room_ : nullptr; }
    bool isMasterClient() const { return room_ && room_->localActor == room_->masterActor; }

    // Each is false, and nothing is sent, in a state that does not allow it.

    bool createRoom(const std::string& name, int mostPlayers, const std::vector<std::string>& listedProperties);
    bool joinRoom(const std::string& name);
    /// A match is answered as JoinRoom. `mostPlayers` 0 is any.
    bool joinRandomRoom(wire::Table expected, int mostPlayers = 0);
    /// Also calls off a join under way. Back on the master server, the response to Authenticate comes again.
    bool leaveRoom();
    /// A plain write is in the local copy at once. One with `expected` values counts only if those still stand, and
    /// then comes back as the event kPropertiesChanged.
    bool setRoomProperties(wire::Table values, wire::Table expected = {});
    bool setPlayerProperties(wire::Table values);
    bool setRoomFlags(bool open, bool visible);
    /// To the other players, reliably and in order.
    bool raiseEvent(int code, wire::Table content);
    /// One request at a time.
    bool findFriends(std::vector<std::string> userIds);

    /// An entry for each id of the last answered request, in its order.
    std::vector<FriendInfo> friendList;

protected:
    // Each runs after the client's own handling.
    virtual void OnOperationResponse(const OperationResponse&) {}
    virtual void OnStatusChanged(StatusCode) {}
    virtual void OnEvent(const RoomEvent&) {}

private:
    bool request(wire::Operation operation, std::vector<wire::Table> tables, std::string text = {}, int number = 0);
    bool requestRoom(wire::Operation operation, wire::Table table, std::string name, int number);
    void collectArrivals();
    void takeStatus(StatusCode status);
    void takeAnswer(const wire::Packet& answer);
    void enterRoom(const wire::Packet& answer);
    void takeEvent(const wire::Packet& event);

    std::unique_ptr<RoomConnection> connection_;
    std::deque<RoomConnection::Arrival> arrivals_;
    State state_ = State::Disconnected;
    int pingsUnanswered_ = 0;
    std::string address_;
    std::string nickName_;
    std::optional<Room> room_;
    std::optional<std::vector<std::string>> friendsAskedFor_;
};

} // namespace ib
