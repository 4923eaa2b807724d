// The first scene's sequence, and the three ways in which it moves on.
#include "platform/core/log.h"
#include "platform/device/analytics.h"
#include "platform/device/plugin.h"
#include "platform/storage/assets.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "services/first_scene_loader.h"
#include "services/game_configs.h"
#include "services/plus_buttons.h"
#include "shell/localisation.h"

namespace ib {

// Publishes the service and makes it outlive the first scene, since pages in later scenes report
// to it. The exit object has to be kept separately.
void gameConfigs::created() {
    constexpr float kWatchdogSeconds = 10;
    object().keepAcrossScenes();
    if (newExitObjectU5) newExitObjectU5->keepAcrossScenes();
    mee = this;
    current = this;
    // Runs apart from startUp, which can end early, so the first scene is still left after 10
    // seconds if its loader is there.
    startRoutine(loadNextSceneForceFully(kWatchdogSeconds));
}

Routine gameConfigs::startUp() {
    constexpr const char* kInstalledKey = "firsttimeinstall";
    if (ForMobile && !prefs().has(kInstalledKey)) {
        // Set before the report goes out, so the install is reported at most once even if sending
        // fails.
        prefs().setFlag(kInstalledKey, true);
        installstore();
    }

    const auto check = [](const std::string& message) {
        log::warn("{}", message);
        jarToast(message);
    };
    if (gameName == "yourgamename") check("Check: Game name Not mentioned..");
    if (testingBuild) check("Check: Its Only For Testing, Not a Release Build, All Ads are ON");
    if (adMobID == "admobid") check("Check: Admob ID not Mentioned.");

    const auto version = callPlugin(Plugin::kMainClass, "getVersionName");
    // Without an answer from the plugin the document is not read here, and moving on is left to
    // the timed fallback.
    if (!version) co_return;
    myversionCode = *version;

    co_await waitSeconds(0.5f);
    if (!handIdsToPlugin()) co_return;
    // The default name reads "data/allcommon.xml". The result stays empty when there is no such
    // asset, which the last check reports.
    textAsset = assets().read("data/" + xmlNameInResouse + ".xml");
    forlocalXML();
    if (!textAsset) check("Check: Not Found " + xmlNameInResouse + " XML in Resource");
}

bool gameConfigs::handIdsToPlugin() const {
    // Only whether the plugin answered counts, not what it said.
    return callPlugin(Plugin::kMainClass, "SetIDsToJar", {adMobID, gameName}).has_value();
}

Routine gameConfigs::loadNextSceneForceFully(float seconds) {
    co_await waitSeconds(seconds);
    // loadmenusomedelay tests this flag as well; testing it here avoids a false warning.
    if (LoadedNextScene) co_return;
    log::warn("-- Loading next scene forcefully");
    loadmenusomedelay();
}

void gameConfigs::loadmenusomedelay() {
    // The loader is tested first, so a call made without one leaves the flag unset and a later
    // call can still load. The exchange then lets only the first of the timer and the fallback
    // start the load.
    if (!ImageLoader::mee || std::exchange(LoadedNextScene, true)) return;
    ImageLoader::mee->AsyncOperationObj = scenes().loadWithProgress(ImageLoader::mee->menuLevelName);
}

void gameConfigs::showAsyncLoader() {
    if (AsyncLoaderObj) AsyncLoaderObj->send("showme");
}

void gameConfigs::sceneLoaded() {
    trackScreen(scenes().currentName());
    // The first scene's own arrival is not the end of a load.
    if (AsyncLoaderObj && LoadedNextScene) AsyncLoaderObj->send("hideme");
    if (scenes().currentName() != "Menu") hidePlusButtons();
}

void ImageLoader::created() {
    // Needed early, because the install report sent from startUp carries this id.
    gameConfigs::gamePackageID = gamePackageName;
}

void ImageLoader::firstFrame() {
    mee = this;
    gameConfigs::gamePackageID = gamePackageName;
}

void ImageLoader::loadImageForMenuAd() {
    // The delay counts from this call, in seconds.
    startTimer("loadmenusomedelay", float(menuLevelLoadTime), gameConfigs::loadmenusomedelay);
}

void ImageLoader::update() {
    // Stays null until loadmenusomedelay stores the running load.
    if (!AsyncOperationObj) return;
    // Progress is stretched so that the bar is full at about 0.87. A progress of 0.5 gives 0.575,
    // shown as 57%.
    const float value = std::clamp(AsyncOperationObj->progress * 1.15f, 0.f, 1.f);
    if (ProgressBar) ProgressBar->localScale.x = value;
    if (ProgressStatus) ProgressStatus->text = fmt::format("{} {}%", localised("Loading"), int(value * 100));
}

} // namespace ib
