/*
 * Turns each frame's touches, mouse and bound keys into calls on controls. Bound keys act through
 * fingers of their own, which are handed to the input before the touches are read, so a key press
 * takes the same path as a tap. Each finger has a Press from begin to end, which remembers the
 * control it holds and the one that would take a drag. Once it becomes a drag, the held control is
 * let go and gets no click.
 */
#include "platform/ui/ui.h"

#include "platform/core/fault.h"
#include "platform/graphics/camera.h"
#include "platform/ui/collider.h"
#include "platform/ui/placement.h"
#include "platform/ui/text_field.h"
#include "platform/ui/typefaces.h"

#include <algorithm>
#include <bitset>

namespace ib {
namespace {

/// How far a finger travels, in UI units, before it is a drag and no longer a tap.
constexpr float kDragThreshold = 10;
/// Clear of the ids of real fingers.
constexpr int kFirstKeyFinger = 1'000'000;

Pointer pointerOf(const Touch& touch) {
    // Screen y runs down and UI y runs up, so the delta is flipped as well as scaled.
    return {touch.finger, screenToUi(touch.position), touch.delta * Vec2{1, -1} / pixelsPerUiUnit()};
}

bool isUsable(const Control* control) {
    return control && control->isLive() && control->interactable;
}

/// Where a finger would press the object's control.
std::optional<Vec2> touchPointOf(const Object& object) {
    const auto* control = object.get<Control>();
    if (!control) return std::nullopt;
    const Vec2 centre = control->screenRect().centre();
    // A control with another one over its centre gets no finger, so a key cannot press what a tap
    // there would not reach.
    return canvasControlAt(centre) == control ? std::optional(centre) : std::nullopt;
}

} // namespace

Ui::Ui() : nextKeyFinger_(kFirstKeyFinger) {}
// Defined here, where Typefaces is complete, as the unique_ptr needs for deleting it.
Ui::~Ui() = default;

void Ui::add(Canvas& canvas) {
    std::erase_if(canvases_, [](const Ref<Canvas>& known) { return !known; });
    canvases_.emplace_back(canvas);
}

void Ui::add(KeyBinding& binding) {
    boundKeys_.push_back({binding, nextKeyFinger_++});
}

std::vector<Canvas*> Ui::canvases() const {
    std::vector<Canvas*> live;
    for (Canvas* canvas : canvases_) {
        if (canvas && canvas->isLive()) live.push_back(canvas);
    }
    // Stable, so canvases of equal order stay in the order in which they were added.
    std::ranges::stable_sort(live, {}, &Canvas::order);
    return live;
}

Typefaces& Ui::typefaces() {
    if (!typefaces_) typefaces_ = std::make_unique<Typefaces>();
    return *typefaces_;
}

void Ui::routeInput() {
    restKeyFingers();
    for (const Touch& touch : input().touches()) {
        const auto press = std::ranges::find(presses_, touch.finger, &Press::finger);
        if (touch.phase == Touch::Phase::Began) {
            guarded([&] { begin(touch); });
        } else if (press != presses_.end() && touch.phase == Touch::Phase::Moved) {
            guarded([&] { move(*press, touch); });
        } else if (press != presses_.end() && touch.phase == Touch::Phase::Ended) {
            guarded([&] { end(*press, touch); });
            presses_.erase(press);
        }
    }
    guarded([&] { followMouse(); });
    // After the touches, so that typed text goes to the field that has the focus once they are
    // handled.
    if (focusedField) guarded([&] { focusedField->edit(); });
}

void Ui::restKeyFingers() {
    // One control a key: Return presses one main button, however many a page has.
    std::bitset<32> pressing;
    // Keys already held by a binding are marked first, so that an earlier binding in the list
    // cannot take the same key as well. A key's number must be below 32, or set throws.
    for (const BoundKey& bound : boundKeys_) {
        if (bound.down && bound.binding) pressing.set(std::size_t(bound.binding->key));
    }
    for (BoundKey& bound : boundKeys_) {
        const KeyBinding* binding = bound.binding;
        // Letters go to a focused field, and Return ends its edit; Escape means nothing to a field.
        const bool typing = focusedField && binding && binding->key != Key::Escape;
        const bool wanted = binding && binding->isLive() && !typing && input().keyHeld(binding->key);
        // A key struck again is held at this moment too, so the fresh stroke is what ends the old
        // press; the code below can then start a new one in the same pass.
        if (bound.down && (!wanted || input().keyDown(binding->key))) {
            input().fingerUp(bound.finger);
            bound.down = false;
            pressing.reset(std::size_t(binding->key));
        }
        // Being held is enough, without a fresh stroke: a key whose control cannot be touched yet
        // is tried again each frame.
        if (!wanted || bound.down || pressing.test(std::size_t(binding->key))) continue;
        if (const auto point = touchPointOf(binding->object())) {
            input().fingerDown(bound.finger, *point);
            bound.down = true;
            pressing.set(std::size_t(binding->key));
        }
    }
    std::erase_if(boundKeys_, [](const BoundKey& bound) { return !bound.binding; });
    input().applyFingers();
}

// Looks from the control's own object upwards and returns the nearest usable taker, so an inner
// list wins over the one around it.
Control* Ui::dragTakerFor(Control* control) {
    for (Object* object = control ? &control->object() : nullptr; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            auto* candidate = dynamic_cast<Control*>(component.get());
            if (isUsable(candidate) && candidate->takesDrags()) return candidate;
        }
    }
    return nullptr;
}

