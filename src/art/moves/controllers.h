// The state machines of the robots: which parameter plays which clip, and which events the game gets from it.
#pragma once

#include "art/moves/pose.h"

#include <map>
#include <memory>

namespace ib::art {

enum class Role { Player, Opponent, Duel, Show };

struct Controller {
    Role role;
    AnimatorGraph graph;
    std::vector<Clip> clips; ///< By state.
    /// By Clip::reaction. All are as long as the flinch states' own clips, which they stand in for.
    std::map<std::string, Clip, std::less<>> flinches;
};

// Names of states that the animator treats specially.
inline constexpr std::string_view kFlinchState = "flinch";
inline constexpr std::string_view kSpecialState = "special";

/// Built once a run. `slot` is 0 to 44.
std::shared_ptr<const Controller> controllerOf(Role role, int slot);

} // namespace ib::art
