// Which network the facade asks, and what it pays, against two networks whose stock the test sets.
#include "services/ad_facade.h"
#include "services/ad_wrapper.h"
#include "support/wired.h"

#include <set>

namespace ib::test {
namespace {

// An ad that is used up by being shown: show() empties the stock, so a test has to set loaded
// again before each further show. The counters tell whether the facade asked for a load or a show.
class StockedAd : public Ad {
public:
    void load() override { ++loads; }
    bool isLoaded() const override { return loaded; }
    void show() override {
        ++shown;
        loaded = false;
    }

    bool loaded = false;
    int loads = 0, shown = 0;
};

class StockedUnits : public UnitAdNetwork {
public:
    void initialise(const std::string&) override {}
    // The latest ad made is kept, so that the test can stock and inspect the very object the
    // facade was given. Banners are not kept, as no test here looks at them.
    AdPtr interstitial(const std::string&) override { return interstitialAd = std::make_shared<StockedAd>(); }
    AdPtr rewardedVideo(const std::string&) override { return rewardedAd = std::make_shared<StockedAd>(); }
    AdPtr banner(const std::string&, BannerSize, AdPosition) override { return std::make_shared<StockedAd>(); }

    std::shared_ptr<StockedAd> interstitialAd, rewardedAd;
};

class StockedPlacements : public PlacementAdNetwork {
public:
    void initialise(const std::string&) override {}
    bool isInitialised() const override { return true; }
    // Stock is a set of placement names. Unlike a unit ad, a placement stays ready after it was
    // shown, until the test clears the set.
    bool isReady(const std::string& placement) const override { return ready.contains(placement); }
    void show(const std::string& placement) override { shown.push_back(placement); }
    void showBanner(const std::string&, AdPosition) override {}

    std::set<std::string> ready;
    std::vector<std::string> shown;
};

class AdFacade : public EngineTest {
protected:
    // By the end of this constructor the facade must have asked for both an interstitial and a
    // rewarded video: the tests dereference both pointers without a check. Only the event for duel
    // war rewards is counted.
    AdFacade() {
        wired<AdmobAds>();
        facade = &wired<admanager>();
        frames();
        admanager::duelwarRewardEvent.subscribe(*facade, [this] { ++rewards; });
    }

    StockedUnits units;
    StockedPlacements placements;
    admanager* facade = nullptr;
    int rewards = 0;
};

TEST_F(AdFacade, EachNetworkServesWhenTheOtherHasNothing) {
    enum Server { None, First, Second };
    // The flags say which network is preferred and which has stock; serves is the one network
    // expected to show. For example {rewarded, true, true, false, First} prefers network 2, which
    // has nothing, so network 1 steps in.
    struct Case {
        bool rewarded;
        bool secondFirst;
        bool firstHasOne, secondHasOne;
        Server serves;
    };
    for (const bool rewarded : {false, true}) {
        for (const Case& next : {Case{rewarded, false, true, true, First}, Case{rewarded, false, false, true, Second},
                                 Case{rewarded, true, true, true, Second}, Case{rewarded, true, true, false, First},
                                 Case{rewarded, false, false, false, None}, Case{rewarded, true, false, false, None}}) {
            StockedAd& first = rewarded ? *units.rewardedAd : *units.interstitialAd;
            first.loaded = next.firstHasOne;
            // The same two ads serve all the cases, so counts and stock left by the case before
            // are wiped first.
            first.shown = 0;
            placements.shown.clear();
            placements.ready.clear();
            if (next.secondHasOne) placements.ready.insert(rewarded ? "rewardedVideo" : "video");
            // Exactly one priority flag per kind is set in each case; both and neither are tried
            // after the loop.
            facade->AdmobPriorityInter = facade->AdmobPriorityRewarded = !next.secondFirst;
            facade->UnityPriorityInter = facade->UnityPriorityRewarded = next.secondFirst;

            rewarded ? facade->ShowRewardedVideAdGeneric(int(Rewardtype::Duelwar)) : facade->ShowGenericVideoAd();
            // Network 1 is looked at first, so a show on both networks would read as First. The
            // sum checked below catches that double show.
            const Server served = first.shown ? First : placements.shown.empty() ? None : Second;
            EXPECT_EQ(served, next.serves) << "rewarded " << rewarded << ", network 2 first " << next.secondFirst
                                           << ", stock " << next.firstHasOne << next.secondHasOne;
            EXPECT_LE(first.shown + placements.shown.size(), 1u);
        }
    }

    // With nothing anywhere, network 1 starts loading a video for the next time.
    EXPECT_GT(units.rewardedAd->loads, 1);

    // Both flags: network 1 is tried first. Neither: no ad at all.
    units.interstitialAd->loaded = true;
    placements.ready = {"video"};
    facade->AdmobPriorityInter = facade->UnityPriorityInter = true;
    facade->ShowGenericVideoAd();
    EXPECT_EQ(units.interstitialAd->shown, 1);
    // The show just made emptied this ad. It is stocked again so that the silence below comes from
    // the flags and not from a lack of ads.
    units.interstitialAd->loaded = true;
    units.rewardedAd->loaded = true;
    placements.shown.clear();
    facade->AdmobPriorityInter = facade->UnityPriorityInter = false;
    facade->AdmobPriorityRewarded = facade->UnityPriorityRewarded = false;
    facade->ShowGenericVideoAd();
    facade->ShowRewardedVideAdGeneric(int(Rewardtype::Duelwar));
    // The 1 is the interstitial shown while both flags were set; the two calls without flags added
    // nothing.
    EXPECT_EQ(units.interstitialAd->shown + units.rewardedAd->shown, 1);
    EXPECT_THAT(placements.shown, testing::IsEmpty());
    // The loop showed duel war videos on both networks, yet none was reported as watched, and
    // showing alone does not pay.
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdFacade, OnlyAWatchedRewardedVideoPaysAndItPaysTheKindLastAskedFor) {
    facade->ShowRewardedVideAdGeneric(int(Rewardtype::Duelwar));
    units.rewardedAd->listener(AdEvent::Closed, "");
    // A finished interstitial is not a rewarded video, so its placement name alone rules out a
    // payment.
    placements.onFinish("video", AdResult::Finished);
    placements.onFinish("rewardedVideo", AdResult::Skipped);
    placements.onFinish("rewardedVideo", AdResult::Failed);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(logged.contains("The ad did not finish due to an error."));

    // One payment comes from each network, with no new request in between: the kind asked for is
    // still remembered after the first has paid.
    units.rewardedAd->listener(AdEvent::EarnedReward, "");
    placements.onFinish("rewardedVideo", AdResult::Finished);
    EXPECT_EQ(rewards, 2);

    // A video asked for another kind pays nothing of a duel war's.
    facade->ShowRewardedVideAdGeneric(int(Rewardtype::Reward));
    placements.onFinish("rewardedVideo", AdResult::Finished);
    EXPECT_EQ(rewards, 2);
}

} // namespace
} // namespace ib::test
