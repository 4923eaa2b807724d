#include "menus/unlock_popup.h"

#include "menus/level_map.h"
#include "platform/motion/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"
#include "shell/wallet.h"

#include <algorithm>
#include <array>

namespace ib {

int unlockLevel(Mode mode) {
    constexpr std::array kLevels{4, 7, 10};
    return kLevels.at(int(mode));
}

bool isUnlocked(Mode mode) {
    return Levelshandler::highestUnlocked() >= unlockLevel(mode);
}

namespace {

struct Announcement {
    Mode mode;
    storeManager::Key announcedKey;
    const char* text;
};

// The online mode opens first; a player who passes both levels before seeing either hears of both, in this order.
constexpr std::array kAnnouncements{
    Announcement{Mode::Online, storeManager::Multiplayerbuttonstatus, "Multiplayer mode unlocked"},
    Announcement{Mode::Tournaments, storeManager::Tournamentbuttonstatus, "Tournament mode unlocked"}};

/// Between one notice closing and the next sliding in.
constexpr float kBetweenNotices = 0.35f;

bool isDue(const Announcement& announcement) {
    return isUnlocked(announcement.mode) && prefs().getText(announcement.announcedKey) == "false";
}

} // namespace

bool Enablebuttonpopup::announceNewModes() {
    // A notice on screen stays until it is closed; the next follows it then.
    if (object().isShown()) return true;
    const auto due = std::ranges::find_if(kAnnouncements, isDue);
    if (due == kAnnouncements.end()) return false;
    prefs().setFlag(due->announcedKey, true);
    object().show();
    showOnly({_Multiplyerset, _Tournamentset, _Duelwarset}, int(due->mode));
    _Popuptext->text = localised("Unlocked");
    _Buttontext->text = localised("Continue");
    _Unlockedbuttontypetext->text = localised(due->text);
    return true;
}

void Enablebuttonpopup::backClose() {
    Page::backClose();
    if (std::ranges::any_of(kAnnouncements, isDue)) {
        restartTimer("Announcenext", kBetweenNotices, [this] { announceNewModes(); });
    }
}

void Enablebuttonpopup::shown() {
    UpdatePageStatus();
    tween::moveFrom(*_popupobj, {.y = 1000}, {.time = 0.25f, .ease = Ease::Linear, .local = true});
}

} // namespace ib
