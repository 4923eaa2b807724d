// The room service, through real clients on loopback.
#include "platform/core/random.h"
#include "platform/net/room_client.h"
#include "server/rooms/room_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <set>

namespace ib::test {
namespace {

using namespace wire;
using namespace std::chrono_literals;

// Keeps what the callbacks deliver, for a test to look at afterwards. They run inside pump(), so
// nothing here changes while a test is not pumping.
struct Client : RoomClient {
    std::vector<OperationResponse> responses;
    std::vector<RoomEvent> events;
    std::optional<StatusCode> ending;

    void OnOperationResponse(const OperationResponse& response) override { responses.push_back(response); }
    void OnEvent(const RoomEvent& event) override { events.push_back(event); }
    void OnStatusChanged(StatusCode status) override {
        // Connect is left out, so ending stays empty for as long as the connection stands.
        if (status != StatusCode::Connect) ending = status;
    }

    bool pumpUntil(const std::function<bool()>& done) {
        // Gives up after 20,000 rounds of at least 1 ms, about 20 seconds or more. The condition
        // is asked before each pump and once more for the result, so it must bear being called
        // repeatedly.
        for (int i = 0; i < 20'000 && !done(); ++i) {
            std::this_thread::sleep_for(1ms);
            pump();
        }
        return done();
    }
    /// The return code of the next response.
    int answer() {
        // Forgets earlier responses, so it has to be called before anything else pumps in the
        // answer it is meant to return. -999 stands for no response in time.
        responses.clear();
        return pumpUntil([this] { return !responses.empty(); }) ? responses.front().returnCode : -999;
    }
    /// Returns once the server has served all that this client has sent, and its answers are in.
    void sync() {
        // A search for no friends changes nothing but is answered, and the answer comes after
        // everything sent before it has been served. Since answer() stops at the first response,
        // one still owed to an earlier request must be taken before this is called.
        findFriends({});
        answer();
    }
};

struct Rooms : testing::Test {
    /// A token is its player's id and "!".
    std::set<std::string> usedTokens;
    /// Who has added whom.
    std::set<std::pair<std::string, std::string>> friends;
    // Port 0 lets the system choose a free one, which dial() then asks for. The server is optional
    // so that a test can shut it down midway. Its callbacks use the two sets above, which are
    // declared first and so outlive it. A token is noted as used only if it fits its player,
    // because && stops at a wrong one.
    std::optional<server::RoomServer> server{
        std::in_place, "127.0.0.1", 0,
        server::RoomHub::Directory{
            .redeem = [this](const std::string& id,
                             const std::string& token) { return token == id + "!" && usedTokens.insert(token).second; },
            .nameOf = [](const std::string& id) { return "name-" + id; },
            .hasFriend =
                [this](const std::string& player, const std::string& other) {
                    return friends.contains({player, other});
                }}};
    // A list, because the tests hold references to clients while more are added. Declared after
    // the server, so the clients are destroyed first.
    std::list<Client> clients;

