// The main menu's life: what it shows, and which page opens with its scene.
#include "menus/main_menu.h"

#include "match/result_screen.h"
#include "match/versus_page.h"
#include "menus/garage.h"
#include "menus/guided_tour.h"
#include "menus/level_map.h"
#include "menus/level_select.h"
#include "menus/menu_camera.h"
#include "menus/menu_entries.h"
#include "menus/menu_popups.h"
#include "menus/unlock_popup.h"
#include "platform/core/clocks.h"
#include "platform/core/log.h"
#include "platform/graphics/camera.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/config_service.h"
#include "shell/exit_dialogs.h"
#include "shell/menu_audio.h"
#include "shell/save_record.h"
#include "shell/stored_values.h"
#include "shell/wallet.h"

namespace ib {
namespace {

constexpr int kGoldPerDiamond = 100;

void showModeButton(Mode mode, Button& button, Object& lock, Text& label) {
    const bool unlocked = isUnlocked(mode);
    button.interactable = unlocked;
    lock.setShown(!unlocked);
    label.color.a = unlocked ? 1 : 0.5f;
}

} // namespace

void gameSelection::created() {
    mee = this;
    BackNavController::setSceneBack(*this, [this] {
        if (Showcharacterhelp::Obj) return;
        ExitPromotion* promotion = ExitPromotion::current;
        promotion && promotion->offered() ? promotion->Show() : ShowGameexitset();
    });
    setGoldNDiamondCount();
    frameClock().timeScale = 1;
    endOnlineMatch();
}

void gameSelection::setGoldNDiamondCount() {
    const int score = storedAccountScore();
    goldCount->text = std::to_string(storeManager::getGold());
    diamondsCount->text = std::to_string(storeManager::getDiamond());
    candiesCount->text = std::to_string(score);
}

void gameSelection::firstFrame() {
    log::debug("Flag index :::: {}versus {}", prefs().getInt(storeManager::countryIndex), Versuspage::Showupgradenow);
    Playername->text = prefs().getText(storeManager::UserName);
    if (!AllCountryFlags.empty())
        Playerflagimg->picture = AllCountryFlags[storedFlagIndex(int(AllCountryFlags.size()))];
    reportPage(ConfigService::MENU_page);
    CheckAllSounds();
    if (serveMapRequest()) return;

    startTimer("CheckDaily", 1, &gameSelection::CheckDaily);
    if (!Selectlevel::Istournamentmatch) Checkbuttons();
    CheckAutogemconversion();
    openFirstPage();
    if (_Dialychallengecharset) _Dialychallengecharset->hide();
    menuSound(&Menusoundmanager::Playbgsound);
    menuSound(&Menusoundmanager::Playerambiencesound);
    audio().paused = false;
}

void gameSelection::CheckAllSounds() {
    Menusoundmanager::Ismusicmute = prefs().getText(storeManager::Musicstatus) != "False";
    Menusoundmanager::Issoundmute = prefs().getText(storeManager::Soundsstatus) != "False";
    menuSound(&Menusoundmanager::Checkmutemusic);
    menuSound(&Menusoundmanager::Checkmutesound);
}

bool gameSelection::serveMapRequest() {
    if (std::exchange(Levelshandler::Istournamentopen, false)) {
        tournmentClick();
    } else if (std::exchange(Levelshandler::IsMultiplayeropen, false)) {
        Multiplayerclick();
    } else if (std::exchange(Levelshandler::Isduelwaropen, false)) {
        Duelwarpageopen();
    } else {
        return false;
    }
    return true;
}

void gameSelection::openFirstPage() {
    if (Versuspage::Showupgradenow) {
        openGarage();
    } else if (Selectlevel::Istournamentmatch) {
        MenuEntries::open(MenuEntries::TournamentBracket);
        closePage();
    }
    if (Selectlevel::Istournamentmatch) cancelTimer("CheckDaily");
}

void gameSelection::openGarage() {
    closePage();
    UpgradePage::mee->openPage();
    _menucam->Setupgradeposition();
}

void gameSelection::openPage() {
    setGoldNDiamondCount();
    if (object().isShown()) {
        shown(); // It was still closing.
    } else {
        object().show();
    }
}

void gameSelection::shown() {
    cancelTimer("closePage");
    cancelTimer("Hidenow");
    restartTimer("Shownow", 0.15f, &gameSelection::Shownow);
}

void gameSelection::Shownow() {
    menuSound(&Menusoundmanager::Buttonsupanimsound);
    Checkbuttons();
    Showcamera();
}

void gameSelection::closePage() {
    // Arriving now, it would put the menu's scenery behind the page that takes its place.
    cancelTimer("Shownow");
    restartTimer("Hidenow", (float(Allobjs.size()) + 0.1f) * 0.05f, &gameSelection::Hidenow);
}

void gameSelection::Hidenow() {
    object().hide();
}

void gameSelection::Showcamera() {
    _menucam->object().get<Camera>()->cullingMask = kShownMask;
}

void gameSelection::Hidecamera() {
    _menucam->object().get<Camera>()->cullingMask = kHiddenMask;
}

void gameSelection::ShowGameexitset() {
    _Gameexitset->setShown(!_Gameexitset->isShown());
}

void gameSelection::Checkbuttons() {
    showModeButton(Mode::Online, *Multiplayerbtn, *_Multiplayerlock, *_Multiplayertext);
    showModeButton(Mode::Tournaments, *Tournamentbtn, *_Tournamentlock, *_Tournnmenttext);
    if (_Unlockbtnpopup->announceNewModes()) cancelTimer("CheckDaily");
    Checklevelstatus::Isfromlevelcomplete = false;
    Checklevelstatus::Isfromlevelfail = false;
}

void gameSelection::CheckDaily() {
    const std::string tourDone = prefs().getText(storeManager::Showcharhelp);
    log::debug(" show {} Istournament {} gameexit {}", tourDone, Selectlevel::Istournamentmatch,
               _Gameexitset->isShown());
    if (tourDone == "false" || Selectlevel::Istournamentmatch || _Gameexitset->isShown() ||
        _Unlockbtnpopup->object().isShown()) {
        return;
    }
    MenuEntries::open(MenuEntries::DailyCoins);
}

void gameSelection::CheckAutogemconversion() {
    const int diamonds = storeManager::getDiamond();
    if (diamonds <= 0) return;
    log::debug("Exists in autoconversion...");
    if (!Autogemsconversion::Obj) return;

    Autogemsconversion::Obj->object().show();
    storeManager::AddGold(std::min(diamonds, std::numeric_limits<int>::max() / kGoldPerDiamond) * kGoldPerDiamond);
    storeManager::SaveDiamonds(0);
    setGoldNDiamondCount();
    cancelTimer("CheckDaily");
}

} // namespace ib
