// The scenes "Theme1" to "Theme9": the versus page, then the fight with its HUD, then the result.
#pragma once

#include "platform/core/scenes.h"

namespace ib {

/// `arena` is 0 to 8.
SceneDefinition arenaScene(int arena);

} // namespace ib
