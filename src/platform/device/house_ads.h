// Ad networks for a device that has none: both serve the game's own cards, from one shared stock.
#pragma once

#include "platform/device/ad_networks.h"
#include "platform/device/device_screen.h"

#include <list>

namespace ib {

/// Shows the cards, one at a time, and keeps the game still while one is up.
class HouseAds : public Service<HouseAds> {
public:
    /// From the start, and from each card, to the next interstitial.
    static constexpr double kInterstitialSeconds = 180;
    static constexpr float kRewardSeconds = 5;

    HouseAds();

    bool isReady(bool rewarded) const;
    /// `closed` learns whether a rewarded card was watched for long enough; it is true for an interstitial.
    void show(bool rewarded, std::function<void(bool watched)> closed = {});
    Ref<Object> addBanner(BannerSize size, AdPosition position);
    /// Runs the task early in each later frame until it returns true.
    void poll(std::function<bool()> task) { tasks_.push_back(std::move(task)); }

private:
    struct Showing {
        DeviceScreen::Card card;
        float secondsLeft = 0;
        bool closing = false;
        std::function<void(bool)> closed;
    };

    void advance();
    void advanceCard();

    std::optional<Showing> showing_;
    double lastCardAt_ = 0;
    std::list<std::function<bool()>> tasks_;
    std::shared_ptr<void> delivery_;
};

class HouseUnitNetwork final : public UnitAdNetwork {
    void initialise(const std::string&) override {}
    AdPtr interstitial(const std::string& unitId) override;
    AdPtr rewardedVideo(const std::string& unitId) override;
    AdPtr banner(const std::string& unitId, BannerSize size, AdPosition position) override;
};

class HousePlacementNetwork final : public PlacementAdNetwork {
    void initialise(const std::string&) override { initialised_ = true; }
    bool isInitialised() const override { return initialised_; }
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement) override;
    void showBanner(const std::string& placement, AdPosition position) override;

    bool initialised_ = false;
    Ref<Object> banner_;
};

} // namespace ib
