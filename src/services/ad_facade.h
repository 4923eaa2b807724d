// admanager: the ads as pages see them. It picks a network by priority and pays a watched video's reward.
#pragma once

#include "shell/ads.h"

namespace ib {

class admanager : public Ads {
public:
    static inline Ref<admanager> instance;

    // Which network is asked first. With neither flag of a kind, no ad of that kind is shown.
    bool AdmobPriorityInter = false;
    bool UnityPriorityInter = false;
    bool AdmobPriorityRewarded = false;
    bool UnityPriorityRewarded = false;

    /// Whether asking for a rewarded video would show one now.
    static bool isRewardedVideoReady();

    void ShowGenericVideoAd() override;
    void ShowRewardedVideAdGeneric(int kind) override;
    bool rewardedVideoReady() const override { return isRewardedVideoReady(); }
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

} // namespace ib