    Client& dial(const std::string& id, const std::string& token) {
        Client& client = clients.emplace_back();
        // The nick sent here begins with "nick-" while the directory answers "name-", so a test
        // can tell which of the two other players get to see.
        client.connect("127.0.0.1", server->port(), {id, token, "nick-" + id, "200", "asia"});
        return client;
    }
    Client& player(const std::string& id) {
        Client& client = dial(id, id + "!");
        EXPECT_EQ(client.answer(), kOk);
        return client;
    }
    Client& host(const std::string& id, int table) {
        Client& client = player(id);
        // Creation names the property by which the room can be found, and its value follows
        // afterwards. The sync makes sure that the server has it before a guest searches for that
        // table. Seat 0 is the starting value for conditional writes.
        client.createRoom(id + "-room", 2, {"roomTyp"});
        EXPECT_EQ(client.answer(), kOk);
        client.setRoomProperties({{"roomTyp", table}, {"seat", 0}});
        client.sync();
        return client;
    }
    Client& guest(const std::string& id, int table) {
        Client& client = player(id);
        client.joinRandomRoom({{"roomTyp", table}});
        EXPECT_EQ(client.answer(), kOk);
        return client;
    }
};

TEST_F(Rooms, ForgedReusedAndBorrowedTokensGetNothing) {
    player("ann");
    // A made-up token, one that ann has already used, and one that belongs to another player. Each
    // must end the same way: refused, unable to create a room, and disconnected by the service.
    for (const auto& [id, token] : {std::pair{"bob", "guess"}, {"ann", "ann!"}, {"ann", "bob!"}}) {
        Client& cheat = dial(id, token);
        EXPECT_EQ(cheat.answer(), kAuthenticationFailed) << token;
        EXPECT_FALSE(cheat.createRoom("den", 2, {}));
        EXPECT_TRUE(cheat.pumpUntil([&] { return cheat.ending == StatusCode::DisconnectByServerLogic; }));
    }
}

TEST_F(Rooms, PlayersPairAtTheirOwnTableAndAThirdGetsNoSeat) {
    host("ann", 1);
    Client& bob = host("bob", 2);
    Client& cat = guest("cat", 2);
    // Ann's room is open as well, but it is at table 1, so cat must land with bob.
    EXPECT_EQ(cat.currentRoom()->name, "bob-room");
    EXPECT_EQ(cat.currentRoom()->players.at(1).nickName, "name-bob");
    EXPECT_TRUE(bob.isMasterClient());
    EXPECT_FALSE(cat.isMasterClient());

    Client& dan = player("dan");
    dan.joinRandomRoom({{"roomTyp", 2}});
    EXPECT_EQ(dan.answer(), kNoRandomMatch);
    dan.joinRoom("bob-room");
    EXPECT_EQ(dan.answer(), kRoomFull);
    dan.createRoom("bob-room", 2, {});
    EXPECT_EQ(dan.answer(), kRoomNameTaken);

    // The pair says that cat has added dan. That lets dan see cat's room; it takes the consent of
    // the one searched for, not of the one who asks.
    friends.insert({"cat", "dan"});
    dan.findFriends({"nobody", "cat", "dan"});
    dan.answer();
    ASSERT_EQ(dan.friendList.size(), 3u);
    EXPECT_FALSE(dan.friendList[0].IsOnline);
    EXPECT_EQ(dan.friendList[1].Room, "bob-room");
    EXPECT_TRUE(dan.friendList[2].IsOnline);
}

// Each finds no room, and each would make one and wait in it for nobody.
TEST_F(Rooms, TwoWhoLookAtOnceForTheSameTableMeetInOneRoom) {
    for (const bool bobLooksAfterAnnCreates : {false, true}) {
        // The clients of the first pass stay connected, and a token works once, so the second pass
        // needs new players and new room names.
        const std::string suffix = bobLooksAfterAnnCreates ? "-late" : "";
        Client& ann = player("ann" + suffix);
        Client& bob = player("bob" + suffix);
        ann.joinRandomRoom({{"roomTyp", 3}});
        EXPECT_EQ(ann.answer(), kNoRandomMatch);
        if (!bobLooksAfterAnnCreates) {
            bob.joinRandomRoom({{"roomTyp", 3}});
            EXPECT_EQ(bob.answer(), kNoRandomMatch);
        }
        // No value for the table is ever set on this room. The service can tell that it is for
        // table 3 only from ann's search just before, and that has to be enough both for bob's
        // later search and for his attempt to create a room of his own.
        ann.createRoom("ann-room" + suffix, 2, {"roomTyp"});
        EXPECT_EQ(ann.answer(), kOk);
        if (bobLooksAfterAnnCreates) {
            bob.joinRandomRoom({{"roomTyp", 3}});
        } else {
            bob.createRoom("bob-room" + suffix, 2, {"roomTyp"});
        }
        EXPECT_EQ(bob.answer(), kOk);
        // In the first pass bob asked to create "bob-room" and is put into ann's room instead, as
        // its second player and not as its master.
        EXPECT_EQ(bob.currentRoom()->name, "ann-room" + suffix);
        EXPECT_FALSE(bob.isMasterClient());
        EXPECT_TRUE(ann.pumpUntil([&] { return ann.currentRoom()->players.size() == 2; }));
    }

    // Another table, or a search long past, is no reason to share a room.
    Client& cat = player("cat");
    // Cat waits in a room for table 4 while dan searched for table 5, so dan's request to create a
    // room must give him his own.
    cat.joinRandomRoom({{"roomTyp", 4}});
    EXPECT_EQ(cat.answer(), kNoRandomMatch);
    cat.createRoom("cat-room", 2, {"roomTyp"});
    EXPECT_EQ(cat.answer(), kOk);
    Client& dan = player("dan");
    dan.joinRandomRoom({{"roomTyp", 5}});
    EXPECT_EQ(dan.answer(), kNoRandomMatch);
    dan.createRoom("dan-room", 2, {"roomTyp"});
    EXPECT_EQ(dan.answer(), kOk);
    EXPECT_EQ(dan.currentRoom()->name, "dan-room");
}

TEST_F(Rooms, ClosedRoomCannotBeJoined) {
    Client& ann = host("ann", 1);
    ann.setRoomFlags(false, false);
    // Without this bob's search could reach the server before the room is closed, as the two
    // clients use separate connections.
    ann.sync();
    Client& bob = player("bob");
    bob.joinRandomRoom({{"roomTyp", 1}});
    EXPECT_EQ(bob.answer(), kNoRandomMatch);
    bob.joinRoom("ann-room");
    EXPECT_EQ(bob.answer(), kRoomClosed);
}

TEST_F(Rooms, OnlyTheFirstConditionalWriteCounts) {
    Client& ann = host("ann", 1);
    Client& bob = guest("bob", 1);
    // The second table is the condition: seat becomes 2 only if the server still has 0. The
    // client's own copy stays at 0 until the server has decided.
    bob.setRoomProperties({{"seat", 2}}, {{"seat", 0}});
    EXPECT_EQ(valueOf<int>(bob.currentRoom()->properties, "seat"), 0);
    // Makes sure that bob's write is served first. Ann then writes under the same condition, which
    // no longer holds, so both must end up seeing 2.
    bob.sync();
    ann.setRoomProperties({{"seat", 1}}, {{"seat", 0}});
    for (Client* client : {&ann, &bob}) {
        client->sync();
        EXPECT_EQ(valueOf<int>(client->currentRoom()->properties, "seat"), 2);
    }
}

TEST_F(Rooms, EventsReachOnlyTheOtherSeatInOrderAndOnlyInThePump) {
    Client& ann = host("ann", 1);
    Client& bob = guest("bob", 1);
    // Same table but another room, made after bob has joined ann, so that bob's search could not
    // have led him here.
    Client& neighbour = host("cat", 1);
    for (Client* client : {&ann, &bob, &neighbour}) {
        client->sync();
        client->events.clear();
    }
    for (int n = 0; n < 100; ++n) ann.raiseEvent(117, {{"n", n}});
    // The server has now served all 100 events, yet bob has seen none, because he has not pumped.
    // His own sync then brings them in ahead of its answer, in the order in which they were sent.
    ann.sync();
    EXPECT_TRUE(bob.events.empty());

    bob.sync();
    neighbour.sync();
    ASSERT_EQ(bob.events.size(), 100u);
    for (int n = 0; n < 100; ++n) EXPECT_EQ(valueOf<int>(bob.events[n].content, "n"), n);
    EXPECT_TRUE(ann.events.empty() && neighbour.events.empty());

    // What is sent does not wait for the sender's next pump.
    ann.raiseEvent(117, {{"n", 100}});
    EXPECT_TRUE(bob.pumpUntil([&] { return bob.events.size() == 101; }));
}

TEST_F(Rooms, LeavingHandsTheRoomOnAndTheLastOneClosesIt) {
    Client& ann = host("ann", 1);
    Client& bob = guest("bob", 1);
    ann.disconnect();
    EXPECT_TRUE(bob.pumpUntil([&] { return bob.isMasterClient(); }));
    EXPECT_EQ(bob.events.back().code, kPlayerLeft);

    bob.leaveRoom();
    bob.answer();
    // answer() cleared the list, so this is the first response after leaving. It shows that the
    // client is let in again before it may join anything.
    EXPECT_EQ(bob.responses.front().operation, Operation::Authenticate);
    bob.joinRoom("ann-room");
    EXPECT_EQ(bob.answer(), kNoSuchRoom);

    // Ends the service itself, which clients must be able to tell from being thrown out:
    // DisconnectByServer here, DisconnectByServerLogic for an offender.
    server.reset();
    EXPECT_TRUE(bob.pumpUntil([&] { return bob.ending == StatusCode::DisconnectByServer; }));
}

TEST_F(Rooms, ImpostorsOfTheServiceAreDropped) {
    Client& impostor = host("bob", 2);
    // This code is the service's own notice that a player has left. A client that could raise it
    // would make the other player believe in a departure that never happened.
    impostor.raiseEvent(kPlayerLeft, {});
    EXPECT_TRUE(impostor.pumpUntil([&] { return impostor.ending == StatusCode::DisconnectByServerLogic; }));
}

// The game's own client keeps within the rate, however fast it is asked to send.
TEST_F(Rooms, AClientAskedToFloodIsSlowedNotDropped) {
    Client& ann = host("ann", 1);
    Client& bob = guest("bob", 1);
    constexpr int kEvents = 500;
    for (int n = 0; n < kEvents; ++n) ann.raiseEvent(117, {{"n", n}});
    // Returns after all 500 events have been served, however long the client held them back. The
    // last one to reach bob must be number 499, so slowing down loses nothing at the end.
    ann.sync();
    EXPECT_FALSE(ann.ending);
    EXPECT_TRUE(bob.pumpUntil([&] { return bob.events.size() >= kEvents; }));
    EXPECT_EQ(valueOf<int>(bob.events.back().content, "n"), kEvents - 1);
}

TEST(RoomHubAlone, AFlooderIsDropped) {
    std::vector<int> dropped;
    server::RoomHub hub({.redeem = [](const auto&...) { return true; }},
                        {[](int, const Packet&) {}, [&](int connection) { dropped.push_back(connection); }});
    // The hub takes the time as an argument, so the test moves it by hand and needs no waiting.
    auto now = server::RoomHub::Clock::now();
    ASSERT_TRUE(hub.connected(1, "10.0.0.1", now));
    hub.received(1, encode({.code = std::uint8_t(Operation::Authenticate), .text = "id"}), now);
    const std::string ping = encode({.code = std::uint8_t(Operation::Ping)});
    // At the most that the service allows, for long, nobody is dropped; a burst beyond it is.
    for (int n = 0; n < 2000; ++n) hub.received(1, ping, now += 10ms);
    EXPECT_TRUE(dropped.empty());
    for (int n = 0; n < kLargestBurst + 10; ++n) hub.received(1, ping, now);
    // A vector and not a set, so that a second drop of the same connection would show. Packets of
    // the burst may still follow the one that caused it.
    EXPECT_EQ(dropped, std::vector{1});
}

TEST(RoomHubAlone, NobodyReachesARoomTheyAreNotIn) {
    std::map<int, std::vector<Packet>> heard;
    server::RoomHub hub(
        {.redeem = [](const auto&...) { return true; }},
        {[&](int connection, const Packet& packet) { heard[connection].push_back(packet); }, [](int) {}});
    const auto now = server::RoomHub::Clock::now();
    const auto say = [&](int connection, Operation operation, std::vector<Table> tables = {}, std::string text = {},
                         int number = 0) {
        hub.received(
            connection,
            encode({Packet::Kind::Request, std::uint8_t(operation), number, std::move(text), std::move(tables)}), now);
    };
    enum { kAnn = 1, kBob, kEve };
    for (const int connection : {kAnn, kBob, kEve}) {
        ASSERT_TRUE(hub.connected(connection, "10.0.0." + std::to_string(connection), now));
        say(connection, Operation::Authenticate, {{{"token", std::string("t")}}},
            "player" + std::to_string(connection));
    }
    say(kAnn, Operation::CreateRoom, {{}}, "den", 2);
    say(kBob, Operation::JoinRoom, {}, "den");
    say(kBob, Operation::LeaveRoom);
    // Clears away the answers to the set-up. Whatever is heard from here on was caused by the
    // strangers.
    heard.clear();

    // Neither an outsider nor one who has left can speak in the room, or change it.
    for (const int stranger : {kEve, kBob}) {
        say(stranger, Operation::RaiseEvent, {{{"n", 1}}}, {}, 117);
        say(stranger, Operation::SetRoomProperties, {{{"pos0", stranger}}});
        say(stranger, Operation::SetRoomFlags, {{{"open", false}}});
        say(stranger, Operation::SetPlayerProperties, {{{"myid", std::string("x")}}});
    }
    // contains() and not [], which would create the entry that is being looked for.
    EXPECT_FALSE(heard.contains(kAnn));
    say(kEve, Operation::JoinRoom, {}, "den");
    ASSERT_FALSE(heard[kEve].empty());
    // The first packet that eve has heard since the clearing is the answer to this request, so her
    // four attempts before it brought no reply. The room is still open and has no properties, so
    // none of the changes took hold.
    const Packet& entry = heard[kEve].front();
    EXPECT_EQ(entry.kind, Packet::Kind::Answer);
    EXPECT_EQ(entry.number, kOk);
    EXPECT_TRUE(entry.table(1).empty()) << "the room's properties";
    EXPECT_TRUE(valueOf<bool>(entry.table(0), "open"));
}

/// A hub whose players are "ann", "bob" and "eve" with their names, where only bob is ann's friend.
struct HubOfThree {
    std::map<int, std::vector<Packet>> heard;
    // Two ways for a connection to end, kept apart: the test of a flood below expects silent
    // strangers in cut and nobody in dropped.
    std::set<int> dropped, cut;
    server::RoomHub hub{
        {.redeem = [](const auto&...) { return true; },
         .nameOf = [](const std::string& id) { return id == "eve"   ? "Eve"
                                                      : id == "ann" ? "Ann"
                                                                    : "Bob"; },
         .hasFriend = [](const std::string& player,
                         const std::string& other) { return player == "ann" && other == "bob"; }},
        {[this](int connection, const Packet& packet) { heard[connection].push_back(packet); },
         [this](int connection) { dropped.insert(connection); }, [this](int connection) { cut.insert(connection); }},
        {.mostPerAddress = 16, .mostStrangers = 40}};
    server::RoomHub::Clock::time_point now = server::RoomHub::Clock::now();

