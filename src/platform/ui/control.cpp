/*
 * Carries out what a control does once a touch reaches it: runs the bound operation, switches a
 * toggle and its looks, or hands a drag on.
 */
#include "platform/ui/control.h"

#include "platform/ui/ui.h"

namespace ib {

void Button::clicked() {
    // A copy: the operation may bind the button anew.
    if (const auto call = onClick.call) call();
}

void Toggle::setOn(bool on) {
    // Must be compared before setOnSilently overwrites the state.
    const bool changed = on != on_;
    setOnSilently(on);
    if (changed && onChange.call) onChange.call();
}

void Toggle::setOnSilently(bool on) {
    on_ = on;
    if (onLook) onLook->setShown(on);
    if (offLook) offLook->setShown(!on);
}

void DragArea::dragged(const Pointer& pointer) {
    if (onDrag) onDrag(pointer);
}

void DragArea::dragEnded() {
    if (onDragEnd) onDragEnd();
}

void KeyBinding::created() {
    Ui::current().add(*this);
}

} // namespace ib
