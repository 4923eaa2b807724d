// The states and transitions that an Animator runs.
#pragma once

#include <string>
#include <vector>

namespace ib {

struct ClipEvent {
    float time = 0;
    std::string name;
    int number = 0;
};

/// Taken when everything it names holds.
struct Transition {
    static constexpr float kAtEnd = 1e9f;

    std::size_t to = 0;
    std::vector<std::string> triggers; ///< Used up by the transition.
    std::string parameter;             ///< A bool or int that must equal `value`.
    int value = 1;
    float after = 0; ///< Seconds into the clip; anything past its length means its end.
};

struct AnimatorState {
    std::string name;
    float length = 1;
    /// A clip that does not loop holds its last pose until a transition is taken.
    bool loops = false;
    std::vector<ClipEvent> events;       ///< Sorted by time.
    std::vector<Transition> transitions; ///< The first that holds is taken.
};

struct AnimatorGraph {
    std::vector<AnimatorState> states; ///< Starts in the first.
};

} // namespace ib
