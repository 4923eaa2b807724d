// The fight's line to the other player's device in an online match.
#pragma once

#include "platform/core/component.h"

#include <array>
#include <string>

namespace ib {

/// What a robot does, as it travels. Numbers are decimal text; an empty text is a field that is not carried.
struct FightAction {
    enum Slot { Walk, Punch, Kick, HitTaken, Block, Power, kSlotCount };
    using Slots = std::array<std::string, kSlotCount>;

    static constexpr const char* kEmptySlot = "-1";
    static constexpr const char* kNoPosition = "100";
    static constexpr const char* kForward = "1";
    static constexpr const char* kBack = "0";
    static constexpr const char* kBlockHeld = "1";
    static constexpr const char* kBlockReleased = "0";
    static constexpr const char* kShield = "0";
    static constexpr const char* kPowerPunch = "1";
    static constexpr const char* kSpecialMove = "2";
    /// As `fromAction`: the sender's round has ended, and this is its last record of it.
    static constexpr const char* kRoundOver = "roundOver";

    static Slots emptySlots() { return {kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot}; }

    Slots actions = emptySlots(); ///< "action1" to "action6".
    std::string playerPosX;       ///< The sender's robot, in the sender's arena.
    std::string AIPosX;           ///< The receiver's robot, in the sender's arena.
    std::string health;           ///< The receiver's new health.
    std::string Playerhealth;
    std::string fromAction;
};

/// The online match coordinator is one. The fight uses it only while storeManager::isMultiPlayer is set.
class FightLink : public Component {
public:
    static inline Ref<FightLink> current;
    /// `current` in an online fight, otherwise null.
    static FightLink* online();

    virtual void sendPlayerActions(const FightAction& action) = 0;
    virtual void sendFatalButtonEnableEvent(bool FatalStatus) = 0;
    /// This device is the room's master client, whose positions hold for both.
    virtual bool isMasterClient() const = 0;
    /// Both players have their seats, and the other one is still in the room.
    virtual bool hasOpponent() const = 0;
};

} // namespace ib
