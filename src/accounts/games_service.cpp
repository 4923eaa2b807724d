/*
 * Opens the games service's leaderboard and achievements through the device plugin, but only while
 * isSignG is set. Two messages set and clear that flag, and created() registers for both.
 */
#include "accounts/games_service.h"

#include "platform/core/log.h"
#include "platform/device/plugin.h"
#include "platform/storage/settings.h"

namespace ib {

std::string GSConfig::LeaderBoardID() {
    return settings().text("gamesLeaderboardId");
}

void GSConfig::ShowLeaderBoard() {
    // Without a leaderboard id in the settings there is no board to name, so nothing is called
    // even when the player is signed in.
    if (isSignG && !LeaderBoardID().empty()) callPlugin(kServiceClass, "showLeaderboard", {LeaderBoardID()});
}

void GSConfig::ShowAchievements() {
    if (isSignG) callPlugin(kServiceClass, "showAchievements");
}

void GSConfig::created() {
    obj = this;
    onMessage("authenticationSucceededEvent", [this](const std::string& text) { authenticationSucceededEvent(text); });
    onMessage("HandleAuthenticationFailedEvent",
              [this](const std::string& text) { HandleAuthenticationFailedEvent(text); });
}

void GSConfig::authenticationSucceededEvent(const std::string&) {
    isSignG = true;
}

void GSConfig::HandleAuthenticationFailedEvent(const std::string&) {
    log::info("Sign in failed GPG");
    isSignG = false;
}

} // namespace ib
