// TGameClient: the game's client of the room service. It finds or makes a two-seat room, keeps the room's board, and
// hands the other player's events to the versus page, the fight and the result screen.
#pragma once

#include "match/online_room.h"
#include "online/match_events.h"
#include "platform/core/per_run.h"
#include "platform/net/room_client.h"

namespace ib {

class Text;

class TGameClient : public RoomClient, public OnlineRoom {
public:
    /// The room property that matchmaking compares: the table.
    static constexpr const char* RoomType = "roomTyp";
    static constexpr int MaxPlayers = 2;

    static inline TGameClient* mee = nullptr;
    /// The picked table, from 1.
    static inline int& gameType = perRun(0);
    /// The seat of the local player's last claim.
    static inline int& selectedArrowTemp = perRun(-1);

    TGameClient() {
        mee = this;
        OnlineRoom::current = this;
    }
    ~TGameClient() override {
        mee = nullptr;
        OnlineRoom::current = nullptr;
    }

    /// A room is wanted, and not yet entered.
    bool connectToRoom = false;
    bool isDisconnectedByServer = false;

    const Room* currentRoom() const override { return RoomClient::currentRoom(); }
    int playerCount() const override { return currentRoom() ? int(currentRoom()->players.size()) : 0; }
    void closeRoom() override { setRoomFlags(false, false); }

    void OpJoinRandomRoom(wire::Table expected, int playerCount);
    void backToLobby() override;
    void reloadMultiPlayerScene() override;
    void sendShowEvent(MatchEvent event, wire::Table content = {});

    /// Claims the seat, unless the other player's claim reaches the service first.
    void SavePos(int seat);

protected:
    void OnOperationResponse(const OperationResponse& response) override;
    void OnStatusChanged(StatusCode status) override;
    void OnEvent(const RoomEvent& event) override;

private:
    void CreateTurnbasedRoom();
    void refusedRoom(const OperationResponse& response);
    void enteredRoom();
    void completeFriendList(const OperationResponse& response);
    void takeMatchEvent(MatchEvent event, const wire::Table& content);

    // The room's board (room_board.cpp)

    void LoadBoardFromProperties();
    void SaveBoardFirstTime();
    void setMyUNameToProp();
    void checkPlayerPosAndCreatePlayer(int seat);
    void checkPlayerSittingPos(int seat);
};

/// The running game's room client. Code that may run without one checks `TGameClient::mee` first.
inline TGameClient& roomClient() {
    return *TGameClient::mee;
}

/// For finding faults with a server: connects with credentials of its own, and shows how far it gets.
class CustomAuthConnect : public Component {
public:
    std::string UserName, UserToken;
    Ref<Text> statusLine;

private:
    void created() override;
    void update() override;
    void applicationQuitting() override { client_.disconnect(); }

    RoomClient client_;
};

} // namespace ib
