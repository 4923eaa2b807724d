/*
 * Owns at most one recommend button, which leads to the store page for gamePackageID.
 * CreatePlusButtons must come first; afterwards the button can be shown in a corner, moved,
 * clicked or hidden. isHidden records the last of these choices for the return from a pause.
 */
#include "services/plus_buttons.h"

#include "platform/core/log.h"
#include "platform/device/links.h"
#include "services/game_configs.h"

namespace ib {

void PlusButtonsAPIExample::CreatePlusButtons() {
    const std::string PlusUrl = storeLink(gameConfigs::gamePackageID);
    log::warn("Recommend button for {}", PlusUrl);
    // Hides an earlier button before emplace destroys it.
    HideButtons();
    PlusButton.emplace(PlusUrl);
    PlusButton->setGravity(GoogleGravity::TOP | GoogleGravity::LEFT);
    PlusButton->setPosition({2, 5});
}

void PlusButtonsAPIExample::HideButtons() {
    if (!PlusButton) return;
    isHidden = true;
    PlusButton->setShown(false);
}

void PlusButtonsAPIExample::showAt(int gravity) {
    if (!PlusButton) return;
    isHidden = false;
    PlusButton->setGravity(gravity);
    PlusButton->setShown(true);
}

void PlusButtonsAPIExample::ChangePosPostButton(int x, int y) {
    if (PlusButton) PlusButton->setPosition({x, y});
}

void PlusButtonsAPIExample::CallAN_button() {
    if (PlusButton) PlusButton->click();
}

void PlusButtonsAPIExample::applicationPaused(bool paused) {
    // Refreshes on resuming only, and leaves a hidden button alone.
    if (!paused && PlusButton && !isHidden) PlusButton->refresh();
}

} // namespace ib
