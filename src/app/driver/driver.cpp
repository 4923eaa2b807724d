/*
 * Steps the game one frame at a time and turns a script's requests into fingers, keys and scene
 * changes. Game time passes through runFrame(), which paces the frame, counts it and calls the
 * watcher; frame() first sits out an ad that stands in the way. A gesture sets the input, runs
 * frames so that the game sees it, lifts the finger and runs one more frame for the release.
 * Controls are looked up by name at the moment of use, because scrolling or a new page changes
 * what can be reached.
 */
#include "app/driver/driver.h"

#include "desktop/offscreen.h"
#include "platform/core/fault.h"
#include "platform/device/house_ads.h"
#include "platform/net/web.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"

#include <fmt/ranges.h>

#include <fstream>
#include <set>
#include <thread>

namespace ib {
namespace {

using namespace std::chrono_literals;

/// Clear of the fingers that a script holds down itself.
constexpr int kOwnFinger = 99;
constexpr int kDragFrames = 12;
constexpr float kRestSeconds = 0.3f;
/// How long a game that runs flat out waits for an answer from the network.
constexpr auto kNetworkPatience = 1s;
/// A paced game that has fallen further behind than this does not try to catch up.
constexpr auto kLongestLag = 100ms;

// A control without a handler never matches, not even by its object's name.
bool isCalled(const Control& control, std::string_view name) {
    return !control.handlerName().empty() && (control.handlerName() == name || control.object().name == name);
}

} // namespace

Driver::Driver(const DriverOptions& options) : realtime_(options.realtime), sitsOutAds_(options.sitsOutAds) {
    // Order matters: the network flag goes in before the game is built, and the preferences are
    // stored before frame() builds the first scene from them.
    GameOptions device = options.game;
    device.networkReachable |= device.server.has_value();
    game_.emplace(device);
    for (const auto& [key, value] : options.preferences) prefs().set(key, value);
    frame();
}

// Defined here because the header only declares Offscreen, and unique_ptr needs the whole type to
// delete it.
Driver::~Driver() = default;

void Driver::frame() {
    sitOutAd();
    runFrame();
}

void Driver::sitOutAd() {
    if (!sitsOutAds_ || !application().standsStill) return;
    // Calls runFrame() and not frame(), which would come back here while the ad still stands.
    for (float watched = 0; watched <= HouseAds::kRewardSeconds + kFrame; watched += kFrame) runFrame();
    input().pressKey(Key::Escape);
    runFrame();
}

void Driver::runFrame() {
    if (realtime_) {
        const auto now = std::chrono::steady_clock::now();
        // A game 250 ms late starts its schedule again from now; one 50 ms late keeps it, and
        // sleep_until returns at once until the lag is made up.
        if (now - nextFrame_ > kLongestLag) nextFrame_ = now;
        nextFrame_ += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<float>(kFrame));
        std::this_thread::sleep_until(nextFrame_);
    } else {
        web().settle(kNetworkPatience);
    }
    game_->runFrame(kFrame);
    ++framesRun_;
    if (watcher_) watcher_();
}

void Driver::wait(float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) frame();
}

bool Driver::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once more after the last, so 0 seconds still
    // gives it one test.
    for (long frames = std::lround(seconds / kFrame); !condition(); --frames) {
        if (frames <= 0) return false;
        frame();
    }
    return true;
}

bool Driver::waitUntilSettled(std::string_view control, float seconds) {
    // In screen pixels a frame: slow enough for a finger to stay on it.
    constexpr float kSettledSpeed = 2;
    std::optional<Vec2> last;
    return waitUntil(
        [&] {
            const auto found = find(control);
            // Two sightings in consecutive frames are needed; a frame without the control clears
            // `last` and the count starts again.
            const auto before = std::exchange(last, found ? std::optional(found->rect.centre()) : std::nullopt);
            return before && last && glm::distance(*before, *last) < kSettledSpeed;
        },
        seconds);
}

std::optional<ReachableControl> Driver::find(std::string_view control) const {
    std::optional<ReachableControl> topmost;
    for (const ReachableControl& reachable : reachableControls()) {
        // The last match wins, which relies on the list running from the bottom to the top.
        if (isCalled(*reachable.control, control)) topmost = reachable;
    }
    return topmost;
}

Vec2 Driver::locate(std::string_view control) {
    if (!find(control)) sitOutAd();
    if (const auto found = find(control)) return found->rect.centre();
    for (const Control* candidate : world().root().allBelow<Control>()) {
        auto* view =
            candidate->isLive() && isCalled(*candidate, control) ? candidate->object().getAbove<ScrollView>() : nullptr;
        if (!view) continue;
        const Vec2 before = view->offset();
        view->centreOn(candidate->object());
        if (const auto found = find(control)) return found->rect.centre();
        // Scrolling did not help, so the view goes back to where it was before the next candidate
        // is tried.
        view->scrollTo(before);
    }
    std::set<std::string> others;
    for (const ReachableControl& reachable : reachableControls()) others.insert(reachable.control->handlerName());
    throw DriverError(fmt::format("\"{}\" cannot be touched in {}; these can: {}", control, scenes().currentName(),
                                  fmt::join(others, ", ")));
}

void Driver::hold(Vec2 point, float seconds) {
    input().fingerDown(kOwnFinger, point);
    // wait(0) would run no frame, and the finger would be up again before the game saw it down.
    wait(std::max(seconds, kFrame));
    input().fingerUp(kOwnFinger);
    frame();
}

void Driver::drag(Vec2 from, Vec2 to) {
    input().fingerDown(kOwnFinger, from);
    frame();
    for (int step = 1; step <= kDragFrames; ++step) {
        input().fingerMoved(kOwnFinger, glm::mix(from, to, float(step) / kDragFrames));
        frame();
    }
    wait(kRestSeconds);
    input().fingerUp(kOwnFinger);
    frame();
}

void Driver::pressKey(Key key) {
    sitOutAd();
    input().pressKey(key);
    frame();
}

void Driver::enterText(std::string_view text) {
    TextField* field = TextField::focused();
    if (!field) throw DriverError("no field has the focus");
    guarded([&] { field->setText(text); });
}

void Driver::loadScene(const std::string& name) {
    if (!scenes().isDefined(name)) throw DriverError("there is no scene named \"" + name + '"');
    scenes().load(name);
    frame();
}

void Driver::shoot(const std::filesystem::path& file) {
    if (!renderer_) renderer_ = std::make_unique<Offscreen>();
    std::ofstream out(file, std::ios::binary);
    out << encodePng(*renderer_->drawWorld()) << std::flush;
    // Tested after the flush, so a file that could not be opened and a write that failed are both
    // caught here.
    if (!out) throw DriverError("cannot write " + file.string());
}

} // namespace ib
