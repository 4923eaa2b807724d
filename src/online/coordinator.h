// GameScreen: the coordinator of an online match, from its arena's opening until the main menu's. It connects, starts
// the room, knows who sits where, and sends the match's events.
#pragma once

#include "match/online_room.h"
#include "platform/core/object.h"

namespace ib {

class AIplayercontroller;

/// On each robot of an online fight: the player that it stands for.
class playerScreen : public Component {
public:
    int PhotonID = -1;    ///< The player's actor number in the room.
    int playerIndex = -1; ///< The seat.

    void setPlayerIndex(int seat, int actor) {
        playerIndex = seat;
        PhotonID = actor;
    }
};

class GameScreen : public OnlineMatch {
public:
    static inline Ref<GameScreen> Instance;

    /// By seat; empty until the match controller makes the robots.
    std::array<Ref<playerScreen>, 2> playersList;

    /// By seat: it has been seen taken.
    std::array<bool, 2> playerPos{};
    /// The local player holds or has claimed a seat.
    bool seatSelected = false;
    /// The seat of a claim that is not yet confirmed, or -1.
    int selectedSeatIndex = -1;

    // Seats and actor numbers are -1 until known.
    int myPlayerPosIndex = -1;
    int myPlayerPhotonID = -1;
    int otherPlayerPhotonID = -1;

    bool myPlayerReady = false;
    bool otherPlayerReady = false;

    // Connecting

    /// Unless the wait is called off, the connection is judged weak after that long.
    void awaitConnection(float seconds = kSecondsToConnect);
    /// Ends that wait, and takes the loading screen off the tables.
    void openTables();
    void StartRoom();

    // Seats

    void assignPosition(int seat);
    void createPlayer(int seat, int actor, const std::string& name, int robotSlot, int flag);
    void firstTimeGame();
    void seatRobots(Object& player, Object& opponent) override;
    /// Null until the robots are made.
    AIplayercontroller* remoteRobot() const;
    /// The service says that the other player has left: in a fight, the local player wins.
    void opponentLeft();
    /// This device's own connection to the service is lost: a fight under way is not paid, and the player is told.
    void connectionLost();
    /// Something came from the other player.
    void heardOpponent();

    // Events

    void setPlayerReady();
    void CheckIsFightStart();
    void sendPlayerActions(const FightAction& action) override;
    void sendFatalButtonEnableEvent(bool FatalStatus) override;
    void sendGoInGame() override;
    void sendRematch() override;
    void ReMatchAccept() override;
    void ReMatchDeny() override;
    void startedWithAI() override;

    bool isMasterClient() const override;
    bool hasOpponent() const override;
    bool isKnownToBackend() const override;

private:
    static constexpr float kSecondsToConnect = 10;

    void created() override;
    void firstFrame() override;
    void update() override;
    void checkWeakInternetConnection();
    /// An online fight is under way, and undecided.
    bool isFightOn() const;
    /// Holds the fight still while the other side is silent.
    void holdFight(bool held);

    bool watching_ = false;
    bool held_ = false;
    double lastHeardAt_ = 0, lastSaidAt_ = 0; ///< Unscaled seconds.
};

} // namespace ib
