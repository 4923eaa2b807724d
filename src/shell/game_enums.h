// GameEnums: stored keys that the configuration service sets up and the leaderboard writes.
#pragma once

namespace ib {

struct GameEnums {
    /// The signed-in player's leaderboard score.
    static constexpr const char* Distance = "Distanceata";
    static constexpr const char* Coins = "CoinsEarned";
    static constexpr const char* Keys = "Keys";
    static constexpr const char* missionsUnlocked = "missionsUnlocked";
};

} // namespace ib
