// Everything that is laid over a running fight: gauges, controls, banners, popups and the result.
#pragma once

#include "platform/core/object.h"

namespace ib {

class UIcontrol;

/// What the tutorial lights, hides and locks.
struct FightHud {
    UIcontrol* hud = nullptr;
    Object* canvas = nullptr;
    Object *left = nullptr, *right = nullptr, *up = nullptr, *down = nullptr;
    Object *heavy = nullptr, *light = nullptr, *block = nullptr;
    /// The player's three meters.
    Object *fatalSet = nullptr, *shieldSet = nullptr, *powerSet = nullptr;
};

FightHud buildFightHud(Object& parent);

/// Canvas pixels from the screen's left and right edges to the inner edge of the fight controls, with a margin.
Vec2 fightControlsReach();

/// Its two halves.
void addGauges(FightHud& parts);
void addFightControls(FightHud& parts);

} // namespace ib
