// Puts the library's poses, blows and gestures together into whole clips.
#pragma once

#include "art/moves/pose.h"

namespace ib::art {

inline constexpr float kSpecialSeconds = 8;

/// Seconds from the start of an attack, and how far it may step in (see Approach).
struct Tempo {
    float impact;
    float length;
    float longestStep;
    float blindStep;
};

Clip attackClip(std::string_view blow, const Tempo& tempo);
/// Into the pose `reaction` and back on guard.
Clip flinchClip(std::string_view reaction);
/// Ends on guard.
Clip introClip(int robot);
/// Ends in the pose to hold.
Clip winClip(int robot);
Clip specialClip(int robot);
/// What the special move of `attacker` does to the other robot. Ends on the floor.
Clip specialReactionClip(int attacker);

} // namespace ib::art
