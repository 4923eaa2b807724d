/*
 * Reads and writes the stored slot choice and the stored flags, one digit for each slot.
 */
#include "shell/robot_slot.h"

#include "shell/stored_values.h"
#include "shell/wallet.h"

namespace ib {

static_assert(kOwnedRobots.firstValue.size() == kSlotCount && kReadyRobots.firstValue.size() == kSlotCount);

int selectedRobotSlot() {
    return storedInRange(storeManager::Selectedcharacterbyuser, 0, kSlotCount - 1, kFirstSelectedSlot);
}

std::string SlotFlags::read() const {
    return storedDigits(key, firstValue, '1');
}

// Rewrites the whole string from read, so the other slots keep their digits; a slot outside 0 to
// 44 throws.
void SlotFlags::set(int slot, bool value) const {
    std::string flags = read();
    flags.at(slot) = value ? '1' : '0';
    prefs().setText(key, flags);
}

} // namespace ib
