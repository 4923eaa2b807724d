// The two kinds of ad network that a device offers. Their events arrive on the main thread, never inside a call.
#pragma once

#include "platform/core/service.h"

#include <functional>
#include <memory>
#include <string>

namespace ib {

enum class AdPosition { BottomLeft, BottomRight, TopLeft, TopRight, Centre, Top, Bottom, CentreLeft, CentreRight };
enum class BannerSize { Standard, MediumRectangle };
enum class AdEvent { Loaded, FailedToLoad, Opened, Closed, EarnedReward, LeftApplication };

/// A banner shows as soon as it has loaded. A full-screen ad has to be loaded again after each showing.
class Ad {
public:
    /// The message comes with FailedToLoad.
    std::function<void(AdEvent, const std::string& message)> listener;

    virtual ~Ad() = default;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void hide() {}
};
using AdPtr = std::shared_ptr<Ad>;

/// Serves ad objects by unit id.
class UnitAdNetwork : public Service<UnitAdNetwork> {
public:
    virtual ~UnitAdNetwork() = default;
    virtual void initialise(const std::string& appId) = 0;
    virtual AdPtr interstitial(const std::string& unitId) = 0;
    virtual AdPtr rewardedVideo(const std::string& unitId) = 0;
    virtual AdPtr banner(const std::string& unitId, BannerSize size, AdPosition position) = 0;
};

enum class AdResult { Failed, Skipped, Finished };

/// Loads by itself, and serves by the name of a placement.
class PlacementAdNetwork : public Service<PlacementAdNetwork> {
public:
    /// The interstitial.
    static constexpr const char* kDefaultPlacement = "video";
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    std::function<void(const std::string& placement, AdResult)> onFinish;

    virtual ~PlacementAdNetwork() = default;
    virtual void initialise(const std::string& gameId) = 0;
    virtual bool isInitialised() const = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    virtual void show(const std::string& placement) = 0;
    virtual void showBanner(const std::string& placement, AdPosition position) = 0;
};

} // namespace ib
