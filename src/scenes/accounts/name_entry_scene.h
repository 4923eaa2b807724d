// The scene "MenuStart", in which a new player picks a flag and a name, and the login that follows from them.
#pragma once

#include "platform/core/scenes.h"

namespace ib {

SceneDefinition nameEntryScene();

/// The kept objects of the backend login and of online play; for the first scene.
void addBackendConnection();

} // namespace ib
