// Robot slots: 15 robots in 3 modes each, slot = robot * 3 + mode, and what is stored for each slot.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ib {

inline constexpr int kRobotCount = 15;
inline constexpr int kModeCount = 3;
inline constexpr int kSlotCount = kRobotCount * kModeCount;
/// The robot that a new player fights with.
inline constexpr int kFirstSelectedSlot = 2;

inline constexpr std::array<std::string_view, kRobotCount> kRobotNames{
    "Boyanepote", "Christmasbot", "Cleaver",     "Communistsmasher", "Coyote",
    "Driller",    "Executioner",  "Garammasala", "Gunner",           "Liberty",
    "Maxstrong",  "Redsparrow",   "Sandman",     "Sumoistnoodle",    "Sunshinegirl"};

constexpr int slotOf(int robot, int mode) {
    return robot * kModeCount + mode;
}
constexpr int robotOfSlot(int slot) {
    return slot / kModeCount;
}
constexpr int modeOfSlot(int slot) {
    return slot % kModeCount;
}
constexpr bool isRobotSlot(int slot) {
    return slot >= 0 && slot < kSlotCount;
}
constexpr int healthOfSlot(int slot) {
    return 100 * (slot + 1);
}
constexpr std::string_view nameOfSlot(int slot) {
    return kRobotNames.at(robotOfSlot(slot));
}

/// The slot that the player fights with; always a valid one.
int selectedRobotSlot();

/// A stored string with a '0' or '1' for each slot. Reading repairs a damaged one.
struct SlotFlags {
    const char* key;
    std::string_view firstValue;

    std::string read() const;
    bool has(int slot) const { return read().at(slot) == '1'; }
    void set(int slot, bool value) const;
};

inline constexpr SlotFlags kOwnedRobots{"Charactesunlocked", "100001000000000000000000000000000000000000000"};
/// Robots whose wait after buying is over.
inline constexpr SlotFlags kReadyRobots{"Characterwaitstatus", "111111100000000000000000000000000000000000000"};

} // namespace ib
