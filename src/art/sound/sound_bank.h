// Every sound of the game, synthesised from the recipes in assets/sounds. The build runs this; the game plays the
// files.
#pragma once

#include "art/sound/signal.h"

#include <functional>

namespace ib::art {

/// Hands over each sound with its name ("menu/click"). A broken recipe is logged, skipped, and gives false.
bool synthesiseSounds(const std::function<void(const std::string& name, const Sound&)>& deliver);

} // namespace ib::art
