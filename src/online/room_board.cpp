// The room's board: who sits on which of its two seats, and whether its first game has begun.
#include "online/game_client.h"

#include "match/versus_page.h"
#include "online/account_link.h"
#include "online/connection.h"
#include "online/coordinator.h"
#include "platform/storage/preferences.h"
#include "shell/wallet.h"

namespace ib {
namespace {

// Each is followed by the seat's digit.
constexpr const char* kActorKey = "pos"; ///< 0 while the seat is free.
constexpr const char* kRobotKey = "AIIndx";
constexpr const char* kNameKey = "playerName";
constexpr const char* kFlagKey = "countryIndx";

constexpr const char* kFirstGameKey = "1st";
constexpr const char* kBackendIdKey = "myid";

std::string seatKey(const char* key, int seat) {
    return key + std::to_string(seat);
}

} // namespace

// Runs on entering a room, on property changes and when a player leaves, so its steps must bear
// repetition.
void TGameClient::LoadBoardFromProperties() {
    GameScreen& match = *GameScreen::Instance;
    const wire::Table& board = currentRoom()->properties;
    // Only the master fills an empty board, so that the two devices do not both write first
    // values.
    if (board.empty() && isMasterClient()) {
        SaveBoardFirstTime();
        setRoomFlags(true, true);
    }
    for (int seat = 0; seat < MaxPlayers; ++seat) checkPlayerPosAndCreatePlayer(seat);
    if (match.selectedSeatIndex >= 0) checkPlayerSittingPos(match.selectedSeatIndex);
    if (match.gameStarted) return;

    if (playerCount() == 1) {
        Versuspage::mee->showWaitingSet();
    } else if (board.contains(kFirstGameKey) && board.at(kFirstGameKey) == wire::Value(false)) {
        setRoomProperties({{kFirstGameKey, true}});
        // While this is set, later loads return early above and do not call firstTimeGame again.
        match.gameStarted = true;
        match.firstTimeGame();
    }
}

void TGameClient::SaveBoardFirstTime() {
    // The seats must start at 0, because SavePos claims a seat only against that value.
    setRoomProperties({{seatKey(kActorKey, 0), 0},
                       {seatKey(kActorKey, 1), 0},
                       {kFirstGameKey, false},
                       {RoomType, gameType},
                       {"turn", 0}});
}

// The last table is the condition: the seat must still hold 0. If actors 1 and 2 both claim seat
// 0, the claim that arrives first writes its number, and the other no longer finds 0.
void TGameClient::SavePos(int seat) {
    setRoomProperties({{seatKey(kActorKey, seat), currentRoom()->localActor},
                       {seatKey(kRobotKey, seat), Versuspage::mee->indexValue},
                       {seatKey(kNameKey, seat), MemoryGui::nickNameText},
                       {seatKey(kFlagKey, seat), prefs().getInt(storeManager::countryIndex)}},
                      {{seatKey(kActorKey, seat), 0}});
}

void TGameClient::setMyUNameToProp() {
    const auto self = currentRoom()->players.find(currentRoom()->localActor);
    // A player who already carries the id, or is not listed in the room, is skipped, so repeated
    // calls send nothing new.
    if (self == currentRoom()->players.end() || self->second.properties.contains(kBackendIdKey)) return;
    setPlayerProperties({{kBackendIdKey, AccountLink::PlayFabId}});
}

void TGameClient::checkPlayerPosAndCreatePlayer(int seat) {
    GameScreen& match = *GameScreen::Instance;
    const wire::Table& board = currentRoom()->properties;
    if (!board.contains(seatKey(kActorKey, seat))) return;

    const int actor = wire::valueOf<int>(board, seatKey(kActorKey, seat));
    // exchange returns the former state, so a player is created only when the seat turns from free
    // to taken, not on each load. A seat that empties is marked free, so its next player is
    // created again.
    const bool wasTaken = std::exchange(match.playerPos.at(seat), actor != 0);
    if (actor == 0) {
        if (!match.seatSelected) match.assignPosition(seat);
    } else if (!wasTaken && actor != currentRoom()->localActor) {
        // Only for the other player; the local one is created in checkPlayerSittingPos, once the
        // claim is confirmed.
        match.createPlayer(seat, actor, wire::valueOf<std::string>(board, seatKey(kNameKey, seat)),
                           wire::valueOf<int>(board, seatKey(kRobotKey, seat)),
                           wire::valueOf<int>(board, seatKey(kFlagKey, seat)));
    }
}

void TGameClient::checkPlayerSittingPos(int seat) {
    GameScreen& match = *GameScreen::Instance;
    const int actor = wire::valueOf<int>(currentRoom()->properties, seatKey(kActorKey, seat));
    if (actor == 0) return; // The claim is still on its way.

    // Must be reset before the reload below, or LoadBoardFromProperties would come straight back
    // here without end.
    match.selectedSeatIndex = -1;
    match.playerPos.at(selectedArrowTemp) = true;
    if (actor == currentRoom()->localActor) {
        match.createPlayer(selectedArrowTemp, actor, MemoryGui::nickNameText, Versuspage::mee->indexValue,
                           prefs().getInt(storeManager::countryIndex));
    } else {
        // The other player's claim won, so the seat choice opens again and the reload offers what
        // is free.
        match.seatSelected = false;
        LoadBoardFromProperties();
    }
}

} // namespace ib
