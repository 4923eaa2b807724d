// The online room as the match, its versus page and its result see it: OnlineMatch, the match's coordinator on this
// device (who the other player is, the start, the rematch), and OnlineRoom, the client of the room service.
#pragma once

#include "fight/fight_link.h"

#include <string>

namespace ib {

struct Room;

/// The online coordinator (GameScreen) is one. It lives from an online arena's opening until the main menu's.
class OnlineMatch : public FightLink {
public:
    static inline Ref<OnlineMatch> current;

    /// The room's first game has begun.
    bool gameStarted = false;
    /// The round's start has been given, both players being ready; the match clears it before the next round.
    bool initialGameStarted = false;
    /// The connection is judged weak: a table pick leads to the fallback opponent.
    bool isForceLoadGameInWeakCondition = false;
    /// The other player has asked for a rematch, and has had no answer.
    bool isRematchOffered = false;

    // The other player; the seat is -1 until known.
    int otherPlayerPosIndex = -1;
    std::string otherPlayerName;
    int otherPlayerCountryIndex = 0;

    /// Gives each of the fight's robots its seat record.
    virtual void seatRobots(Object& player, Object& opponent) = 0;
    /// Tells the other player to leave the versus page for the fight.
    virtual void sendGoInGame() = 0;
    virtual void sendRematch() = 0;
    virtual void ReMatchAccept() = 0;
    virtual void ReMatchDeny() = 0;
    /// Tells the other player that this one has gone on to the fallback opponent.
    virtual void startedWithAI() = 0;
    /// The game backend knows the player: the rematch's messages go out only then.
    virtual bool isKnownToBackend() const = 0;
};

/// The game's client of the room service (TGameClient) is one. It lives as long as the game.
class OnlineRoom {
public:
    static inline OnlineRoom* current = nullptr;

    /// Null outside a room.
    virtual const Room* currentRoom() const = 0;
    /// 0 outside a room.
    virtual int playerCount() const = 0;
    /// Nobody else can find or join it.
    virtual void closeRoom() = 0;
    /// Leaves the room, if in one, and stops looking for one.
    virtual void backToLobby() = 0;
    /// Leaves the room for the main menu.
    virtual void reloadMultiPlayerScene() = 0;

protected:
    ~OnlineRoom() = default;
};

} // namespace ib
