// AdmobAds: owns the clients of both ad networks. Network 1 serves by unit id and network 2 by placement.
#pragma once

#include "platform/core/component.h"
#include "platform/core/per_run.h"
#include "platform/core/routine.h"
#include "platform/device/ad_networks.h"

#include <array>

namespace ib {

// One instance serves the program; created() sets it and destroys later duplicates. The public ids
// have to be filled in from outside, since nothing here checks them.
class AdmobAds : public Component {
public:
    static inline Ref<AdmobAds> instance;

    static constexpr const char* userConsent = "UserConsent";
    static constexpr const char* ccpaConsent = "CcpaConsent";
    // The numbers are what the preferences hold: 0 unset, 1 accept, 2 deny. Reordering them would
    // change the meaning of answers already saved.
    enum class UserConsent { Unset, Accept, Deny };
    /// Network 1's banners; the corners are in AdPosition's order.
    enum Banner { BottomLeft, BottomRight, TopLeft, TopRight, Box, kBannerCount };

    // Read once in created(), like UnityAdId and rewarded_Ad_ID, so a later change has no effect.
    // The interstitial and banner ids are read at each request.
    std::string GameID;
    std::string UnityAdId;
    // Used both to show the rewarded video and to recognise it in onPlacementFinished(). Changing
    // it while a video plays would lose that reward.
    std::string mySurfacingId = PlacementAdNetwork::kRewardedPlacement;
    std::string mySurfacingIdbanner = "banner";
    // Indexed by Banner: the four corners at 0 to 3 and the box at 4.
    std::array<std::string, kBannerCount> bannerAdIds;
    std::string InterstitialAdID;
    std::string rewarded_Ad_ID;
    // Read when the box banner is requested; a change does not move one already on screen.
    AdPosition boxbannerpos = AdPosition::BottomLeft;

    // Network 1

    bool isInterstitialLoaded() const { return interstitial && interstitial->isLoaded(); }
    bool isRewardedLoaded() const { return rewardedAd && rewardedAd->isLoaded(); }
    void requestInterstital();
    void ShowAdmobInterstitialAd();
    void loadRewardVideo();
    void showAdmobRewardedVideoAd();

    void reqBannerAdBottomLeft() { requestBanner(BottomLeft); }
    void reqBannerAdBottomRight() { requestBanner(BottomRight); }
    void reqBannerAdTopLeft() { requestBanner(TopLeft); }
    void reqBannerAdTopRight() { requestBanner(TopRight); }
    void reqBannerAdBox() { requestBanner(Box); }
    void hideBannerBottomLeft() { dropBanner(BottomLeft); }
    void hideBannerBottomRight() { dropBanner(BottomRight); }
    void hideBannerTopLeft() { dropBanner(TopLeft); }
    void hideBannerTopRight() { dropBanner(TopRight); }
    void hidereqBannerAdBox() { dropBanner(Box); }

    // Network 2

    static bool isPlacementReady(const std::string& placement = PlacementAdNetwork::kDefaultPlacement);
    void showUnityInterstitialAd();
    void ShowUnityRewardedVideo();
    // A coroutine, as it may have to wait for the network; admanager runs it with startRoutine().
    Routine ShowBannerWhenInitialized();

    // Consent is recorded; neither network asks for it.

    void SetUserConsent(bool accept) { storeConsent(userConsent, accept); }
    void SetCCPAConsent(bool accept) { storeConsent(ccpaConsent, accept); }
    static UserConsent GetConsent(std::string_view key);
    // A refusal counts as set: Deny differs from Unset, so this tells whether there is an answer,
    // not which one.
    static bool ConsentWasSet(std::string_view key) { return GetConsent(key) != UserConsent::Unset; }
    static UserConsent GetUserConsent() { return GetConsent(userConsent); }
    static bool UserConsentWasSet() { return ConsentWasSet(userConsent); }
    static bool CCPAConsentWasSet() { return ConsentWasSet(ccpaConsent); }

private:
    void created() override;
    void firstFrame() override;

    void onInterstitialEvent(AdEvent event, const std::string& message);
    void onRewardedEvent(AdEvent event, const std::string& message);
    void onPlacementFinished(const std::string& placement, AdResult result);
    void requestBanner(Banner banner);
    void dropBanner(Banner banner);
    static void storeConsent(std::string_view key, bool accept);

    // interstitial stays null until the first requestInterstital(), rewardedAd until created(),
    // which is why the loaded tests check the pointer first.
    AdPtr interstitial, rewardedAd;
    // One slot per Banner, null while that banner is not wanted.
    std::array<AdPtr, kBannerCount> banners_;
};

/// Records the player's advertising consent whenever its page is shown.
class purchasingCalls : public Component {
    void shown() override { grant(); }
    // Grants again here, because an AdmobAds created after shown() ran would have been missed.
    void firstFrame() override { grant(); }
    static void grant() {
        if (AdmobAds::instance) AdmobAds::instance->SetUserConsent(true);
    }
};

} // namespace ib
