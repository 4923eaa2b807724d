// Songs: tracks of step patterns, played on the synth's patches. assets/sounds/music.json describes the notation.
#pragma once

#include "art/sound/synth.h"

namespace ib::art {

/// A seamless stereo loop.
Sound playSong(Synth& synth, const AssetField& song);

} // namespace ib::art
