// The game's name as a machined sign, built from assets/data/logo.json.
#pragma once

#include "platform/graphics/picture.h"

namespace ib::art {

/// Adds the plate and then each letter below `sign`: one unit wide, centred, and read from -z.
void buildLogo(Object& sign);
/// On transparency, 5 : 1.
PicturePtr logoPicture();

} // namespace ib::art
