/*
 * Gathers the host's events and hands them out frame by frame. Keys, edits and wheel turns collect
 * in the `next` members, which beginFrame swaps in; finger events wait in a queue and are applied
 * to the touch list until one doesn't fit the present frame. That one and those behind it stay
 * queued in order, even when they belong to other fingers.
 */
#include "platform/core/input.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ib {
namespace {

constexpr auto kKeyNames = std::to_array<std::string_view>(
    {"Escape", "Return", "Space", "Tab",  "Backspace", "Delete",   "Home",      "End",  "Paste",
     "Left",   "Right",  "Up",    "Down", "PageUp",    "PageDown", "D",         "F",    "G",
     "Q",      "W",      "1",     "2",    "3",         "4",        "SelectAll", "Copy", "Cut"});
// Catches a missing or extra name, but not a wrong order: the names must follow the order of Key.
static_assert(kKeyNames.size() == std::size_t(Key::Cut) + 1);

} // namespace

std::string_view keyName(Key key) {
    return kKeyNames.at(std::size_t(key));
}

std::optional<Key> keyFromName(std::string_view name) {
    const auto found = std::ranges::find(kKeyNames, name);
    if (found == kKeyNames.end()) return std::nullopt;
    return Key(found - kKeyNames.begin());
}

const Touch* Input::pointerDown() const {
    const auto found = std::ranges::find(touches_, Touch::Phase::Began, &Touch::phase);
    return found == touches_.end() ? nullptr : &*found;
}

bool Input::keyDown(Key key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

void Input::pressKey(Key key, bool shift) {
    nextKeys_.push_back(key);
    nextEdits_.push_back({.key = key, .shift = shift});
}

void Input::type(std::string_view text) {
    if (text.empty()) return;
    // Text joins the text before it but never passes a key: "a", "b", Left, "c" gives the three
    // steps "ab", Left and "c".
    if (nextEdits_.empty() || nextEdits_.back().key) nextEdits_.emplace_back();
    nextEdits_.back().text += text;
}

void Input::beginFrame() {
    keys_ = std::exchange(nextKeys_, {});
    edits_ = std::exchange(nextEdits_, {});
    wheel_ = std::exchange(nextWheel_, {});

    // An ended touch has been seen for its frame; it must go before the queue is applied, or the
    // same finger could not begin again.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : touches_) touch = {touch.finger, Touch::Phase::Resting, touch.position};
    applyFingers();
}

void Input::applyFingers() {
    while (!queue_.empty() && apply(queue_.front())) queue_.pop_front();
}

bool Input::apply(const Touch& event) {
    using enum Touch::Phase;
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    if (touch == touches_.end()) {
        // A move or release of a finger that isn't down is used up without effect.
        if (event.phase == Began) touches_.push_back(event);
        return true;
    }
    if (touch->phase == Began || touch->phase == Ended) return false;
    if (event.phase == Ended) {
        // The release waits a frame, so that the last movement is still seen.
        if (touch->phase == Moved) return false;
        touch->phase = Ended;
    } else if (event.position != touch->position) {
        *touch = {event.finger, Moved, event.position, touch->delta + event.position - touch->position};
    }
    return true;
}

} // namespace ib
