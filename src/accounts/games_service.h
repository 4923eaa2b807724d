// GSConfig: where a device's games service attaches, with its leaderboard and achievements. This system attaches
// none: the service's pages open only after it has said that the player is signed in, which here it never does.
#pragma once

#include "platform/core/component.h"
#include "platform/core/per_run.h"

namespace ib {

class GSConfig : public Component {
public:
    /// The device class that would carry the service.
    static constexpr std::string_view kServiceClass = "org.ironbout.games.GamesService";

    static inline Ref<GSConfig> obj;
    /// The player is signed in to the service.
    static inline bool& isSignG = perRun(false);

    /// The setting "gamesLeaderboardId".
    static std::string LeaderBoardID();

    static void ShowLeaderBoard();
    static void ShowAchievements();
    /// The service keeps no progress of this game's own: nothing is reported after a level.
    static void CheckAchievments() {}

    // The service's answers, which arrive as messages of the same names.
    void authenticationSucceededEvent(const std::string& player);
    void HandleAuthenticationFailedEvent(const std::string& reason);

private:
    void created() override;
};

} // namespace ib
