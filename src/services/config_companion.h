// GameConfigs2015: the configuration service's companion. It takes the plugin's answers, sends the referrer and
// e-mail reports, and holds the more-games list.
#pragma once

#include "platform/core/application.h"
#include "platform/core/per_run.h"
#include "platform/core/signal.h"
#include "platform/graphics/picture.h"

#include <map>

namespace ib {

class GameConfigs2015 : public Component {
public:
    static constexpr const char* PGS_KEY = "PGSSignedIn";

    static inline bool& isNewUser = perRun(true);
    static inline bool& ShowAchievementsOnSignIn = perRun(false);
    static inline bool& ShowLeaderBoardsOnSignIn = perRun(false);

    static inline auto& allMoregamesImgData = perRun<std::vector<std::string>>();
    static inline auto& allMoregamesLinkData = perRun<std::vector<std::string>>();
    /// By address; a picture is missing until it has arrived.
    static inline auto& MoreGameImages = perRun<std::map<std::string, PicturePtr>>();

    static bool isWifi_OR_Data_Availble() { return application().networkReachable; }

    GameConfigs2015();

    void setMoreGames();
    void myreferrer(const std::string& referrer);
    void OnEmail(const std::string& address);
    void shareFBWithRef(const std::string& message);

private:
    void created() override;
    void firstFrame() override;

    void loadMgImage(std::size_t entry);
    void referrerstore(const std::string& referrer);
    void storeEmail(std::string address);
    void webviewcallback(const std::string& showing);
    void HandleauthenticationFailedEvent(const std::string& reason);
    void onMenuPageAdEvent();

    bool processingRef = false;
};

} // namespace ib
