/*
 * Logs the button's clicks, switches its caption with the sign-in state and stops the frame clock
 * while the game is hidden.
 */
#include "accounts/social_sign_in.h"

#include "platform/core/clocks.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"

namespace ib {

void FBLoginScreen::FBLogin() {
    log::debug("fblogin click");
}

void FBLoginScreen::FBLogOut() {
    log::debug("fb log out click");
    LoggedInEventHandler(false);
}

void FBLoginScreen::LoggedInEventHandler(bool loggedIn) {
    if (!fbTxt || splTxt) return;
    fbTxt->text = localised(loggedIn ? "Logout" : "Login");
    // The object's name stays untranslated, unlike the caption above.
    fbTxt->object().name = loggedIn ? "logout" : "login";
}

void FacebookInitialize::OnHideUnity(bool gameShown) {
    frameClock().timeScale = gameShown ? 1 : 0;
}

} // namespace ib
