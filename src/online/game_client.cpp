#include "online/game_client.h"

#include "fight/opponent_robot.h"
#include "match/hud.h"
#include "match/result_screen.h"
#include "match/versus_page.h"
#include "online/account_link.h"
#include "online/connection.h"
#include "online/coordinator.h"
#include "online/friends.h"
#include "online/lobby.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/net/room_endpoint.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"
#include "shell/scene_loader.h"
#include "shell/toasts.h"

namespace ib {

using wire::Operation;

namespace {

/// An online arena is open, and nobody stands in for the other player there.
bool isMatchOnline() {
    return GameScreen::Instance && Versuspage::mee && !AIplayercontroller::IsautoAIactive;
}

} // namespace

void TGameClient::CreateTurnbasedRoom() {
    // The upper end of integer is excluded, so the suffix runs from 0000 to 0999; 7 gives 0007.
    // RoomType is listed so that random joins can compare the table.
    createRoom(fmt::format("{}{:04}", nickName(), rng().integer(0, 1000)), MaxPlayers, {RoomType});
}

void TGameClient::OpJoinRandomRoom(wire::Table expected, int playerCount) {
    joinRandomRoom(std::move(expected), playerCount);
}

void TGameClient::backToLobby() {
    leaveRoom();
    connectToRoom = false;
}

void TGameClient::reloadMultiPlayerScene() {
    // OnStatusChanged sets this flag for any lost connection, not just one that the server ended;
    // then there is no room left to leave.
    if (!isDisconnectedByServer) leaveRoom();
    connectToRoom = false;
    loadScene(Scenenames::Menupage);
}

void TGameClient::sendShowEvent(MatchEvent event, wire::Table content) {
    raiseEvent(int(event), std::move(content));
}

void TGameClient::OnOperationResponse(const OperationResponse& response) {
    const bool succeeded = response.returnCode == wire::kOk;
    switch (response.operation) {
    case Operation::Authenticate:
        if (!succeeded) return log::warn("The room service refused this player: {}", response.message);
        // Also on the way back from a room.
        log::debug("Connected to the room service at {}", serverAddress());
        return MemoryGui::mee->loadGame();
    case Operation::FindFriends:
        completeFriendList(response);
        if (FriendListGUI::Instance) FriendListGUI::Instance->OnUpdatedFriendList();
        return;
    case Operation::JoinRandomRoom:
        // A success ends here too, because enteredRoom runs on the answer to JoinRoom or
        // CreateRoom. Other failures are left to the room wait.
        if (response.returnCode != wire::kNoRandomMatch) return;
        log::debug("-------------- no room found: we create one!");
        return CreateTurnbasedRoom();
    case Operation::JoinRoom:
    case Operation::CreateRoom:
        // Cleared on failure as well, so that the next table pick is not tied to a friend's room
        // that was refused.
        FriendListGUI::JoiningFrndRoomID.clear();
        FriendListGUI::JoiningFrndTable = 0;
        return succeeded ? enteredRoom() : refusedRoom(response);
    default: return;
    }
}

void TGameClient::refusedRoom(const OperationResponse& response) {
    log::warn("Join or Create failed for: '{2}' Code: {0} Msg: {1}", response.returnCode, response.message,
              currentRoom() ? currentRoom()->name : "");
    const bool isFull = response.returnCode == wire::kRoomFull;
    const bool isBroken = response.operation == Operation::CreateRoom && response.returnCode == wire::kPluginError;
    // A friend's room is joined by name: one that cannot be, gives the table's price back.
    const bool isFriends = response.operation == Operation::JoinRoom;
    // After any other refusal the room wait runs out, and the fallback opponent follows.
    if (!isMatchOnline() || !(isFull || isBroken || isFriends)) return;
    if (isFriends) {
        Versuspage::mee->refundTable();
        showToast(isFull ? "that room is full" : "that room cannot be joined now");
    }
    backToLobby();
    Versuspage::mee->leaveFor(Scenenames::Menupage);
}

void TGameClient::enteredRoom() {
    // Whoever found this room would wait in it for a player who is already fighting, or gone.
    if (!isMatchOnline()) return backToLobby();

    Versuspage& page = *Versuspage::mee;
    const GameScreen& match = *GameScreen::Instance;
    // Hidelist only reserves the table when the connection is not ready, so the gold is taken
    // here, before the board is read or written.
    if (!page.payReservedTable()) {
        showToast("not enough gold");
        backToLobby();
        return page.leaveFor(Scenenames::Menupage);
    }
    page.roomName->text = localised("Room Name {}", currentRoom()->name);
    // Must come before the master's branch below: loading the board can start the first game and
    // set gameStarted.
    LoadBoardFromProperties();
    connectToRoom = false;
    setMyUNameToProp();

    const bool isWeak = match.isForceLoadGameInWeakCondition;
    if (isWeak || Versuspage::isStartedGameInConnectionFail) {
        // Keeps others from joining a room that came too late or over a weak connection.
        closeRoom();
    } else {
        // The room came in time. Left running, the second timer would mark a good connection as
        // weak.
        page.cancelTimer("checkRoomCreateFailNStartGame");
        if (multiPlayerType::mee) multiPlayerType::mee->cancelTimer("checkWeakInternetConnectionToStartRoom");
    }
    page.multiPlayerType->hide();
    // The second player goes on at the master's GoInGame event. The master shows the waiting set
    // unless the game has started, or the fallback has begun without the weak mark.
    if (!isMasterClient()) {
        page.awaitGoInGame();
    } else if (!match.gameStarted && (isWeak || !Versuspage::isStartedGameInConnectionFail)) {
        page.showWaitingSet();
        page.Checkingotherplayer();
    }
}

void TGameClient::completeFriendList(const OperationResponse& response) {
    if (response.returnCode != wire::kOk) return log::warn("FindFriends failed: {}", response.message);
    int socialFriends = 0;
    for (FriendInfo& entry : friendList) {
        for (const BackendFriend& known : AccountLink::MyPlayfabFriends) {
            // Name in the service's list holds the backend id. A social full name wins over the
            // display name; an empty one leaves the display name, yet FBID is still set.
            if (known.playerId != entry.Name) continue;
            entry.nametoShow = known.displayName;
            if (!known.social) continue;
            if (!known.social->fullName.empty()) entry.nametoShow = known.social->fullName;
            entry.FBID = known.social->id;
            ++socialFriends;
        }
    }
    log::debug("FindFriends status with FB={}", socialFriends);
}

void TGameClient::OnStatusChanged(StatusCode status) {
    switch (status) {
    case StatusCode::Connect: return;
    case StatusCode::ExceptionOnConnect:
        return log::warn("Exception on connection level. Is the server running? Is the address ({0}) reachable?",
                         serverAddress());
    case StatusCode::DisconnectByServer:
    case StatusCode::DisconnectByServerLogic:
        log::error("Loading Menu, Error on connection level. StatusCode: {0}", int(status));
        break;
    default: break;
    }
    // Connect and ExceptionOnConnect have returned above; every other status counts as a lost
    // connection, including those that the default case leaves unlogged.
    isDisconnectedByServer = true;
    if (isMatchOnline()) GameScreen::Instance->connectionLost();
}

void TGameClient::OnEvent(const RoomEvent& event) {
    if (!isMatchOnline()) return;
    const bool isOtherPlayer = currentRoom() && event.actor != currentRoom()->localActor;
    // Any other event from the other side proves that it is still there, even an empty Alive.
    if (isOtherPlayer && event.code != wire::kPlayerLeft) GameScreen::Instance->heardOpponent();
    switch (event.code) {
    case wire::kErrorInfo: return log::warn("The room service reports an error");
    case wire::kPropertiesChanged: return LoadBoardFromProperties();
    case wire::kPlayerLeft:
        log::debug("EventCode.Leave ID={}", event.actor);
        GameScreen::Instance->opponentLeft();
        return LoadBoardFromProperties();
    case wire::kPlayerJoined:
        if (playerCount() >= MaxPlayers) closeRoom();
        return;
    // An unknown code matches no case in takeMatchEvent and is dropped there.
    default: return takeMatchEvent(MatchEvent(event.code), event.content);
    }
}

void TGameClient::takeMatchEvent(MatchEvent event, const wire::Table& content) {
    GameScreen& match = *GameScreen::Instance;
    AIplayercontroller* remote = match.remoteRobot();
    Checklevelstatus* result = Checklevelstatus::Obj;
    switch (event) {
    case MatchEvent::GoInGame:
        if (wire::valueOf<bool>(content, kGoInGameKey)) Versuspage::mee->GotoInGameOtherPlayer();
        return;
    case MatchEvent::Ready:
        if (!wire::valueOf<bool>(content, kReadyKey)) return;
        match.otherPlayerReady = true;
        return match.CheckIsFightStart();
    case MatchEvent::Actions:
        if (UIcontrol::Obj) ++UIcontrol::Obj->EventcountofReceiever;
        if (auto action = fightActionOf(content); action && remote) remote->receive(std::move(*action));
        return;
    case MatchEvent::Fatal:
        // A missing or non-boolean value leaves the flag as it was, instead of clearing it.
        if (const auto value = content.find(kFatalKey); remote && value != content.end()) {
            if (const bool* isFull = std::get_if<bool>(&value->second)) remote->IsAIGotFatalPower = *isFull;
        }
        return;
    case MatchEvent::ReMatch:
        // Remembered even when the result screen is not up, so that a later ReMatchDeny can be
        // shown as a withdrawal.
        match.isRematchOffered = true;
        if (result && result->isLive()) result->showRematchConfirmPop();
        return;
    case MatchEvent::ReMatchAccept:
        if (result && result->isRematchRequested()) result->Checkmultiplayerreset();
        return;
    case MatchEvent::ReMatchDeny:
        // A denial can answer this player's request, withdraw the other's offer, or both.
        if (result && result->isRematchRequested()) result->noClickResponse();
        if (result && match.isRematchOffered) result->rematchWithdrawn();
        return;
    case MatchEvent::StartedAI: Versuspage::mee->isClientStartedWithAI = true; return;
    case MatchEvent::Alive: return;
    }
}

void CustomAuthConnect::created() {
    const Endpoint service = roomServiceEndpoint();
    client_.connect(service.host, service.port, {UserName, UserToken, UserName, "1.0", settings().text("roomRegion")});
}

void CustomAuthConnect::update() {
    // Must list the states in the order of the client's state values; at() throws on a value past
    // the sixth.
    constexpr std::array kStates{"Disconnected", "Connecting", "ConnectedToMaster", "Joining", "Joined", "Leaving"};
    client_.pump();
    statusLine->text = fmt::format("{} {}", kStates.at(std::size_t(client_.state())), client_.serverAddress());
}

} // namespace ib
