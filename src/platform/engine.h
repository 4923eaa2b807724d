// Engine: owns the platform's services and runs one frame after another. It needs no display and no sound device.
#pragma once

#include "platform/audio/audio.h"
#include "platform/core/application.h"
#include "platform/core/clocks.h"
#include "platform/core/input.h"
#include "platform/core/random.h"
#include "platform/core/scenes.h"
#include "platform/core/scheduler.h"
#include "platform/core/world.h"
#include "platform/motion/tween.h"
#include "platform/storage/assets.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/ui.h"

namespace ib {

struct Network;

struct EngineOptions {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    /// With a start the device clock advances with the frames; without, it is the system's.
    std::optional<DeviceTime> clockStart;
    Assets::Replacements replacedAssets;
};

/// Everything the game calls (world(), prefs(), input(), ...) exists while an Engine does.
class Engine : public Service<Engine> {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    void runFrame(float seconds);

    /// Where work that runs aside hands its results to the main thread: called early in every frame, for as long as
    /// the returned token is kept.
    [[nodiscard]] std::shared_ptr<void> atFrameStart(std::function<void()> deliver);

private:
    void deliverResults();
    void runWorld();

    Assets assets_;
    DataFolder dataFolder_;
    Settings settings_;
    Preferences preferences_;
    Application application_;
    FrameClock frameClock_;
    DeviceClock deviceClock_;
    GameRandom random_;
    Input input_;
    Audio audio_;
    Scheduler scheduler_;
    tween::Player tweens_;
    Scenes scenes_;
    Ui ui_;
    std::vector<std::weak_ptr<std::function<void()>>> deliveries_;
    std::unique_ptr<Network> network_;
    World world_; ///< Last, so that components die while the services they hold on to are still there.
};

} // namespace ib
