// admanager: the ads as pages see them. It picks a network by priority and pays a watched video's reward.
#pragma once

#include "platform/core/per_run.h"
#include "platform/core/signal.h"

namespace ib {

/// What a rewarded video is watched for.
enum class Rewardtype { Revive, Duelwar, Reward, Doublehealth };

class admanager : public Component {
public:
    static inline Ref<admanager> instance;
    /// Raised once for each video of the kind Duelwar that was watched to its end.
    static inline Signal<>& duelwarRewardEvent = perRun<Signal<>>();

    // Which network is asked first. With neither flag of a kind, no ad of that kind is shown.
    bool AdmobPriorityInter = false;
    bool UnityPriorityInter = false;
    bool AdmobPriorityRewarded = false;
    bool UnityPriorityRewarded = false;

    /// Whether asking for a rewarded video would show one now.
    static bool isRewardedVideoReady();

    void ShowGenericVideoAd();
    /// `kind` is a Rewardtype. With no video ready nothing happens, and the caller is not told.
    void ShowRewardedVideAdGeneric(int kind);
    void rewardOfRewardedVideo();
    void showVideoAd();
    void showRewardedVideoAd();

    void ShowUnityBannerAd();
    void showbannerbottomLeft();
    void showbannerbottomRight();
    void showbannerTopLeft();
    void showbannerTopRight();
    /// An index outside 0 to 7 keeps the last position.
    void showBoxBanner(int index);
    void hideBottomLeftBanner();
    void hideBottomRightBanner();
    void hideTopLeftBanner();
    void hideTopRightBanner();
    void hideBoxBanner();

private:
    void created() override;
    void firstFrame() override;
};

/// One interstitial, when the facade exists and a network has one.
inline void showInterstitial() {
    if (admanager::instance) admanager::instance->ShowGenericVideoAd();
}

/// Shows banners for as long as its page is shown.
class NewBannerHandler : public Component {
public:
    bool bannerBottomLeft = false, bannerBottomRight = false, bannerTopLeft = false, bannerTopRight = false;
    bool BannerBox = false;
    int bannerBoxPos = 0;

private:
    void shown() override;
    void hidden() override;
};

/// Entries for controls that promote the maker's games.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> mee;

    std::string promotedPackage;

    void rateMeURL();
    void HideGplus();

private:
    void created() override { mee = this; }
};

/// The older entry for rewarded videos, which the offers that are switched off still call. It shows and pays nothing.
class GoogleMobileAdsDemoScript : public Component {
public:
    using Rewardtype = ib::Rewardtype;

    static inline Ref<GoogleMobileAdsDemoScript> mee;

    Rewardtype _rewardtype = Rewardtype::Revive;

    void ShowRewardBasedVideo() {}

private:
    void firstFrame() override { mee = this; }
};

} // namespace ib
