/*
 * Turns a chosen level number into the popup's texts and the fight's settings, then leaves for the
 * arena or the menu. Selectedlevelbyuser is set first; Selectedlevel then runs, by message from
 * the map or directly for a tournament match, and fills the statics through Getdatavalues.
 * GotoUpgrade starts the routine that opens the arena those statics name.
 */
#include "menus/level_select.h"

#include "match/result_screen.h"
#include "menus/guided_tour.h"
#include "menus/level_map.h"
#include "menus/level_nodes.h"
#include "platform/core/log.h"
#include "platform/device/analytics.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"
#include "shell/ads.h"
#include "shell/menu_audio.h"
#include "shell/scene_loader.h"

namespace ib {
namespace {

constexpr float kLoadingScreenSeconds = 3;

void leaveMapWithSound() {
    playClick();
    menuSound(&Menusoundmanager::Stoplevelselctionsound);
}

} // namespace

void Selectlevel::created() {
    Obj = this;
    BackNavController::setSceneBack(*this, [this] { Gotogameselection(); });
    // The name must match the text that selectLevelFrom and the map send.
    onMessage("Selectedlevel", &Selectlevel::Selectedlevel);
}

void Selectlevel::firstFrame() {
    Levelpopup->hide();
    Loadingset->hide();
}

void Selectlevel::Selectedlevel() {
    _seletedtext->text = std::to_string(Selectedlevelbyuser);
    // Must run before the reward is shown, since it is what sets Rewardvalue.
    Getdatavalues();
    _Assignrewardtext->text = std::to_string(Rewardvalue);
    if (Levelshandler::Obj && Selectedlevelbyuser <= Levelshandler::kCampaignLevels) {
        // Keeps the index below from going under 0: a selection of 0 becomes level 1, index 0.
        // Past level 90, or without the map, Assignxpvalue keeps its earlier value.
        Selectedlevelbyuser = std::max(Selectedlevelbyuser, 1);
        Levelshandler::Assignxpvalue = Levelshandler::Obj->Levelxps.at(Selectedlevelbyuser - 1);
    }
    log::debug("Xp value is {}", Levelshandler::Assignxpvalue);
    playClick();
    playPopupSound();
    Levelshandler::Isnormallevels = true;
}

void Selectlevel::GotoUpgrade() {
    startRoutine(Gotoupgradepage());
}

Routine Selectlevel::Gotoupgradepage() {
    log::debug("Level num {} AIindex {} AIhealth {} Damagestr {} attackstr {} AImodevlaue {} Reward {}",
               Selectedlevelbyuser, AIindex, AIhealth, Damagestring, Attackstring, AImodevalue, Rewardvalue);
    Loadingset->show();
    co_await waitSeconds(kLoadingScreenSeconds);

    // Read after the wait, so the arena is that of the level selected at this moment.
    loadScene(arenaScene());
    Istournamentmatch = false;
    Levelshandler::Isnormallevels = true;
    leaveMapWithSound();
    _Continuebtn->interactable = false;
    if (Showcharacterhelp::Obj) {
        // Moves the count from kLevelMap to kVersusPage directly. Checkhelp is not run, so no
        // arrow is scheduled on the map being left.
        ++Showcharacterhelp::Obj->Helpcount;
        trackEvent("Levelselection", "Continuebtnclicked");
    }
    if (Selectedlevelbyuser == 2) trackEvent("Levelselction", "Level2", "Continuebtnclicked");
}

void Selectlevel::Gotogameselection() {
    showInterstitial();
    // The map reads this flag when it opens, to choose between the icon's walk from the previous
    // level and its plain placing.
    Checklevelstatus::Isfromlevelcomplete = false;
    Checklevelstatus::Isfromlevelfail = false;
    Loadingset->show();
    loadScene(Scenenames::Menupage);
    leaveMapWithSound();
}

void Selectlevel::Closelevelpopup() {
    Levelpopupscript::Obj->Closepage();
    playClick();
}

void Selectlevel::Checktournmentdetails(int Number) {
    Tournamentnumber = Number;
    // Match numbers count from 1, so match 1 reads entry 0. A number outside the lists throws.
    Selectedlevelbyuser = _tournamentdata.at(Number).Matchdetails.at(Tournamentmatchnumber - 1);
    Selectedlevel();
}

void Selectlevel::Gototournament(int Number) {
    Checktournmentdetails(Number);
    Tournamentset->show();
    Levelset->hide();
}

} // namespace ib
