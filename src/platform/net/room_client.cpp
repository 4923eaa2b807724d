#include "platform/net/room_client.h"

#include <utility>

namespace ib {

using namespace wire;

namespace {

Table keysOnly(const std::vector<std::string>& keys) {
    Table table;
    for (const std::string& key : keys) table[key] = true;
    return table;
}

void overwrite(Table& table, const Table& changes) {
    for (const auto& [key, value] : changes) table[key] = value;
}

void addPlayer(Room& room, const Table& identity, const Table& properties) {
    room.players.try_emplace(valueOf<int>(identity, "actor"), valueOf<std::string>(identity, "userId"),
                             valueOf<std::string>(identity, "nick"), properties);
}

void takeFlags(Room& room, const Table& flags) {
    room.open = valueOf<bool>(flags, "open");
    room.visible = valueOf<bool>(flags, "visible");
}

} // namespace

void RoomClient::connect(const std::string& host, int port, const Credentials& credentials) {
    disconnect();
    address_ = host + ":" + std::to_string(port);
    nickName_ = credentials.nickName;
    connection_ = std::make_unique<RoomConnection>(host, port, disconnectTimeoutMs);
    state_ = State::Connecting;
    request(Operation::Authenticate,
            {{{"token", credentials.token},
              {"nick", credentials.nickName},
              {"appVersion", credentials.appVersion},
              {"region", credentials.region}}},
            credentials.userId);
}

void RoomClient::disconnect() {
    connection_.reset();
    arrivals_.clear();
    pingsUnanswered_ = 0;
    state_ = State::Disconnected;
    room_.reset();
    friendsAskedFor_.reset();
}

bool RoomClient::request(Operation operation, std::vector<Table> tables, std::string text, int number) {
    connection_->send({Packet::Kind::Request, std::uint8_t(operation), number, std::move(text), std::move(tables)});
    return true;
}

bool RoomClient::requestRoom(Operation operation, Table table, std::string name, int number) {
    if (state_ != State::ConnectedToMaster) return false;
    state_ = State::Joining;
    return request(operation, {std::move(table)}, std::move(name), number);
}

bool RoomClient::createRoom(const std::string& name, int mostPlayers, const std::vector<std::string>& listed) {
    return requestRoom(Operation::CreateRoom, keysOnly(listed), name, mostPlayers);
}

bool RoomClient::joinRoom(const std::string& name) {
    return requestRoom(Operation::JoinRoom, {}, name, 0);
}

bool RoomClient::joinRandomRoom(Table expected, int mostPlayers) {
    return requestRoom(Operation::JoinRandomRoom, std::move(expected), {}, mostPlayers);
}

bool RoomClient::leaveRoom() {
    if (state_ != State::Joined && state_ != State::Joining) return false;
    state_ = State::Leaving;
    room_.reset();
    return request(Operation::LeaveRoom, {});
}

bool RoomClient::setRoomProperties(Table values, Table expected) {
    if (!room_) return false;
    if (expected.empty()) overwrite(room_->properties, values);
    return request(Operation::SetRoomProperties, {std::move(values), std::move(expected)});
}

bool RoomClient::setPlayerProperties(Table values) {
    if (!room_) return false;
    overwrite(room_->players[room_->localActor].properties, values);
    return request(Operation::SetPlayerProperties, {std::move(values)});
}

bool RoomClient::setRoomFlags(bool open, bool visible) {
    if (!room_) return false;
    const Table flags{{"open", open}, {"visible", visible}};
    takeFlags(*room_, flags);
    return request(Operation::SetRoomFlags, {flags});
}

bool RoomClient::raiseEvent(int code, Table content) {
    return room_ && request(Operation::RaiseEvent, {std::move(content)}, {}, code);
}

bool RoomClient::findFriends(std::vector<std::string> userIds) {
    if (!isConnectedAndReady() || friendsAskedFor_) return false;
    friendsAskedFor_ = std::move(userIds);
    return request(Operation::FindFriends, {keysOnly(*friendsAskedFor_)});
}

// Held in a member, so that a handler which disconnects also drops what was still to come.
void RoomClient::collectArrivals() {
    for (auto& arrival : connection_->takeArrivals()) {
        const auto* packet = std::get_if<Packet>(&arrival);
        if (packet && packet->kind == Packet::Kind::Answer && Operation(packet->code) == Operation::Ping) {
            --pingsUnanswered_;
        } else {
            arrivals_.push_back(std::move(arrival));
        }
    }
}

bool RoomClient::settle(std::chrono::milliseconds patience) {
    if (!connection_) return true;
    const auto hasEnded = [this] {
        const auto* status = arrivals_.empty() ? nullptr : std::get_if<StatusCode>(&arrivals_.back());
        return status && *status != StatusCode::Connect;
    };
    const auto deadline = std::chrono::steady_clock::now() + patience;
    ++pingsUnanswered_;
    request(Operation::Ping, {});
    for (; pingsUnanswered_ > 0 && !hasEnded(); collectArrivals()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void RoomClient::pump() {
    if (!connection_) return;
    collectArrivals();
    while (!arrivals_.empty()) {
        const RoomConnection::Arrival arrival = std::move(arrivals_.front());
        arrivals_.pop_front();
        if (const auto* packet = std::get_if<Packet>(&arrival)) {
            packet->kind == Packet::Kind::Event ? takeEvent(*packet) : takeAnswer(*packet);
        } else {
            takeStatus(std::get<StatusCode>(arrival));
        }
    }
}

void RoomClient::takeStatus(StatusCode status) {
    if (status != StatusCode::Connect) disconnect();
    OnStatusChanged(status);
}

void RoomClient::takeAnswer(const Packet& answer) {
    const auto operation = Operation(answer.code);
    const bool succeeded = answer.number == kOk;
    switch (operation) {
    case Operation::Authenticate:
        if (succeeded) state_ = State::ConnectedToMaster;
        break;
    case Operation::LeaveRoom: state_ = State::ConnectedToMaster; return OnOperationResponse({Operation::Authenticate});
    case Operation::FindFriends:
        if (succeeded && friendsAskedFor_) {
            friendList.clear();
            for (const std::string& id : *friendsAskedFor_) {
                FriendInfo& entry = friendList.emplace_back(id, answer.table(0).contains(id),
                                                            valueOf<std::string>(answer.table(0), id));
                entry.CanJoinRoom = valueOf<bool>(answer.table(1), id);
                if (const auto listed = answer.table(2).find(id); listed != answer.table(2).end()) {
                    entry.RoomListed = listed->second;
                }
            }
        }
        friendsAskedFor_.reset();
        break;
    default:
        // The answer to a join that has been called off is of no interest.
        if (state_ != State::Joining) return;
        state_ = succeeded ? State::Joined : State::ConnectedToMaster;
        if (succeeded) enterRoom(answer);
    }
    OnOperationResponse({operation, answer.number, succeeded ? "" : answer.text});
}

void RoomClient::enterRoom(const Packet& answer) {
    const Table& details = answer.table(0);
    room_ = Room{.name = answer.text,
                 .properties = answer.table(1),
                 .localActor = valueOf<int>(details, "actor"),
                 .masterActor = valueOf<int>(details, "master")};
    takeFlags(*room_, details);
    for (std::size_t i = 2; i < answer.tables.size(); i += 2) addPlayer(*room_, answer.table(i), answer.table(i + 1));
}

void RoomClient::takeEvent(const Packet& event) {
    if (!room_) return;
    switch (event.code) {
    case kPlayerJoined: addPlayer(*room_, event.table(0), {}); break;
    case kPlayerLeft:
        room_->players.erase(event.number);
        room_->masterActor = valueOf<int>(event.table(0), "master");
        break;
    case kPropertiesChanged:
        overwrite(room_->properties, event.table(0));
        if (room_->players.contains(event.number)) overwrite(room_->players[event.number].properties, event.table(1));
        takeFlags(*room_, event.table(2));
        break;
    default: return OnEvent({event.code, event.number, event.table(0)});
    }
    OnEvent({event.code, event.number});
}

} // namespace ib