void Ui::begin(const Touch& touch) {
    Control* control = controlAt(touch.position);
    // Done before the new control hears of the press, so the old field has ended its edit by then.
    // A tap on empty space blurs too, one on the field itself does not.
    if (focusedField && focusedField != control) focusedField->blur();

    // Looked up before control may be cleared: a list can still be dragged by a disabled button in
    // it.
    Control* dragTaker = dragTakerFor(control);
    // A second finger on a held control would click it twice.
    if (!isUsable(control) || control->pressed_) control = nullptr;
    presses_.push_back({touch.finger, touch.position, control, dragTaker});
    if (dragTaker && dragTaker != control) dragTaker->pointerDown(pointerOf(touch));
    if (!control) return;
    control->pressed_ = true;
    control->pointerDown(pointerOf(touch));
}

void Ui::move(Press& press, const Touch& touch) {
    // With no drag taker a press stays a press, however far the finger goes; end then decides by
    // where it lifts.
    if (!isUsable(press.dragTaker)) return;
    if (!press.dragging) {
        // The distance is in pixels, so the threshold is scaled: at 2 pixels a unit it is 20. Once
        // passed, it is not asked again, even if the finger returns.
        if (glm::distance(touch.position, press.start) < kDragThreshold * pixelsPerUiUnit()) return;
        press.dragging = true;
        // Emptying press.pressed is what keeps end from clicking the control after a drag.
        if (Control* control = std::exchange(press.pressed, nullptr)) {
            control->pressed_ = false;
            control->pointerUp(pointerOf(touch));
        }
    }
    // Passes this frame's delta alone; the way covered before the threshold is not made up for.
    press.dragTaker->dragged(pointerOf(touch));
}

void Ui::end(const Press& press, const Touch& touch) {
    if (press.dragging && press.dragTaker) press.dragTaker->dragEnded();
    Control* control = press.pressed;
    if (!control) return;
    control->pressed_ = false;
    control->pointerUp(pointerOf(touch));
    // Asked after pointerUp, which may have changed the control's state. A finger that slid off it
    // gives no click.
    if (isUsable(control) && controlAt(touch.position) == control) control->clicked();
}

void Ui::followMouse() {
    const std::optional<Vec2> mouse = input().hover();
    // Cleared before the new one is marked, so at most one control is hovered, and none when there
    // is no mouse.
    if (hovered_) hovered_->hovered_ = false;
    hovered_ = mouse ? canvasControlAt(*mouse) : nullptr;
    if (hovered_) hovered_->hovered_ = true;
    if (input().wheel() == Vec2{}) return;
    // The wheel goes where a drag begun at this place would go.
    if (Control* taker = dragTakerFor(hovered_)) taker->wheelTurned(input().wheel());
}

} // namespace ib
