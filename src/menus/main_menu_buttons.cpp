// What the main menu's controls do.
#include "menus/main_menu.h"

#include "match/versus_page.h"
#include "menus/guided_tour.h"
#include "menus/level_map.h"
#include "menus/level_select.h"
#include "menus/menu_entries.h"
#include "menus/menu_popups.h"
#include "menus/options_page.h"
#include "menus/unlock_popup.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/analytics.h"
#include "shell/menu_audio.h"
#include "shell/scene_loader.h"
#include "shell/toasts.h"
#include "shell/wallet.h"

namespace ib {
namespace {

/// An online arena's load is half of the wait; finding an opponent is the rest.
constexpr float kOnlineProgressLimit = 0.5f;
constexpr float kLoadingScreenSeconds = 3;

void showLocked(Lockedpopup& popup, Mode mode) {
    popup.object().show();
    popup.Showtextnow(int(mode));
    playClick();
}

} // namespace

void gameSelection::Campain_Click() {
    startRoutine(campaignClick());
}

Routine gameSelection::campaignClick() {
    log::debug("campaignClick");
    // A press that lands while the page is closing must not be lost with the page.
    cancelTimer("Hidenow");
    cancelTimer("closePage");
    _Loadingset->show();
    storeManager::isMultiPlayer = false;
    Versuspage::Showupgradenow = false;
    Selectlevel::Istournamentmatch = false;
    co_await waitSeconds(kLoadingScreenSeconds);

    loadScene(Scenenames::Levelselection);
    if (Showcharacterhelp::advanceFrom(Showcharacterhelp::kCampaignButton)) {
        trackEvent("Gameselection", "Levelselectionbuttonclicked");
    }
    playClick();
    menuSound(&Menusoundmanager::Stopmenusound);
}

void gameSelection::Multiplayerclick() {
    if (!application().networkReachable) return showNoNetworkToast();
    log::debug("Multiplayerclick");
    storeManager::isMultiPlayer = true;
    _Loadingset->show();
    loadScene(Scenenames::arena(rng().integer(1, kArenaCount + 1)), kOnlineProgressLimit);
    playClick();
    Levelshandler::Isnormallevels = false;
    trackEvent("Gameselection", "Multiplayerclicked");
}

void gameSelection::MultiplayerBtnClick() {
    MenuEntries::open(MenuEntries::OnlineTables);
    closePage();
    Levelshandler::Isnormallevels = false;
    playClick();
}

void gameSelection::tournmentClick() {
    log::debug("tournmentClick");
    storeManager::isMultiPlayer = false;
    MenuEntries::open(MenuEntries::Tournaments);
    closePage();
    playClick();
    trackEvent("Gameselection", "Tournamentclicked");
}

void gameSelection::Duelwarpageopen() {
    if (!isUnlocked(Mode::DuelWar)) {
        ShowDuelwarLocked();
        trackEvent("Gameselection", "Robowarsclicked", "Robowarislocked");
        return;
    }
    if (MenuEntries::open(MenuEntries::DuelWar)) {
        closePage();
        trackEvent("Gameselection", "Robowarsclicked");
    }
    playClick();
}

void gameSelection::dailyChallengeClick() {
    log::debug("dailyChallengeClick");
    storeManager::isMultiPlayer = false;
    _Dailychallengeset->show();
    _Dialychallengecharset->show();
    closePage();
    Levelshandler::Isnormallevels = false;
    playClick();
    trackEvent("Gameselection", "Dailychallenge", "Dailychallengebtnclicked");
}

void gameSelection::upgradeBtnClick() {
    log::debug("upgradeBtnClick");
    openGarage();
    if (Showcharacterhelp::isAt(Showcharacterhelp::kRobotButton)) {
        Showcharacterhelp::Obj->Checkallupgradebtns();
        Showcharacterhelp::Obj->Checkhelp();
        trackEvent("Gameselection", "Robotbutton");
    }
    playClick();
}

void gameSelection::optionsBtnClick() {
    log::debug("optionsBtnClick");
    optionsPage::mee->openPage();
    restartTimer("closePage", 0.1f, &gameSelection::closePage);
    playClick();
}

void gameSelection::dailyRewardClick() {
    MenuEntries::open(MenuEntries::DailyRewards);
    playClick();
}

void gameSelection::Showprofilepage() {
    closePage();
    ProfilepageView->show();
    playClick();
}

void gameSelection::Hideprofilepage() {
    if (ProfilepageView) ProfilepageView->hide();
}

void gameSelection::Showmultiplayer() {
    showLocked(*_Lockedpopup, Mode::Online);
}

void gameSelection::Showtournament() {
    showLocked(*_Lockedpopup, Mode::Tournaments);
}

void gameSelection::ShowDuelwarLocked() {
    showLocked(*_Lockedpopup, Mode::DuelWar);
}

void gameSelection::QuitYesbtnclicked() {
    application().quit();
}

void gameSelection::QuitNobtnclicked() {
    _Gameexitset->hide();
    playClick();
}

} // namespace ib
