/*
 * Seats authenticated players in small rooms and relays their events and property changes over a
 * transport. received charges each packet against the client's allowance, decodes it and hands it
 * to serve, which picks the operation; a false result on that path drops the connection. Clients
 * and rooms point at each other, and online_ points at clients, so a client must go through
 * forget, which undoes all of these links and the counts. Nothing here takes a lock, so calls into
 * the hub must not overlap.
 */
#include "server/rooms/room_hub.h"

#include <algorithm>
#include <utility>

namespace ib::server {

using namespace wire;
using namespace std::chrono_literals;

namespace {

/// A game says who it is in its first packet, so only a stranger takes longer than a round trip.
constexpr auto kTimeToAuthenticate = 1s;
/// How long a random join that found nothing stands for the room that its player creates next.
constexpr auto kSeekLasts = 5s;
constexpr int kMostPlayersInARoom = 4;
/// Keeps a room with all its players within one packet.
constexpr std::size_t kMostPropertyBytes = 2 << 10;

// Key and value must both match, and an empty expectation is met by any table. The search relies
// on both tables being sorted.
bool holds(const Table& properties, const Table& expected) {
    return std::ranges::includes(properties, expected);
}

/// False, and nothing changes, when the table would grow too large.
bool merge(Table& properties, Table changes) {
    // Merging adds just the keys that are absent, so the new values win: {a:1, b:2} changed by
    // {b:3} becomes {a:1, b:3}. It works on a copy, which leaves the original whole if the result
    // is refused.
    changes.merge(Table(properties));
    if (changes.size() > kMostEntries || encode({.tables = {changes}}).size() > kMostPropertyBytes) return false;
    properties = std::move(changes);
    return true;
}

} // namespace

// Visibility is not asked here, so a hidden room can still be joined by name. One user may have
// several connections, but just one seat in a room.
ReturnCode RoomHub::Room::admits(const Client& client) const {
    if (std::ssize(players) >= mostPlayers) return kRoomFull;
    if (!open) return kRoomClosed;
    const bool twice =
        std::ranges::any_of(players, [&](const Client* seated) { return seated->userId == client.userId; });
    return twice ? kAlreadyInRoom : kOk;
}

bool RoomHub::connected(Connection connection, const std::string& address, Clock::time_point now) {
    // If the transport uses a connection value again, the old client must go first, or its counts
    // and pointers would stay behind.
    disconnected(connection);
    int& fromAddress = perAddress_[address];
    if (fromAddress >= limits_.mostPerAddress || strangers_ >= limits_.mostStrangers) {
        // The lookup above made an entry of 0 for a new address; it is removed so that refused
        // addresses do not pile up.
        if (fromAddress == 0) perAddress_.erase(address);
        return false;
    }
    ++fromAddress;
    ++strangers_;
    clients_[connection] = {
        .connection = connection, .address = address, .connectedAt = now, .lastHeard = now, .allowance = kLargestBurst};
    return true;
}

// An unknown connection is ignored, so a second report of the same end does no harm.
void RoomHub::disconnected(Connection connection) {
    if (const auto found = clients_.find(connection); found != clients_.end()) forget(found);
}

void RoomHub::forget(std::unordered_map<Connection, Client>::iterator found) {
    Client& client = found->second;
    // Comes first, while the client still has its room and actor number for the event to the
    // others.
    leave(client);
    if (client.userId.empty()) --strangers_;
    const auto [first, last] = online_.equal_range(client.userId);
    // The same user may be online more than once, so the entry is found by the client's address in
    // memory. A stranger has none.
    const auto entry = std::find_if(first, last, [&](const auto& online) { return online.second == &client; });
    if (entry != last) online_.erase(entry);
    if (const auto counted = perAddress_.find(client.address); counted != perAddress_.end() && --counted->second <= 0)
        perAddress_.erase(counted);
    // Must stay last: it destroys the client that the reference names.
    clients_.erase(found);
}

void RoomHub::drop(Connection connection) {
    disconnected(connection);
    transport_.drop(connection);
}

void RoomHub::dropStrangers(Clock::time_point now) {
    std::vector<Connection> strangers;
    // The connections are gathered first because disconnected erases from clients_, which would
    // break this loop.
    for (const auto& [connection, client] : clients_) {
        if (client.userId.empty() && now - client.connectedAt > kTimeToAuthenticate) strangers.push_back(connection);
    }
    for (const Connection connection : strangers) {
        disconnected(connection);
        (transport_.cut ? transport_.cut : transport_.drop)(connection);
    }
}

void RoomHub::received(Connection connection, std::string_view bytes, Clock::time_point now) {
    const auto found = clients_.find(connection);
    if (found == clients_.end()) return;
    Client& client = found->second;
    // Seeks are stamped and aged by this time, so it must be set before serve.
    now_ = now;
    const std::chrono::duration<double> silence = now - std::exchange(client.lastHeard, now);
    // The allowance grows with the silence up to the burst, then pays 1 for this packet. With 1
    // left the packet is served and leaves 0; with 0.4 it falls to -0.6 and the connection is
    // dropped.
    client.allowance = std::min(client.allowance + silence.count() * kRequestsPerSecond, kLargestBurst) - 1;

    const auto request = decodePacket(bytes);
    // The handlers return false and do not drop the client themselves, since its reference would
    // be dead while they still use it.
    if (client.allowance < 0 || !request || request->kind != Packet::Kind::Request || !serve(client, *request)) {
        drop(connection);
    }
}

bool RoomHub::serve(Client& client, const Packet& request) {
    using enum Operation;
    const auto operation = Operation(request.code);
    if (client.userId.empty()) {
        if (operation == Authenticate) authenticate(client, request);
        // A stranger has one try: a refused token or any other operation ends the connection.
        return !client.userId.empty();
    }
    if (client.room && (operation == CreateRoom || operation == JoinRoom || operation == JoinRandomRoom)) {
        answer(client, operation, kNotAllowedNow, "Already in a room");
        return true;
    }
    switch (operation) {
    case CreateRoom: createRoom(client, request); return true;
    case JoinRoom: joinByName(client, request); return true;
    case JoinRandomRoom: joinRandom(client, request); return true;
    case FindFriends: findFriends(client, request); return true;
    case Ping: answer(client, Ping, kOk); return true;
    case LeaveRoom:
        leave(client);
        answer(client, LeaveRoom, kOk);
        return true;
    // Outside a room, any other operation is ignored and the connection kept, so a room request
    // that arrives after the room was left does no harm.
    default: return !client.room || serveInRoom(client, request);
    }
}

void RoomHub::authenticate(Client& client, const Packet& request) {
    const Table& details = request.table(0);
    // Without a redeem function nobody is let in.
    if (request.text.empty() || !directory_.redeem ||
        !directory_.redeem(request.text, valueOf<std::string>(details, "token"))) {
        return answer(client, Operation::Authenticate, kAuthenticationFailed, "The token is not valid");
    }
    client.userId = request.text;
    // strangers_ counts the clients without a user id, and forget relies on that, so both must
    // change together.
    --strangers_;
    // Whatever nick the game sends, others see the name that the backend gave this player.
    client.nick = directory_.nameOf ? directory_.nameOf(client.userId) : std::string();
    // Rooms and friends are found only within the same realm, that is, the same version and
    // region.
    client.realm = valueOf<std::string>(details, "appVersion") + '\n' + valueOf<std::string>(details, "region");
    online_.emplace(client.userId, &client);
    answer(client, Operation::Authenticate, kOk);
}

void RoomHub::createRoom(Client& client, const Packet& request) {
    if (request.text.empty() || request.number < 1 || request.number > kMostPlayersInARoom) {
        return answer(client, Operation::CreateRoom, kInvalidRequest, "A room needs a name and a few seats");
    }
    // Two players who looked for the same at the same moment both found nothing: the second to create joins the first.
    auto seek = std::exchange(client.seeking, {});
    // The seek was taken out of the client above, so it serves one creation at most.
    if (seek && now_ - seek->since > kSeekLasts) seek.reset();
    // The answer is still that of a creation, but it carries the other room's name and this
    // player's actor number there.
    if (Room* other = seek ? roomFor(client, *seek) : nullptr) return seat(client, *other, Operation::CreateRoom);

    // An existing room is left untouched. The realm is part of the key, so the same name may be
    // used once in each.
    const auto [entry, isNew] = rooms_.try_emplace({client.realm, request.text});
    if (!isNew) return answer(client, Operation::CreateRoom, kRoomNameTaken, "A room of that name exists");
    entry->second = {request.text, client.realm, request.number, request.table(0)};
    // The room may not have its properties yet; until the seek expires, roomFor matches others
    // against it instead.
    entry->second.seekedBy = std::move(seek);
    seat(client, entry->second, Operation::CreateRoom);
}

void RoomHub::joinByName(Client& client, const Packet& request) {
    const auto found = rooms_.find({client.realm, request.text});
    const ReturnCode verdict = found == rooms_.end() ? kNoSuchRoom : found->second.admits(client);
    if (verdict != kOk) return answer(client, Operation::JoinRoom, verdict, "The room cannot be joined");
    seat(client, found->second, Operation::JoinRoom);
}

void RoomHub::joinRandom(Client& client, const Packet& request) {
    Seek seek{request.table(0), request.number, now_};
    // A hit is answered as JoinRoom, a miss as JoinRandomRoom. After a miss the seek is kept for
    // createRoom.
    if (Room* room = roomFor(client, seek)) return seat(client, *room, Operation::JoinRoom);
    client.seeking = std::move(seek);
    answer(client, Operation::JoinRandomRoom, kNoRandomMatch, "No match found");
}

RoomHub::Room* RoomHub::roomFor(const Client& client, const Seek& seek) {
    for (auto& [key, room] : rooms_) {
        if (!room.visible || room.admits(client) != kOk || room.realm != client.realm) continue;
        // A seek for 0 players takes a room of any size.
        if (seek.mostPlayers != 0 && seek.mostPlayers != room.mostPlayers) continue;
        const Table& listed = room.listedKeys;
        // A property that the room does not list cannot be searched for, even if its value would
        // match.
        const bool isListed =
            std::ranges::all_of(seek.expected, [&](const auto& entry) { return listed.contains(entry.first); });
        // If two players seek {map:3}, both miss and the first creates a room, the second matches
        // by this equal seek even before the room has map set. The time runs from the search, not
        // from the creation.
        const bool isLike =
            room.seekedBy && room.seekedBy->expected == seek.expected && now_ - room.seekedBy->since <= kSeekLasts;
        if (isListed && (holds(room.properties, seek.expected) || isLike)) return &room;
    }
    return nullptr;
}

// The caller must have checked that the room admits the client and that the client is in no other
// room.
void RoomHub::seat(Client& client, Room& room, Operation answeredAs) {
    client.room = &room;
    client.seeking.reset();
    // The number only rises, so a player who leaves and returns gets a new one.
    client.actor = ++room.lastActor;
    client.properties.clear();
    room.players.push_back(&client);

    // Table 0 holds flags, actor and master, table 1 the room's properties, and then come two
    // tables for each player in order of seating, the newcomer included. A room of two gives six
    // tables.
    std::vector<Table> tables{room.flags(), room.properties};
    tables[0].insert({{"actor", client.actor}, {"master", room.players.front()->actor}});
    for (const Client* player : room.players) tables.insert(tables.end(), {player->identity(), player->properties});
    answer(client, answeredAs, kOk, room.name, std::move(tables));
    // Sent after the answer, so the newcomer knows the room before its own join event arrives.
    tellRoom(client, kPlayerJoined, {client.identity()}, true);
}

void RoomHub::leave(Client& client) {
    if (!client.room) return;
    Room& room = *client.room;
    // Done before the event, so that the leaver is not told and the front player is the new
    // master: when actor 1 leaves 1, 2 and 3, it is 2.
    std::erase(room.players, &client);
    if (room.players.empty()) {
        rooms_.erase({room.realm, room.name});
    } else {
        tellRoom(client, kPlayerLeft, {{{"master", room.players.front()->actor}}});
    }
    // Cleared last, because tellRoom finds the room through it.
    client.room = nullptr;
}

void RoomHub::findFriends(Client& client, const Packet& request) {
    Table found, joinable, listed;
    std::size_t bytes = 0;
    for (const auto& entry : request.table(0)) {
        const auto online = online_.find(entry.first);
        // Players who are offline or in another realm are left out of the answer.
        if (online == online_.end() || online->second->realm != client.realm) continue;
        // Where a player is, which lets others join them, is told only to those they have added as friends.
        const bool told = directory_.hasFriend && directory_.hasFriend(entry.first, client.userId);
        const Room* room = told ? online->second->room : nullptr;
        bytes += 2 * entry.first.size() + (room ? room->name.size() + kLongestText : 0);
        // The sum never shrinks, so once it reaches half a packet, all later names are left out
        // too.
        if (bytes >= kLargestPacket / 2) continue;
        // An empty name stands both for a player in no room and for one whose room may not be
        // told.
        found[entry.first] = room ? room->name : "";
        if (!room) continue;
        joinable[entry.first] = room->open && std::ssize(room->players) < room->mostPlayers;
        // Just one value is told: that of the first listed key which the room has set.
        for (const auto& key : room->listedKeys) {
            if (const auto value = room->properties.find(key.first); value != room->properties.end()) {
                listed[entry.first] = value->second;
                break;
            }
        }
    }
    answer(client, Operation::FindFriends, kOk, {}, {std::move(found), std::move(joinable), std::move(listed)});
}

bool RoomHub::serveInRoom(Client& client, const Packet& request) {
    Room& room = *client.room;
    const Table& values = request.table(0);
    switch (Operation(request.code)) {
    case Operation::RaiseEvent:
        // A player may not speak with the service's voice.
        if (request.number < 0 || request.number >= kFirstServiceEvent) return false;
        tellRoom(client, request.number, {values});
        return true;
    case Operation::SetRoomProperties: return setRoomProperties(client, request);
    case Operation::SetPlayerProperties:
        if (!merge(client.properties, values)) return false;
        // Table 0 of this event is for room properties, 1 for those of the player and 2 for the
        // flags; the unused one stays empty to keep the places.
        tellRoom(client, kPropertiesChanged, {{}, values, room.flags()});
        return true;
    case Operation::SetRoomFlags:
        // A flag that the request does not name keeps its value. Any player in the room may change
        // them, not just the master.
        if (values.contains("open")) room.open = valueOf<bool>(values, "open");
        if (values.contains("visible")) room.visible = valueOf<bool>(values, "visible");
        tellRoom(client, kPropertiesChanged, {{}, {}, room.flags()});
        return true;
    default: return false;
    }
}

// A plain write is already in the writer's copy; of a conditional one it learns the outcome only by the event.
bool RoomHub::setRoomProperties(Client& client, const Packet& request) {
    Room& room = *client.room;
    const Table& expected = request.table(1);
    // A failed condition is no offence: nothing changes, no event goes out and the connection
    // stays. If turn is 2 and the writer expected 1, the missing event is the sign that another
    // was faster.
    if (!holds(room.properties, expected)) return true;
    if (!merge(room.properties, request.table(0))) return false;
    tellRoom(client, kPropertiesChanged, {request.table(0), {}, room.flags()}, !expected.empty());
    return true;
}

void RoomHub::answer(const Client& client, Operation operation, ReturnCode code, std::string text,
                     std::vector<Table> tables) {
    transport_.send(client.connection,
                    {Packet::Kind::Answer, std::uint8_t(operation), code, std::move(text), std::move(tables)});
}

// The sender must be in a room, and its actor number goes out with the event.
void RoomHub::tellRoom(const Client& from, int event, std::vector<Table> tables, bool senderToo) {
    const Packet packet{Packet::Kind::Event, std::uint8_t(event), from.actor, {}, std::move(tables)};
    for (const Client* player : from.room->players) {
        if (senderToo || player != &from) transport_.send(player->connection, packet);
    }
}

} // namespace ib::server
