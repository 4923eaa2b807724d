// Ads as the game's pages ask for them. The ad service (admanager) is the one that shows them; without it, none shows.
#pragma once

#include "platform/core/per_run.h"
#include "platform/core/signal.h"

namespace ib {

/// What a rewarded video is watched for.
enum class Rewardtype { Revive, Duelwar, Reward, Doublehealth };

class Ads : public Component {
public:
    /// The ad service, while there is one.
    static inline Ref<Ads> current;
    /// Raised once for each video of the kind Duelwar that was watched to its end.
    static inline Signal<>& duelwarRewardEvent = perRun<Signal<>>();

    /// One interstitial, when a network has one.
    virtual void ShowGenericVideoAd() = 0;
    /// `kind` is a Rewardtype. With no video ready nothing happens, and the caller is not told.
    virtual void ShowRewardedVideAdGeneric(int kind) = 0;
    /// Whether asking for a rewarded video would show one now.
    virtual bool rewardedVideoReady() const = 0;
};

inline void showInterstitial() {
    if (Ads::current) Ads::current->ShowGenericVideoAd();
}

inline bool rewardedVideoReady() {
    return Ads::current && Ads::current->rewardedVideoReady();
}

inline void showRewardedVideo(Rewardtype kind) {
    if (Ads::current) Ads::current->ShowRewardedVideAdGeneric(int(kind));
}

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
