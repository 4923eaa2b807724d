// The popup that announces a newly unlocked mode, in the menu and on the map.
#pragma once

#include "menus/unlock_popup.h"

namespace ib {

/// How a mode looks wherever it is offered.
struct ModeLook {
    const char* key;
    const char* icon;
    Color color;
};
ModeLook lookOf(Mode mode);

/// It starts hidden.
Enablebuttonpopup& addUnlockPopup(Object& canvas);

} // namespace ib
