// The way to the maker's other games.
#pragma once

#include "platform/core/object.h"

namespace ib {

/// A round button, 64 across, and the list that it opens. It is hidden while no other games are configured.
void addMoreGames(Object& parent, Vec2 at);

} // namespace ib
