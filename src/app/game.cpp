/*
 * Applies the host's options before the scenes are defined, and passes changes of focus and pause
 * on to the world.
 */
#include "app/game.h"

#include "scenes/scenes.h"

namespace ib {

Game::Game(const GameOptions& options) : engine_(options.engine) {
    if (options.server) settings().set("server", *options.server);
    application().screenSize = options.screenSize;
    application().language = options.language;
    application().networkReachable = options.networkReachable;
    defineScenes();
}

Game::~Game() {
    // Members are destroyed after this body, so the engine still exists here.
    world().announceQuit();
    prefs().commit();
}

void Game::setFocus(bool focused) {
    // std::exchange yields the old value, so a repeated report announces nothing.
    if (std::exchange(focused_, focused) != focused) world().announceFocus(focused);
}

void Game::setPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) world().announcePause(paused);
}

} // namespace ib
