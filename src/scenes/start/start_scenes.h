// The scenes that the game starts through, and the objects that the first of them leaves to all the others.
#pragma once

#include "platform/core/object.h"
#include "platform/core/scenes.h"

namespace ib {

inline constexpr const char* kFirstScene = "Boot";
inline constexpr const char* kSplashScene = "Premenu";

SceneDefinition firstScene();
SceneDefinition splashScene();
SceneDefinition titleScene();

// Kept across scenes

/// Returns the update popup that it holds.
Object& addToast();
void addQuitPage();
Object& addExitPage();
void addDeviceScreen();

} // namespace ib
