// What a player could touch and read on the screen right now.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace ib {

struct ReachableControl {
    Control* control = nullptr;
    Rect rect; ///< Screen pixels.
};

struct VisibleText {
    const Text* text = nullptr;
    Rect rect; ///< Screen pixels.
};

/// The controls with a handler that a touch at their centre would reach, in drawing order.
std::vector<ReachableControl> reachableControls();
/// Leaves out what is empty, transparent, off the screen, scrolled away or under an opaque page.
std::vector<VisibleText> visibleTexts();

} // namespace ib
