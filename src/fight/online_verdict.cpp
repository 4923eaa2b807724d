// How two devices come to the same verdict on a round.
//
// Each decides the other robot's health, so both may see a winning blow before they hear of the other's. Each
// therefore closes its round with a record of its own, and the round is judged only once the other's has arrived: by
// then both know both healths. The same record keeps what is done in one round from being replayed in another.
#include "fight/opponent_robot.h"

#include "fight/hit_models.h"
#include "fight/player_robot.h"
#include "platform/core/clocks.h"

namespace ib {
namespace {

/// A device that has been silent for this long is not waited for.
constexpr float kSecondsOfPatience = 10;

} // namespace

Routine AIplayercontroller::judgeOnlineRound() {
    const auto isAwaited = [this] {
        const FightLink* link = FightLink::online();
        return link && link->hasOpponent() && remoteRound_ <= round_;
    };
    for (float waited = 0; isAwaited() && waited < kSecondsOfPatience; waited += frameClock().delta()) {
        co_await nextFrame();
    }

    Playerhitcontroller& own = *_playermovement->_playerhitcontroller;
    AIhitcontroller& other = *_AIhitcontroller;
    // Where both robots fall together, the round goes to the room's master client.
    const bool isMaster = FightLink::online() && FightLink::online()->isMasterClient();
    if (other.Health <= 0 && (own.Health > 0 || isMaster)) {
        own.rise();
        other.ShowplayerWinanim();
    } else {
        other.rise();
        own.ShowAIplayerWinanim();
    }
}

} // namespace ib
