// The energy panel and its refill popup, for any scene that shows them.
#pragma once

#include "platform/core/object.h"

namespace ib {

class Energyset;

inline constexpr Vec2 kEnergyPanelSize{296, 56};

/// The panel is centred `at` in `parent`, and a tap on it opens the popup. `popupParent` is at the screen's centre and
/// draws over the page. Energy comes back only while the panel is shown.
Energyset& addEnergyPanel(Object& parent, Vec2 at, Object& popupParent);

} // namespace ib
