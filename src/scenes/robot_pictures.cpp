/*
 * Lists portraits in slot order, so that a portrait's index is its slot, and composes a robot's
 * full name.
 */
#include "scenes/robot_pictures.h"

#include "art/robots.h"
#include "shell/robot_slot.h"

namespace ib {

std::vector<PicturePtr> allRobotPortraits() {
    std::vector<PicturePtr> portraits;
    for (int slot = 0; slot < kSlotCount; ++slot) portraits.push_back(art::robotPortrait(slot));
    return portraits;
}

std::string markOfMode(int mode) {
    // Modes count from 0, so mode 2 gives three strokes.
    return "Mk " + std::string(mode + 1, 'I');
}

std::string fullNameOfSlot(int slot) {
    return fmt::format("{} {}", nameOfSlot(slot), markOfMode(modeOfSlot(slot)));
}

} // namespace ib
