/*
 * Runs the splash and title scenes on timers. The splash lasts three seconds; the title prepares
 * the stored defaults, moves its camera and after five seconds loads the next scene.
 */
#include "accounts/title.h"

#include "accounts/backend_connection.h"
#include "menus/main_menu.h"
#include "platform/core/log.h"
#include "platform/motion/tween.h"
#include "platform/net/backend_client.h"
#include "platform/storage/preferences.h"
#include "shell/menu_audio.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"

namespace ib {

void Premenu::firstFrame() {
    startTimer("Gototitle", 3, &Premenu::Gototitle);
}

void Premenu::Gototitle() {
    scenes().load(Scenenames::Title);
}

void titleScreen::created() {
    backend().titleId = playfab_obj::PlayFabTitleId();
}

void titleScreen::firstFrame() {
    gameSelection::Initializedata();
    startTimer("gotoNextSceneNoNetCondition", 5, &titleScreen::gotoNextSceneNoNetCondition);
    tween::moveTo(*Camparentobj, tween::axes(Movepoint->position()), {.time = 3, .ease = Ease::Linear});
    // Slightly longer than the three-second move, so the camera keeps facing Lookpoint until the
    // move is over.
    startTimer("Makelooknowfalse", 3.15f, &titleScreen::Makelooknowfalse);
    menuSound(&Menusoundmanager::Playerambiencesound);
    tween::rotateBy(*Gearobj, {0, 0, 360}, {.time = 3, .ease = Ease::Linear, .loop = tween::Loop::Repeat});
}

void titleScreen::lateUpdate() {
    if (!stoplooknow) Camobj->lookAt(Lookpoint->position());
}

void titleScreen::openLoginScreen() {
    log::debug("opneLoginScreen");
    // A stored name marks a player who has been here before; without one the name entry comes
    // first.
    if (prefs().has(storeManager::UserName)) return loadScene(Scenenames::firstPlayable());
    log::debug("openLoginScreen userName Not Found N Call MenuStart");
    loadScene(Scenenames::NameEntry);
}

} // namespace ib
