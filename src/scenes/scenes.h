// The game's scenes by name.
#pragma once

namespace ib {

/// Defines every scene, and asks for the first.
void defineScenes();

} // namespace ib
