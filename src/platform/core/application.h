// Application: what the game asks of, and knows about, the process and screen it runs in.
#pragma once

#include "platform/core/math.h"
#include "platform/core/service.h"

#include <string>

namespace ib {

class Application : public Service<Application> {
public:
    /// The drawable area in pixels; kept up to date by the host.
    Vec2 screenSize{1280, 720};
    /// The English name of the device's language; set by the host.
    std::string language = "English";
    /// Whether the device has a network; kept up to date by the host.
    bool networkReachable = false;
    /// The host keeps the screen from sleeping while this is set.
    bool keepScreenAwake = false;
    /// Set while the device covers the game with an ad: only touches and results are delivered, and sound holds.
    bool standsStill = false;

    /// The host ends the game after the present frame.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

private:
    bool quitting_ = false;
};

inline Application& application() {
    return Application::current();
}

} // namespace ib
