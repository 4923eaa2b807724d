/*
 * Keeps the ad clients of both networks, starts them and turns their events into log lines,
 * reloads and rewards. created() makes the rewarded client and initialises both networks; the
 * first interstitial and rewarded video are loaded when admanager asks in its first frame. Either
 * network's finished reward goes through payReward() to admanager, which knows what was promised.
 * Banners live in one slot per position, and a new request replaces what the slot held.
 */
#include "services/ad_wrapper.h"

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "services/ad_facade.h"
#include "shell/stored_values.h"

namespace ib {
namespace {

// The common end of both networks' rewards. Without an admanager the reward is dropped.
void payReward() {
    if (admanager::instance) admanager::instance->rewardOfRewardedVideo();
}

} // namespace

void AdmobAds::created() {
    // Returns before the networks are touched, so a duplicate neither initialises them again nor
    // takes over the instance.
    if (instance) return object().destroy();
    instance = this;
    object().keepAcrossScenes();

    rewardedAd = UnitAdNetwork::current().rewardedVideo(rewarded_Ad_ID);
    rewardedAd->listener = whileAlive(&AdmobAds::onRewardedEvent);
    UnitAdNetwork::current().initialise(GameID);
    PlacementAdNetwork::current().initialise(UnityAdId);
}

void AdmobAds::firstFrame() {
    PlacementAdNetwork::current().onFinish = whileAlive(&AdmobAds::onPlacementFinished);
}

// Makes a new client each time, in place of the last one. The listener is set before load() so
// that no event of the load is missed.
void AdmobAds::requestInterstital() {
    interstitial = UnitAdNetwork::current().interstitial(InterstitialAdID);
    interstitial->listener = whileAlive(&AdmobAds::onInterstitialEvent);
    interstitial->load();
}

void AdmobAds::ShowAdmobInterstitialAd() {
    if (isInterstitialLoaded()) interstitial->show();
}

void AdmobAds::onInterstitialEvent(AdEvent event, const std::string& message) {
    switch (event) {
    case AdEvent::Loaded: return log::debug("Ad Loaded");
    case AdEvent::FailedToLoad: return log::warn("couldnt load ad{}", message);
    case AdEvent::Opened: return log::debug("Ad Opened");
    case AdEvent::LeftApplication: return log::debug("Ad left the application");
    case AdEvent::EarnedReward: return;
    // Asks for the next interstitial as soon as one is closed, so that it has time to load before
    // the next show.
    case AdEvent::Closed: log::debug("Ad Closed"); return requestInterstital();
    }
}

void AdmobAds::loadRewardVideo() {
    rewardedAd->load();
}

// With nothing loaded this starts a load and shows nothing; the player has to ask again.
void AdmobAds::showAdmobRewardedVideoAd() {
    if (isRewardedLoaded()) return rewardedAd->show();
    loadRewardVideo();
    log::info("Rewarded Video ad not loaded");
}

void AdmobAds::onRewardedEvent(AdEvent event, const std::string& /*message*/) {
    switch (event) {
    case AdEvent::Loaded: return log::debug("Video Loaded");
    case AdEvent::FailedToLoad: return log::warn("Video not loaded");
    case AdEvent::Opened: return log::debug("Video Loading");
    case AdEvent::Closed: return log::debug("Video Loading failed");
    case AdEvent::LeftApplication: return log::debug("Video left the application");
    // The reward hangs on this event and not on Closed, so a video that is merely closed pays
    // nothing.
    case AdEvent::EarnedReward: log::debug("Video reward earned"); return payReward();
    }
}

void AdmobAds::requestBanner(Banner banner) {
    // Hides the banner already in the slot; otherwise it would lose its owner here while still on
    // screen.
    dropBanner(banner);
    const bool box = banner == Box;
    AdPtr& ad = banners_[banner];
    // A corner's number is used directly as its AdPosition, so TopLeft, 2, becomes AdPosition(2).
    // Box has no such match and takes boxbannerpos.
    ad = UnitAdNetwork::current().banner(bannerAdIds[banner], box ? BannerSize::MediumRectangle : BannerSize::Standard,
                                         box ? boxbannerpos : AdPosition(banner));
    ad->listener = [](AdEvent event, const std::string& message) {
        if (event == AdEvent::Loaded) log::debug("Banner loaded");
        if (event == AdEvent::FailedToLoad) log::warn("A banner did not load: {}", message);
    };
    ad->load();
}

void AdmobAds::dropBanner(Banner banner) {
    // Empties the slot before hiding, so a second drop finds null and does nothing.
    if (const AdPtr ad = std::exchange(banners_[banner], nullptr)) ad->hide();
}

bool AdmobAds::isPlacementReady(const std::string& placement) {
    return PlacementAdNetwork::current().isReady(placement);
}

void AdmobAds::showUnityInterstitialAd() {
    if (!isPlacementReady()) return log::debug("Interstitial ad not ready at the moment! Please try again later!");
    PlacementAdNetwork::current().show(PlacementAdNetwork::kDefaultPlacement);
}

void AdmobAds::ShowUnityRewardedVideo() {
    if (!isPlacementReady(mySurfacingId)) {
        return log::info("Rewarded video is not ready at the moment! Please try again later!");
    }
    PlacementAdNetwork::current().show(mySurfacingId);
}

void AdmobAds::onPlacementFinished(const std::string& placement, AdResult result) {
    // Both tests are needed: an interstitial of this network can finish too, and only the rewarded
    // placement pays.
    if (result == AdResult::Finished && placement == mySurfacingId) payReward();
    if (result == AdResult::Failed) log::warn("The ad did not finish due to an error.");
}

// Looks every half second until the network is initialised, with no limit on the wait.
Routine AdmobAds::ShowBannerWhenInitialized() {
    while (!PlacementAdNetwork::current().isInitialised()) co_await waitSeconds(0.5f);
    PlacementAdNetwork::current().showBanner(mySurfacingIdbanner, AdPosition::Centre);
}

// Writes 1 for accept and 2 for deny, never 0, so a stored answer can be told from Unset.
void AdmobAds::storeConsent(std::string_view key, bool accept) {
    prefs().setInt(key, int(accept ? UserConsent::Accept : UserConsent::Deny));
}

AdmobAds::UserConsent AdmobAds::GetConsent(std::string_view key) {
    return UserConsent(storedInRange(key, 0, int(UserConsent::Deny), int(UserConsent::Unset)));
}

} // namespace ib
