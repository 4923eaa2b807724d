/*
 * Builds the services and steps them once a frame: clocks first, then input and UI, then results
 * from work that ran aside, then the world, and last the preferences. While the application stands
 * still, game time, audio and the world stop, but input, UI, deliveries and the commit go on.
 */
#include "platform/engine.h"

#include "platform/core/fault.h"
#include "platform/core/per_run.h"
#include "platform/net/network.h"

namespace ib {

Engine::Engine(const EngineOptions& options)
    : assets_(options.replacedAssets), dataFolder_(options.dataFolder),
      preferences_(options.dataFolder / "preferences.db"), deviceClock_(options.clockStart), random_(options.seed),
      network_(std::make_unique<Network>()) {
    resetPerRunStatics();
}

Engine::~Engine() = default;

void Engine::runFrame(float seconds) {
    // Decided before input is read, so that the key that closes an ad never reaches the game.
    const bool still = application_.standsStill;
    // Zero for this one advance only. The game's own scale, say 0.5, is put back straight after,
    // so standing still does not lose it.
    const float timeScale = std::exchange(frameClock_.timeScale, still ? 0 : frameClock_.timeScale);
    frameClock_.advance(seconds);
    frameClock_.timeScale = timeScale;
    deviceClock_.advance(seconds);
    if (!still) audio_.advance(seconds);

    input_.beginFrame();
    ui_.routeInput();
    deliverResults();
    if (!still) runWorld();
    preferences_.commit();
}

void Engine::runWorld() {
    world_.runFirstFrames();
    scheduler_.runTimers();
    world_.runUpdates();
    scheduler_.runRoutines();
    tweens_.advance();
    world_.runAnimations();
    world_.runLateUpdates();
    world_.freeDestroyed();
    scenes_.advance();
}

std::shared_ptr<void> Engine::atFrameStart(std::function<void()> deliver) {
    auto token = std::make_shared<std::function<void()>>(std::move(deliver));
    deliveries_.push_back(token);
    return token;
}

void Engine::deliverResults() {
    // By index: a result may start another client.
    for (std::size_t i = 0; i < deliveries_.size(); ++i) {
        // The lock keeps the function alive while it runs, even if it drops its own token. Expired
        // entries are erased after the loop, so that indices do not shift under it.
        if (const auto deliver = deliveries_[i].lock()) guarded(*deliver);
    }
    std::erase_if(deliveries_, [](const auto& delivery) { return delivery.expired(); });
}

} // namespace ib
