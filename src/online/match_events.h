// What two players' devices tell each other. Every code and key here binds both ends.
#pragma once

#include "fight/fight_link.h"
#include "platform/net/wire/rooms.h"

namespace ib {

enum class MatchEvent {
    GoInGame = 115,
    Ready = 116,
    Actions = 117,
    Fatal = 118,
    /// Empty; sent now and then during a fight, so that the other side can tell silence from stillness.
    Alive = 119,
    ReMatch = 156,
    ReMatchAccept = 157,
    ReMatchDeny = 158,
    StartedAI = 159,
};

inline constexpr const char* kGoInGameKey = "goInGame";
inline constexpr const char* kReadyKey = "ready";
inline constexpr const char* kFatalKey = "Fatal";
inline constexpr const char* kRematchKey = "rematch";

wire::Table tableOf(FightAction action);
/// None when an action slot is missing, or a value is no text.
std::optional<FightAction> fightActionOf(const wire::Table& content);

} // namespace ib
