// Game: the whole game without a window: the engine, the device's services and every scene. A host feeds it input,
// runs its frames, and draws and sounds what it holds.
#pragma once

#include "platform/device/device.h"
#include "platform/engine.h"

namespace ib {

struct GameOptions {
    EngineOptions engine;
    /// Replaces the setting "server".
    std::optional<std::string> server;
    /// The device as the first scene finds it.
    Vec2 screenSize{1280, 720};
    std::string language = "English";
    bool networkReachable = false;
};

class Game {
public:
    /// The first scene is built at the end of the first frame.
    explicit Game(const GameOptions& options);
    ~Game();

    void runFrame(float seconds) { engine_.runFrame(seconds); }
    void setFocus(bool focused);
    /// Sent to the background, or brought back.
    void setPaused(bool paused);

private:
    Engine engine_;
    Device device_;
    bool focused_ = true;
    bool paused_ = false;
};

} // namespace ib
