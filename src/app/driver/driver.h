// Driver: plays the real game with no window, by the touches and keys that a player would use.
#pragma once

#include "app/game.h"
#include "platform/ui/inspection.h"

#include <stdexcept>

namespace ib {

class Offscreen;

/// What was asked for cannot be done; the game goes on.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    /// The device has a network when there is a server.
    GameOptions game;
    /// Frames keep pace with the wall clock.
    bool realtime = false;
    /// An ad that fills the screen is watched to its end and closed before the next frame or tap.
    bool sitsOutAds = false;
    /// Stored before the first scene is built.
    std::map<std::string, Preferences::Value> preferences;
};

/// Positions are screen pixels from the top left. A control is named by its handler or by its object's name.
class Driver {
public:
    static constexpr float kFrame = 1.f / 60;

    /// Runs the first frame, which builds the first scene.
    explicit Driver(const DriverOptions& options);
    ~Driver();

    Game& game() { return *game_; }

    void frame();
    /// Since the driver started: the game time it has run, in frames.
    long framesRun() const { return framesRun_; }
    /// Called after every frame from now on, in place of the one given before.
    void watchFrames(std::function<void()> watcher) { watcher_ = std::move(watcher); }
    void wait(float seconds);
    /// Runs frames until the condition holds; false when `seconds` pass first.
    bool waitUntil(const std::function<bool()>& condition, float seconds);
    /// Until the control can be touched and has stopped moving; false when `seconds` pass first.
    bool waitUntilSettled(std::string_view control, float seconds);

    /// The topmost of that name that a touch would reach now.
    std::optional<ReachableControl> find(std::string_view control) const;
    /// The control's centre, after scrolling it into view if need be. Throws when it cannot be reached.
    Vec2 locate(std::string_view control);

    /// Presses for at least a frame, and returns after the frame of the release.
    void hold(Vec2 point, float seconds);
    void tap(std::string_view control) { hold(locate(control), 0); }
    /// Comes to rest before it lifts, so nothing is flung.
    void drag(Vec2 from, Vec2 to);
    void pressKey(Key key);
    /// Replaces the focused field's text.
    void enterText(std::string_view text);

    /// Skips the pages that lead there.
    void loadScene(const std::string& name);
    /// Draws this frame into a PNG. The renderer is started by the first shot.
    void shoot(const std::filesystem::path& file);

private:
    void runFrame();
    void sitOutAd();

    std::unique_ptr<Offscreen> renderer_;
    std::optional<Game> game_;
    bool realtime_;
    bool sitsOutAds_;
    long framesRun_ = 0;
    std::function<void()> watcher_;
    std::chrono::steady_clock::time_point nextFrame_;
};

} // namespace ib
