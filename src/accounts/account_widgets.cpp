/*
 * Switches the account buttons with the network, picks the account label's look from the save
 * record, and opens and closes the page of the account controller's panels.
 */
#include "accounts/account_widgets.h"

#include "accounts/auth_controller.h"
#include "accounts/save_file.h"
#include "platform/core/application.h"
#include "platform/ui/control.h"
#include "shell/menu_audio.h"

namespace ib {

void checkInternet::update() {
    for (Button* button : {signup, signin, leaderboard}) button->interactable = application().networkReachable;
}

void Timer::shown() {
    SaveLoadManager::LoadGame();
    theTime->setShown(SaveData::Instance.logedin);
    Loginbutton->setShown(!SaveData::Instance.logedin);
}

void AccountPage::openAccount() {
    playClick();
    object().show();
    // Returns at once if the service has already answered; otherwise asks it again.
    AuthController::instance->reconnect();
}

void AccountPage::backClose() {
    AuthController::instance->dismissDialogs();
    object().hide();
    playClick();
}

} // namespace ib
