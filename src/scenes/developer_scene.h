// The developer's robot picker. Only the driver's "scene" command leads to it, so its few words are not localised.
#pragma once

#include "platform/core/scenes.h"

namespace ib {

inline constexpr const char* kDeveloperScene = "Playerselection";

SceneDefinition developerScene();

} // namespace ib
