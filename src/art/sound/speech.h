// The announcer's raw voice.
#pragma once

#include "art/sound/signal.h"

namespace ib::art {

/// `rate` below 1 lowers and slows it, like a tape. The result peaks at 1.
Samples speak(const std::string& words, float rate);

} // namespace ib::art