    void say(int connection, Operation operation, std::vector<Table> tables = {}, std::string text = {},
             int number = 0) {
        hub.received(
            connection,
            encode({Packet::Kind::Request, std::uint8_t(operation), number, std::move(text), std::move(tables)}), now);
    }
    /// Connects from a host of its own and says who it is, with whatever nick it likes.
    void enter(int connection, const std::string& id, const std::string& nick = "Ann") {
        // A separate address for each connection, so that the limit per address does not stop the
        // named players. A failed ASSERT leaves this method but not the test that called it.
        ASSERT_TRUE(hub.connected(connection, "10.0.0." + std::to_string(connection), now));
        say(connection, Operation::Authenticate, {{{"token", std::string("t")}, {"nick", nick}}}, id);
    }
    // Throws if the connection has heard nothing. The reference may not survive the next packet to
    // the same connection, so it should be read before more is said.
    const Packet& last(int connection) { return heard.at(connection).back(); }
};

TEST(RoomHubAlone, AFloodFromOneHostLeavesRealPlayersServed) {
    HubOfThree three;
    // Binds the members in the order of their declaration; a field added to or moved in HubOfThree
    // has to be followed here.
    auto& [heard, dropped, cut, hub, now] = three;
    // One host opens connection after connection and never says who it is.
    int admitted = 0;
    // Each admitted connection adds 1. Of the 500 attempts from one address 16 get in, which is
    // its limit and well below the 40 for strangers as a whole.
    for (int connection = 1000; connection < 1500; ++connection) admitted += hub.connected(connection, "6.6.6.6", now);
    EXPECT_EQ(admitted, 16);

    for (int player = 1; player <= 10; ++player) {
        three.enter(player, "bob");
        EXPECT_EQ(three.last(player).number, kOk) << player;
    }
    now += 1200ms;
    hub.dropStrangers(now);
    EXPECT_EQ(cut.size(), 16u) << "strangers are cut within about a second";
    EXPECT_TRUE(hub.connected(2000, "6.6.6.6", now)) << "and their places are free";
    three.say(1, Operation::Ping);
    EXPECT_EQ(three.last(1).code, std::uint8_t(Operation::Ping));
    EXPECT_TRUE(dropped.empty());

    // Strangers from many hosts take only their share of the slots; saying who one is frees a place.
    for (int connection = 3000; connection < 3100; ++connection)
        admitted += hub.connected(connection, "7.0." + std::to_string(connection), now);
    // Connection 2000 is still a stranger and holds one of the 40 places, so 39 of the 100 new
    // ones get in, on top of the 16 counted before. Connection 4000 is then refused although its
    // address is new, until 3000 says who it is and no longer counts as a stranger.
    EXPECT_EQ(admitted, 16 + 39);
    EXPECT_FALSE(hub.connected(4000, "10.9.9.9", now));
    three.say(3000, Operation::Authenticate, {{{"token", std::string("t")}}}, "bob");
    EXPECT_TRUE(hub.connected(4000, "10.9.9.9", now));
}

TEST(RoomHubAlone, ANickIsTheBackendsNameAndOnlyFriendsLearnTheRoom) {
    HubOfThree three;
    enum { kAnn = 1, kBob, kEve };
    three.enter(kAnn, "ann");
    three.enter(kBob, "bob");
    three.enter(kEve, "eve", "Ann");
    three.say(kAnn, Operation::CreateRoom, {{}}, "den", 4);

    // Ann counts bob as a friend and eve not. Both learn that she is online, but eve gets an empty
    // room name.
    for (const auto& [asker, room] : {std::pair{kBob, "den"}, {kEve, ""}}) {
        three.say(asker, Operation::FindFriends, {{{"ann", true}}});
        const Table& found = three.last(asker).table(0);
        ASSERT_TRUE(found.contains("ann")) << "online either way";
        EXPECT_EQ(valueOf<std::string>(found, "ann"), room);
    }
    three.say(kEve, Operation::JoinRoom, {}, "den");
    const Packet& joined = three.last(kAnn);
    EXPECT_EQ(joined.code, kPlayerJoined);
    // Eve gave "Ann" as her nick on entering. The others must be shown the name that the directory
    // has for her id.
    EXPECT_EQ(valueOf<std::string>(joined.table(0), "nick"), "Eve");
}

TEST(RoomWire, DecoderAndHubSurviveMutatedPackets) {
    const Table table{{"token", std::string("t")}, {"n", -7}, {"open", true}};
    Random random(1);
    // All four count as dropped at first, so each connects on its first turn. A connection that
    // the hub drops for a broken packet comes back the same way on its next turn.
    std::set<int> dropped{0, 1, 2, 3};
    int answered = 0;
    server::RoomHub hub({.redeem = [](const auto&...) { return true; }},
                        {[&](int, const Packet& packet) { answered += decodePacket(encode(packet)) == packet; },
                         [&](int connection) { dropped.insert(connection); }});
    auto now = server::RoomHub::Clock::now();

    for (int round = 0; round < 50'000; ++round, now += 10ms) {
        const int connection = random.integer(0, 4);
        if (dropped.erase(connection)) {
            ASSERT_TRUE(hub.connected(connection, "10.0.0.1", now));
            hub.received(connection, encode({.code = std::uint8_t(Operation::Authenticate), .text = "id"}), now);
        }
        const auto code = random.pick(std::array<std::uint8_t, 9>{222, 225, 226, 227, 250, 251, 252, 253, 254});
        std::string bytes = encode({Packet::Kind::Request, code, random.integer(0, 3), "room", {table, table}});
        for (int edits = random.integer(0, 4); edits > 0 && !bytes.empty(); --edits) {
            const int at = random.integer(0, int(bytes.size()));
            // Three times out of four one byte is overwritten, otherwise the packet is cut off at
            // that place, perhaps down to nothing, which ends the loop. With no edits drawn, the
            // packet goes in whole.
            random.integer(0, 4) ? void(bytes[at] = char(random.integer(0, 256))) : bytes.resize(at);
        }
        if (const auto packet = decodePacket(bytes)) {
            // Changed bytes may still form a packet. It need not encode to the same bytes again,
            // but it must decode to the same content.
            ASSERT_EQ(decodePacket(encode(*packet)), packet);
        }
        hub.received(connection, bytes, now);
    }
    // Guards against a run in which the hub refuses nearly everything, which would pass the checks
    // above without testing much.
    EXPECT_GT(answered, 10'000);
}

} // namespace
} // namespace ib::test
