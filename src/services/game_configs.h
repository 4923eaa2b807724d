// gameConfigs: the configuration service. It starts the game, holds the configuration document's values, and runs
// the ad actions of the pages that report to it.
#pragma once

#include "platform/core/per_run.h"
#include "platform/graphics/picture.h"
#include "shell/config_service.h"
#include "shell/star_rating.h"

namespace pugi {
class xml_document;
}

namespace ib {

class gameConfigs : public ConfigService {
public:
    static inline Ref<gameConfigs> mee;

    static constexpr const char* ACTION_Chart = "Actionchartboost";
    static constexpr const char* ACTION_Admob = "Actionadmob";
    static constexpr const char* kRatedKey = RatePopup::kRatedKey;

    // Set by the scene

    std::string adMobID = "admobid";
    std::string gameName = "yourgamename";
    std::string xmlNameInResouse = "allcommon";
    bool testingBuild = true;
    int gameXML_ID = 0;
    /// The spacing of the rate prompt; 0 switches it off.
    int ratingTimeInSec = 0;
    Ref<Object> newExitObjectU5;
    Ref<Object> AsyncLoaderObj;
    Ref<Object> updatePopup;
    static inline std::string& gamePackageID = perRun<std::string>();
    static inline bool& ForMobile = perRun(true);

    // Read from the configuration document

    /// Null until it is parsed.
    std::shared_ptr<const pugi::xml_document> xmlDoc;
    using Actions = std::vector<std::string>;
    static inline Actions& MENUfs = perRun<Actions>();
    static inline Actions& INGAMEfs = perRun<Actions>();
    static inline Actions& LEVELCOMPLETEfs = perRun<Actions>();
    static inline Actions& LEVELFAILfs = perRun<Actions>();
    static inline Actions& OTHERSfs = perRun<Actions>();
    static inline std::string& playStoreVersion = perRun<std::string>("0.1");
    static inline std::string& shareDynamicLink = perRun<std::string>();
    /// The least seconds of play between two interstitials.
    int AdmobTimer = 90;
    bool needAdRotation = false;

    void forlocalXML();
    void xmlparseNSetData(std::string_view text);

    // Start-up

    /// Loads the scene after the first, unless that has begun.
    static void loadmenusomedelay();
    void showAsyncLoader();

    // Pages

    void runActions(std::string_view page, int level = 0, int theme = 0) override;
    void shareGame() override { ShareNative300Dudiz(); }
    void loadActions(const Actions& actions);
    /// An interstitial when one is due, and otherwise perhaps the rate prompt.
    void showAbMobAdFinal5();

    // The device

    /// Opens the device's share sheet with the game's link.
    static void ShareNative300Dudiz();
    static void jarToast(const std::string& message) { jarclass("showUnityMsg", message); }
    static void shareWhatsapp(const std::string& message) { jarclass("shareWhatsapp", message); }
    static void shareTwitter(const std::string& message) { jarclass("shareTwitter", message); }
    static void shareFBMessenger(const std::string& message) { jarclass("shareFBMessenger", message); }
    static void jarclass(const std::string& method, const std::string& message);
    void FeedBack(const std::string& page);
    void AN_Button_Callfunction();

private:
    static inline bool& LoadedNextScene = perRun(false);

    void created() override;
    void firstFrame() override { startRoutine(startUp()); }
    void sceneLoaded() override;

    Routine startUp();
    Routine loadNextSceneForceFully(float seconds);
    bool handIdsToPlugin() const;
    void installstore();
    void applyDocument();
    void applyPacing();
    void applyPageString(std::string_view pages, const char* action);
    void applyOffers();
    void checkStoreVersion();
    bool isInterstitialDue() const;
    void offerRating();
    void nextRequest();

    std::optional<std::string> textAsset;
    std::string myversionCode = "1.0";
    // Times are on the game clock, which stands still in a pause.
    double adshowenAt = -90;
    double popUpTiming = 1;
    int requestAt = 75;
    /// 2 after an interstitial was shown, until the next is due.
    int nextRotAdIs = 1;
};

} // namespace ib
