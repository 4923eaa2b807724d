/*
 * Sends the ad requests of pages to one of two networks, by the priority flags of admanager and by
 * what is loaded at the time. The ad calls end in the AdmobAds instance, so that component has to
 * exist before a page asks for an ad. The kind of reward travels through the preferences: it is
 * stored when a rewarded video is asked for and read back when AdmobAds reports the video as
 * earned. NewBannerHandler ties the banners to the time its page is shown.
 */
#include "services/ad_facade.h"

#include "match/fight_popups.h"
#include "platform/device/links.h"
#include "platform/storage/preferences.h"
#include "services/ad_wrapper.h"
#include "services/plus_buttons.h"

namespace ib {
namespace {

constexpr const char* kRewardKey = "RewardKey";

// Does not test the instance, so callers need AdmobAds to have been created first.
AdmobAds& wrapper() {
    return *AdmobAds::instance;
}

} // namespace

// A second admanager destroys its own object and leaves instance and current pointing at the
// first.
void admanager::created() {
    if (instance) return object().destroy();
    instance = this;
    current = this;
    object().keepAcrossScenes();
}

void admanager::firstFrame() {
    wrapper().requestInterstital();
    wrapper().loadRewardVideo();
}

void admanager::ShowGenericVideoAd() {
    if (!AdmobPriorityInter && !UnityPriorityInter) return;
    // True means network 1. With AdmobPriorityInter set it goes first if it has an ad loaded,
    // otherwise network 2 is tried. With only UnityPriorityInter set, network 1 is the fallback
    // for an unready placement. With both set, the first flag wins.
    const bool first = AdmobPriorityInter ? wrapper().isInterstitialLoaded() : !AdmobAds::isPlacementReady();
    first ? showVideoAd() : wrapper().showUnityInterstitialAd();
}

bool admanager::isRewardedVideoReady() {
    if (!instance || !(instance->AdmobPriorityRewarded || instance->UnityPriorityRewarded)) return false;
    return wrapper().isRewardedLoaded() || AdmobAds::isPlacementReady(wrapper().mySurfacingId);
}

void admanager::ShowRewardedVideAdGeneric(int kind) {
    prefs().setInt(kRewardKey, kind);
    if (!AdmobPriorityRewarded && !UnityPriorityRewarded) return;
    // True means network 2. With both flags set UnityPriorityRewarded wins, the reverse of the
    // interstitials.
    const bool second = UnityPriorityRewarded ? AdmobAds::isPlacementReady(PlacementAdNetwork::kRewardedPlacement)
                                              : !wrapper().isRewardedLoaded();
    second ? wrapper().ShowUnityRewardedVideo() : showRewardedVideoAd();
}

void admanager::rewardOfRewardedVideo() {
    const auto kind = Rewardtype(prefs().getInt(kRewardKey));
    // Revive pays only while its popup exists. A kind that matches neither test pays nothing.
    if (kind == Rewardtype::Revive && Revivepopup::Obj) Revivepopup::Obj->Reviveissucess();
    if (kind == Rewardtype::Duelwar) duelwarRewardEvent.raise();
}

void admanager::showBoxBanner(int index) {
    using enum AdPosition;
    constexpr std::array kPositions{CentreLeft, CentreRight, Top, Bottom, BottomLeft, BottomRight, TopLeft, TopRight};
    // The position has to be set before the request, which reads boxbannerpos: index 2 gives Top,
    // 7 gives TopRight.
    if (index >= 0 && index < int(kPositions.size())) wrapper().boxbannerpos = kPositions[index];
    wrapper().reqBannerAdBox();
}

// clang-format off
void admanager::showVideoAd() { wrapper().ShowAdmobInterstitialAd(); }
void admanager::showRewardedVideoAd() { wrapper().showAdmobRewardedVideoAd(); }
void admanager::ShowUnityBannerAd() { startRoutine(wrapper().ShowBannerWhenInitialized()); }
void admanager::showbannerbottomLeft() { wrapper().reqBannerAdBottomLeft(); }
void admanager::showbannerbottomRight() { wrapper().reqBannerAdBottomRight(); }
void admanager::showbannerTopLeft() { wrapper().reqBannerAdTopLeft(); }
void admanager::showbannerTopRight() { wrapper().reqBannerAdTopRight(); }
void admanager::hideBottomLeftBanner() { wrapper().hideBannerBottomLeft(); }
void admanager::hideBottomRightBanner() { wrapper().hideBannerBottomRight(); }
void admanager::hideTopLeftBanner() { wrapper().hideBannerTopLeft(); }
void admanager::hideTopRightBanner() { wrapper().hideBannerTopRight(); }
void admanager::hideBoxBanner() { wrapper().hidereqBannerAdBox(); }
// clang-format on

void NewBannerHandler::shown() {
    admanager* ads = admanager::instance;
    if (!ads) return;
    if (bannerBottomLeft) ads->showbannerbottomLeft();
    if (bannerBottomRight) ads->showbannerbottomRight();
    if (bannerTopLeft) ads->showbannerTopLeft();
    if (bannerTopRight) ads->showbannerTopRight();
    if (BannerBox) ads->showBoxBanner(bannerBoxPos);
}

void NewBannerHandler::hidden() {
    admanager* ads = admanager::instance;
    // The hide calls go through wrapper(), so AdmobAds has to be there as well as admanager.
    if (!ads || !AdmobAds::instance) return;
    if (bannerBottomLeft) ads->hideBottomLeftBanner();
    if (bannerBottomRight) ads->hideBottomRightBanner();
    if (bannerTopLeft) ads->hideTopLeftBanner();
    if (bannerTopRight) ads->hideTopRightBanner();
    if (BannerBox) ads->hideBoxBanner();
}

void AdsManager::rateMeURL() {
    openLink(storeLink(promotedPackage));
}

void AdsManager::HideGplus() {
    hidePlusButtons();
}

} // namespace ib
