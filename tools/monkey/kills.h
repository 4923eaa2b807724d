// Kills: ironbout-drive killed with no warning at random moments, each time started again on the same data.
#pragma once

#include <cstdint>

namespace ib::tools {

/// Prints what was lost, if anything; false when something was.
bool surviveKills(int kills, std::uint64_t seed);

} // namespace ib::tools
