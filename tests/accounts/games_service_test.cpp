// The games-service hooks open the service's pages only while the service says that the player is signed in.
#include "accounts/games_service.h"
#include "platform/device/plugin.h"
#include "platform/storage/settings.h"
#include "support/wired.h"

namespace ib::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records each call as text, such as type.method(a,b), and answers with an empty string, so a test
// can compare name, order and arguments at once.
class RecordingPlugin : public Plugin {
public:
    std::optional<std::string> call(std::string_view type, std::string_view method,
                                    const Arguments& arguments) override {
        calls.push_back(fmt::format("{}.{}({})", type, method, fmt::join(arguments, ",")));
        return "";
    }
    std::vector<std::string> calls;
};

class GamesService : public EngineTest {
protected:
    std::vector<std::string> pressBoth() {
        // Cleared first, so the result covers this round of presses alone.
        plugin.calls.clear();
        GSConfig::ShowLeaderBoard();
        GSConfig::ShowAchievements();
        GSConfig::CheckAchievments();
        return plugin.calls;
    }

    // Declared before config, so it is constructed first and destroyed last.
    RecordingPlugin plugin;
    GSConfig& config = wired<GSConfig>();
};

TEST_F(GamesService, OpensItsPagesOnlyBetweenASignInAndAFailure) {
    settings().set("gamesLeaderboardId", std::string("board7"));
    // A configured leaderboard id must not be enough to open anything.
    EXPECT_THAT(pressBoth(), IsEmpty());

    config.object().send("authenticationSucceededEvent", {.text = "player"});
    // Three hooks ran but two calls are expected: CheckAchievments must not reach the plugin, and
    // the leaderboard call must carry the id set above.
    EXPECT_THAT(pressBoth(), ElementsAre("org.ironbout.games.GamesService.showLeaderboard(board7)",
                                         "org.ironbout.games.GamesService.showAchievements()"));

    // The failure has to undo the earlier sign-in as well as log it.
    config.object().send("HandleAuthenticationFailedEvent", {.text = "gone"});
    EXPECT_TRUE(logged.contains("Sign in failed GPG"));
    EXPECT_THAT(pressBoth(), IsEmpty());
}

} // namespace
} // namespace ib::test
