/*
 * Runs a graph of clips, one state at a time. Each animation step first takes the transitions that
 * hold, then plays the current clip, stopping at every event on the way to move and pose the
 * object before the message goes out. Triggers and values are only stored when set, and are looked
 * at in the next step.
 */
#include "platform/motion/animator.h"

#include "platform/core/clocks.h"
#include "platform/core/object.h"
#include "platform/motion/animator_graph.h"

#include <algorithm>

namespace ib {
namespace {

/// Enough to pass through idle on the way to another clip; bounds a graph that goes round in circles.
constexpr int kMostTransitionsAFrame = 3;

} // namespace

void Animator::trigger(std::string_view name) {
    if (std::ranges::find(triggers_, name) == triggers_.end()) triggers_.emplace_back(name);
}

void Animator::setInt(std::string_view name, int value) {
    values_.insert_or_assign(std::string(name), value);
}

int Animator::getInt(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? 0 : found->second;
}

void Animator::rebind() {
    values_.clear();
    triggers_.clear();
    if (graph_) enter(0);
}

std::string_view Animator::stateName() const {
    return graph_ ? std::string_view(graph_->states.at(state_).name) : "";
}

void Animator::animate() {
    const float seconds = frameClock().delta();
    // Without elapsed time the triggers are kept too, since they are cleared only in
    // followTransitions.
    if (!graph_ || seconds <= 0) return;
    followTransitions();
    play(seconds);
}

void Animator::enter(std::size_t state) {
    state_ = state;
    time_ = 0;
    nextEvent_ = 0;
    // Also counts entering the same state again, which a comparison of state_ would miss.
    ++entries_;
    entered(graph_->states.at(state));
}

void Animator::followTransitions() {
    for (int taken = 0; taken < kMostTransitionsAFrame; ++taken) {
        const auto& transitions = graph_->states[state_].transitions;
        const auto next = std::ranges::find_if(transitions, [this](const Transition& way) { return allows(way); });
        if (next == transitions.end()) break;
        // Triggers that were not used stay for the next round, so that one step can pass through
        // several states.
        for (const std::string& used : next->triggers) std::erase(triggers_, used);
        enter(next->to);
    }
    triggers_.clear();
}

bool Animator::allows(const Transition& transition) const {
    // The cap lets kAtEnd work: time_ stops at the clip's length, so for a clip of 2 seconds the
    // wait is 2, not 1e9.
    if (time_ < std::min(transition.after, graph_->states[state_].length)) return false;
    const auto isSet = [this](const std::string& name) { return std::ranges::count(triggers_, name) > 0; };
    if (!std::ranges::all_of(transition.triggers, isSet)) return false;
    return transition.parameter.empty() || getInt(transition.parameter) == transition.value;
}

void Animator::play(float seconds) {
    const AnimatorState& state = graph_->states[state_];
    const unsigned entry = entries_;
    float end = time_ + seconds;
    while (true) {
        while (nextEvent_ < state.events.size() && state.events[nextEvent_].time <= end) {
            const ClipEvent& event = state.events[nextEvent_++];
            advanceTo(event.time);
            object().send(event.name, {.number = event.number});
            // The handler may have changed the state or ended this component; `state` and `end`
            // then no longer apply.
            if (entries_ != entry || !isLive()) return;
        }
        if (!state.loops || end < state.length) return advanceTo(end);
        advanceTo(state.length);
        // Carries the rest into the next round: from 0.9 in a clip of length 1, a frame of 0.3
        // plays to 1 and then from 0 to 0.2.
        end -= state.length;
        time_ = 0;
        nextEvent_ = 0;
    }
}

void Animator::advanceTo(float time) {
    const float from = std::exchange(time_, std::min(time, graph_->states[state_].length));
    if (const float distance = travel(from, time_); distance != 0) {
        object().setPosition(object().position() + object().forward() * distance);
    }
    // The elapsed time is not capped as time_ is: a finished clip stays at its length while `time
    // - from` still gives the frame's seconds.
    pose(time_, time - from);
}

} // namespace ib
