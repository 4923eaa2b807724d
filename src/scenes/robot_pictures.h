// The robots' pictures and names by slot, as pages list them.
#pragma once

#include "platform/graphics/picture.h"

namespace ib {

std::vector<PicturePtr> allRobotPortraits();
/// "Mk II", for mode 1.
std::string markOfMode(int mode);
/// "Coyote Mk II"
std::string fullNameOfSlot(int slot);

} // namespace ib
