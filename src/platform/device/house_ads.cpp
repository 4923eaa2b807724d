/*
 * Serves the game's own cards as ads, through two networks that share one HouseAds. A request to
 * show fills showing_ and halts the game; the frame-start callback then counts down, ends the card
 * and calls back whoever asked. Loaded and Opened go through polled tasks, so a listener hears
 * them in a later frame. HouseAds::show does not check the stock itself: callers must ask isReady
 * first.
 */
#include "platform/device/house_ads.h"

#include "platform/engine.h"

namespace ib {
namespace {

HouseAds& house() {
    return HouseAds::current();
}

class HouseAd : public Ad, public std::enable_shared_from_this<HouseAd> {
protected:
    void report(AdEvent event) const {
        if (listener) listener(event, {});
    }
    /// Like HouseAds::poll, but only for as long as the game holds this ad.
    void poll(std::function<bool()> task) {
        // The queue holds a weak reference, so a waiting load does not keep a dropped ad alive;
        // its task just returns true and leaves. While the task runs, `held` keeps the ad alive,
        // since the task uses a raw `this`.
        house().poll([self = weak_from_this(), task = std::move(task)] {
            const auto held = self.lock();
            return !held || task();
        });
    }
};

class FullScreenAd final : public HouseAd {
public:
    explicit FullScreenAd(bool rewarded) : rewarded_(rewarded) {}

    void load() override {
        if (loaded_ || std::exchange(loading_, true)) return;
        // Nothing fails here: the task stays queued until a card is ready, which for an
        // interstitial can take the full 180 seconds.
        poll([this] {
            if (!house().isReady(rewarded_)) return false;
            loading_ = false;
            loaded_ = true;
            report(AdEvent::Loaded);
            return true;
        });
    }

    /// Another network may have taken the one card in stock since.
    bool isLoaded() const override { return loaded_ && house().isReady(rewarded_); }

    void show() override {
        if (!isLoaded()) return;
        loaded_ = false;
        poll([this] {
            report(AdEvent::Opened);
            return true;
        });
        // The game may drop the ad while its card is up, so the callback holds a shared pointer
        // until it has reported Closed.
        house().show(rewarded_, [this, held = shared_from_this()](bool watched) {
            if (rewarded_ && watched) report(AdEvent::EarnedReward);
            report(AdEvent::Closed);
        });
    }

private:
    bool rewarded_;
    bool loading_ = false;
    bool loaded_ = false;
};

class BannerAd final : public HouseAd {
public:
    BannerAd(BannerSize size, AdPosition position) : size_(size), position_(position) {}

    void load() override {
        wanted_ = true;
        poll([this] {
            // A hide before this frame clears wanted_, and then nothing is shown or reported. A
            // second load keeps the view it finds and reports Loaded again.
            if (wanted_ && !view_) view_ = house().addBanner(size_, position_);
            if (wanted_) report(view_ ? AdEvent::Loaded : AdEvent::FailedToLoad);
            return true;
        });
    }
    bool isLoaded() const override { return view_; }
    void show() override { load(); }
    void hide() override {
        wanted_ = false;
        if (view_) std::exchange(view_, nullptr)->destroy();
    }

private:
    BannerSize size_;
    AdPosition position_;
    bool wanted_ = false;
    Ref<Object> view_;
};

} // namespace

HouseAds::HouseAds() : delivery_(Engine::current().atFrameStart([this] { advance(); })) {}

bool HouseAds::isReady(bool rewarded) const {
    if (!DeviceScreen::current || showing_) return false;
    // A rewarded video streams, so without a network there is none to offer.
    if (rewarded && !application().networkReachable) return false;
    // The first interstitial is ready at 180 seconds. After any card that ends at 200, the next is
    // ready at 380; rewarded cards move this time but do not wait for it.
    return rewarded || frameClock().unscaledTime() >= lastCardAt_ + kInterstitialSeconds;
}

void HouseAds::show(bool rewarded, std::function<void(bool)> closed) {
    // The press only sets a flag. advanceCard destroys the card at a later frame start, not inside
    // its own handler.
    const Handler close{"closeAd", [this] {
                            if (showing_) showing_->closing = true;
                        }};
    showing_ = Showing{.card = DeviceScreen::current->addCard(rewarded, close),
                       .secondsLeft = rewarded ? kRewardSeconds : 0,
                       .closed = std::move(closed)};
    application().standsStill = true;
}

void HouseAds::advance() {
    if (showing_) advanceCard();
    // A task may call poll, so the list is emptied before the tasks run: a new task lands in
    // tasks_ and waits for the next frame. Unfinished ones go back in front, which keeps the
    // order.
    auto due = std::exchange(tasks_, {});
    due.remove_if([](const auto& task) { return task(); });
    tasks_.splice(tasks_.begin(), due);
}

void HouseAds::advanceCard() {
    Showing& showing = *showing_;
    showing.secondsLeft = std::max(0.f, showing.secondsLeft - frameClock().unscaledDelta());
    // Running out of time does not close a card; it stays until it is closed, Escape is pressed or
    // its object is gone.
    if (showing.card.object && !showing.closing && !input().keyDown(Key::Escape)) {
        if (showing.card.showWait) showing.card.showWait(showing.secondsLeft, kRewardSeconds);
        return;
    }

    // All state is reset before `closed` runs, so the callback may show another card without
    // having it cleared here. Closing a rewarded card after 2 of 5 seconds leaves 3, which counts
    // as not watched.
    const Showing ended = *std::exchange(showing_, std::nullopt);
    if (ended.card.object) ended.card.object->destroy();
    lastCardAt_ = frameClock().unscaledTime();
    application().standsStill = false;
    if (ended.closed) ended.closed(ended.secondsLeft < FrameClock::kTolerance);
}

Ref<Object> HouseAds::addBanner(BannerSize size, AdPosition position) {
    // Rows follow the order of AdPosition: Top has index 5 and gives {0, 1}. A new position needs
    // its own row, or `at` throws.
    static const std::array<Vec2, 9> kEdges{
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    if (!DeviceScreen::current) return nullptr;
    const Vec2 box = size == BannerSize::Standard ? Vec2{448, 72} : Vec2{300, 250};
    return DeviceScreen::current->addBanner(box, kEdges.at(int(position)));
}

AdPtr HouseUnitNetwork::interstitial(const std::string&) {
    return std::make_shared<FullScreenAd>(false);
}

AdPtr HouseUnitNetwork::rewardedVideo(const std::string&) {
    return std::make_shared<FullScreenAd>(true);
}

AdPtr HouseUnitNetwork::banner(const std::string&, BannerSize size, AdPosition position) {
    return std::make_shared<BannerAd>(size, position);
}

bool HousePlacementNetwork::isReady(const std::string& placement) const {
    const bool rewarded = placement == kRewardedPlacement;
    return initialised_ && (rewarded || placement == kDefaultPlacement) && house().isReady(rewarded);
}

void HousePlacementNetwork::show(const std::string& placement) {
    if (!isReady(placement)) return;
    house().show(placement == kRewardedPlacement, [this, placement](bool watched) {
        if (onFinish) onFinish(placement, watched ? AdResult::Finished : AdResult::Skipped);
    });
}

void HousePlacementNetwork::showBanner(const std::string&, AdPosition position) {
    if (banner_) banner_->destroy();
    banner_ = house().addBanner(BannerSize::Standard, position);
}

} // namespace ib
