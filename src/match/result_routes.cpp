/*
 * Leads from the result screen to the next scene, choosing it by the mode flags in NextFight and
 * storeManager. The daily challenge is tested first, then a table match, then a tournament, and
 * what remains is an ordinary level. Routes read the flags before resetTournament clears them, so
 * that reset belongs after the choice. A share or rate popup can hold GotoHome back before it
 * loads anything.
 */
#include "match/result_screen.h"

#include "fight/opponent_robot.h"
#include "match/hud.h"
#include "match/match_mode.h"
#include "match/next_fight.h"
#include "match/online_room.h"
#include "platform/core/log.h"
#include "platform/core/scenes.h"
#include "platform/device/analytics.h"
#include "platform/storage/preferences.h"
#include "shell/config_service.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"

#include <algorithm>

namespace ib {

namespace {

bool listsThisLevel(const std::vector<int>& levels) {
    return std::ranges::count(levels, NextFight::Selectedlevelbyuser) > 0;
}

// Both bounds matter, because the number goes on to index storeManager::tournaments.
bool isKnownTournament() {
    return NextFight::Istournamentmatch && NextFight::Tournamentnumber >= 0 &&
           NextFight::Tournamentnumber < kTournamentCount;
}

} // namespace

void Checklevelstatus::GotoHome() {
    zeroStatistics();
    if (NextFight::Selectedlevelbyuser == 1) trackEvent("Level1", "Playerwin");
    if (NextFight::Selectedlevelbyuser == 2) trackEvent("Level2", "Playerlose");
    if (Islevelcomplete && !isTableMatch()) {
        Checksharepopup();
        Checkratepopup();
        // The flags stay set once a popup is offered, so another press also stops here until they
        // are cleared.
        if (showsharepopup || Showrate) return;
    }

    showLoading();
    // Returns before resetTournament, so leaveDailyChallenge clears Islevelcomplete itself.
    if (NextFight::Isdailychallenge) return leaveDailyChallenge();
    if (isTableMatch()) {
        if (storeManager::isMultiPlayer) log::error("---- retry click backToLobby");
        // Playing the fallback opponent switched this flag off. It goes back on before the room
        // reloads the scene, so the next match is an online one again.
        storeManager::isMultiPlayer = true;
        OnlineRoom::current->reloadMultiPlayerScene();
    } else if (NextFight::Istournamentmatch) {
        if (Islevelcomplete) Checktournamentwinstatus();
        leaveTournament();
    } else if (Islevelcomplete) {
        leaveFor(Scenenames::Levelselection);
    } else {
        // A lost ordinary level is retried by loading the same scene again.
        scenes().load(scenes().currentName());
    }
    resetTournament();
}

void Checklevelstatus::Homebtnclicked() {
    // This button also serves matches without an online room, hence the test.
    if (OnlineRoom::current) OnlineRoom::current->backToLobby();
    zeroStatistics();
    Isfromlevelfail = false;
    storeManager::isMultiPlayer = false;
    AIplayercontroller::IsautoAIactive = false;
    resetTournament();
    leaveFor(Scenenames::Menupage);
}

void Checklevelstatus::Gohomebackclick() {
    zeroStatistics();
    log::debug("Go to Hoem");
    showLoading();
    if (NextFight::Isdailychallenge) {
        leaveDailyChallenge();
    } else if (isTableMatch()) {
        if (storeManager::isMultiPlayer) log::error("---- retry click backToLobby");
        storeManager::isMultiPlayer = true;
        OnlineRoom::current->backToLobby();
        loadScene(scenes().currentName());
    } else if (NextFight::Istournamentmatch) {
        leaveTournament();
    } else {
        scenes().load(Scenenames::Menupage);
        Hideallcanvas();
        log::debug("Exists in this levels");
    }
    resetTournament();
    // The reset leaves Selectedlevelbyuser alone, so the level can still be read here.
    if (NextFight::Selectedlevelbyuser == 1) trackEvent("Level1", "Playerlose");
}

void Checklevelstatus::ChooseRoboclicked() {
    // Leaves nothing by itself: Closebtnclicked reads the flag and then goes to the menu instead
    // of the level selection.
    Gotoupgradenow = true;
}

void Checklevelstatus::Closebtnclicked() {
    zeroStatistics();
    leaveFor(Gotoupgradenow ? Scenenames::Menupage : Scenenames::Levelselection);
    (Islevelcomplete ? Isfromlevelcomplete : Isfromlevelfail) = true;
}

void Checklevelstatus::showLoading() {
    showAll({UIcontrol::Obj->Loadingcanvas, _Loadingset});
}

void Checklevelstatus::leaveFor(std::string_view scene) {
    showLoading();
    loadScene(scene);
    Hideallcanvas();
}

void Checklevelstatus::leaveDailyChallenge() {
    Gotoupgradenow = Islevelcomplete = Isfromlevelfail = Isfromlevelcomplete = false;
    NextFight::Isdailychallenge = false;
    leaveFor(Scenenames::Menupage);
}

void Checklevelstatus::leaveTournament() {
    Isfromlevelcomplete = Isfromlevelfail = false;
    leaveFor(Scenenames::Menupage);
}

void Checklevelstatus::resetTournament() {
    // Has to run before Istournamentmatch is cleared, since isKnownTournament tests that flag and
    // would skip the stored reset.
    Checktournamentmatchstatus();
    Islevelcomplete = false;
    NextFight::Tournamentmatchnumber = 1;
    NextFight::Istournamentmatch = false;
}

void Checklevelstatus::Hideallcanvas() {
    UIcontrol& hud = *UIcontrol::Obj;
    hideAll({hud.Levelcompletecanvas, hud.Levelfailcanvas, hud.Checklevelcanvas, hud.Ratecanvas, hud.Sharecanvas});
    hud.Pauseset->localScale = {};
}

void Checklevelstatus::Checktournamentmatchstatus() {
    if (!isKnownTournament()) return;
    const auto& keys = storeManager::tournaments[NextFight::Tournamentnumber];
    // The stored run goes back to its first match. Calling this again writes the same values, so
    // both the result and the way out may do it.
    prefs().setInt(keys.matchNumber, 1);
    prefs().setFlag(keys.status, false);
}

void Checklevelstatus::Checktournamentwinstatus() {
    if (isKnownTournament()) trackEvent(fmt::format("Tournamentmatch{}", NextFight::Tournamentnumber + 1), "Playerwin");
}

void Checklevelstatus::Checksharepopup() {
    if (!ConfigService::current) return;
    // Once true, the flag stays true whatever the list says. With levels 3 and 7 listed, a win on
    // level 3 sets it.
    showsharepopup = showsharepopup || listsThisLevel(ConfigService::current->sharePopupInThisLevels);
    if (showsharepopup) showAll({UIcontrol::Obj->Sharecanvas, _Sharepopupobj});
}

void Checklevelstatus::Checkratepopup() {
    // Only the exact stored text "false" lets the question appear.
    if (!ConfigService::current || prefs().getText(storeManager::Israted) != "false") return;
    Showrate = Showrate || listsThisLevel(ConfigService::current->ratingPopupInThisLevels);
    if (Showrate) showAll({UIcontrol::Obj->Ratecanvas, _Ratepopupobj});
}

} // namespace ib
