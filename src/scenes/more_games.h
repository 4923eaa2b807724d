// The way to the maker's other games.
#pragma once

#include "platform/core/object.h"

namespace ib {

/// Whether the settings or the configuration name any.
bool hasMoreGames();
/// A round button, 64 across, and the list that it opens.
void addMoreGames(Object& parent);

} // namespace ib
