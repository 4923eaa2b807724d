#include "menus/unlock_popup.h"

#include "menus/level_map.h"
#include "platform/motion/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"
#include "shell/wallet.h"

namespace ib {

int unlockLevel(Mode mode) {
    constexpr std::array kLevels{4, 7, 10};
    return kLevels.at(int(mode));
}

bool isUnlocked(Mode mode) {
    return Levelshandler::highestUnlocked() >= unlockLevel(mode);
}

bool Enablebuttonpopup::announceNewModes() {
    const bool online = announce(Mode::Online, storeManager::Multiplayerbuttonstatus, "Multiplayer mode unlocked");
    return announce(Mode::Tournaments, storeManager::Tournamentbuttonstatus, "Tournament mode unlocked") || online;
}

bool Enablebuttonpopup::announce(Mode mode, const char* announcedKey, const char* text) {
    if (!isUnlocked(mode) || prefs().getText(announcedKey) != "false") return false;
    prefs().setFlag(announcedKey, true);
    object().show();
    showOnly({_Multiplyerset, _Tournamentset, _Duelwarset}, int(mode));
    _Popuptext->text = localised("Unlocked");
    _Buttontext->text = localised("Continue");
    _Unlockedbuttontypetext->text = localised(text);
    return true;
}

void Enablebuttonpopup::shown() {
    UpdatePageStatus();
    tween::moveFrom(*_popupobj, {.y = 1000}, {.time = 0.25f, .ease = Ease::Linear, .local = true});
}

} // namespace ib
