// OnlinePlay: the game in this process, the real server, and a peer that says whatever a test wants it to.
#pragma once

#include "online/game_client.h"
#include "platform/net/wire/api.h"
#include "play/menu_play.h"
#include "support/server_process.h"

namespace ib::test {

inline constexpr std::chrono::seconds kNetworkPatience{30};

class ScriptedPeer : public RoomClient {
public:
    ScriptedPeer(const ServerProcess& server, const std::string& name) {
        const HttpClient http = server.client();
        const auto login =
            http.call(wire::kLogin, {{"titleId", "1B07"}, {"customId", name + "-secret"}, {"createAccount", true}})
                .json();
        id = login.at("playerId");
        http.call(wire::kDisplayName, {{"displayName", name}}, login.at("token"));
        const auto ticket = http.call(wire::kRoomToken, {{"appId", "ironbout"}}, login.at("token")).json();
        connect("127.0.0.1", server.port(), {id, ticket.at("token"), name, "200", "asia"});
        sync();
    }

    std::string id;
    std::vector<int> heard; ///< The codes of the events.

    void sync() {
        EXPECT_TRUE(settle(kNetworkPatience));
        pump();
    }
    void say(MatchEvent event, wire::Table content = {}) {
        raiseEvent(int(event), std::move(content));
        sync();
    }
    bool hasHeard(MatchEvent event) const { return std::ranges::count(heard, int(event)) > 0; }

    /// Waits at table 1, on seat 0, under the flag of country `flag`.
    void host(int robotSlot = 7, int flag = 9999) {
        createRoom("Peer0001", 2, {"roomTyp"});
        sync();
        setRoomProperties({{"pos0", currentRoom()->localActor},
                           {"AIIndx0", robotSlot},
                           {"playerName0", nickName()},
                           {"countryIndx0", flag},
                           {"pos1", 0},
                           {"1st", false},
                           {"roomTyp", 1}});
        sync();
    }

private:
    void OnEvent(const RoomEvent& event) override { heard.push_back(event.code); }
};

class OnlinePlay : public MenuPlay {
protected:
    static constexpr int kFirstGold = 1000;
    // Of table 1.
    static constexpr int kFee = 50;
    static constexpr int kPrize = 100;

    OnlinePlay() {
        presetLevel(4);
        preset("Showtutorial", "true");
        preset("Showcharhelp", "true");
        preset("ROBOGOLD", kFirstGold);
        options.game.server = server.url();
    }

    /// One period of the pump, in which the network takes no time.
    void turn() {
        wait(0.5f);
        EXPECT_TRUE(TGameClient::mee->settle(kNetworkPatience));
        // As a game in a fight does, so that its silence is not taken for a stopped device.
        if (peer.currentRoom()) peer.raiseEvent(int(MatchEvent::Alive), {});
        peer.sync();
    }
    void run(float seconds) {
        for (; seconds > 0; seconds -= 0.5f) turn();
    }
    void until(const std::function<bool()>& condition, std::string_view what, float seconds = kPatience) {
        for (; !condition() && seconds > 0; seconds -= 0.5f) turn();
        waitUntil(condition, what, 0);
    }
    void untilTappable(std::string_view control) {
        until([&] { return canTap(control); }, control);
    }

    void openTables() {
        startInMenu();
        tapWhenReady("Multiplayerclick");
        untilTappable("Hidelist(1)");
        run(1);
    }
    void joinPeer() {
        tap("Hidelist(1)");
        until([&] { return peer.currentRoom()->players.size() == 2; }, "the join");
        run(1.5f);
    }
    void startFight() {
        peer.say(MatchEvent::GoInGame, {{"goInGame", true}});
        untilTappable("Heavy");
    }
    /// From the menu into a fight in the room that the peer hosts.
    void fightInPeersRoom() {
        openTables();
        peer.host();
        joinPeer();
        startFight();
    }
    void loseRound() {
        untilTappable("Heavy");
        peer.say(MatchEvent::Actions, tableOf({.health = "0"}));
        peer.say(MatchEvent::Actions, tableOf({.fromAction = FightAction::kRoundOver}));
        run(2);
    }

    ServerProcess server;
    ScriptedPeer peer{server, "Peerless"};
};

} // namespace ib::test
