/*
 * Leads the player between the list of tournaments, the bracket and back. Both pages share one
 * rhythm: shown() prepares the page, Shownow() brings in its content 0.1 seconds later, and
 * closeSoon() leaves the page stack at once but hides the page only after 0.2 seconds, so that the
 * next one can cover it. The choice travels in Selectlevel::Tournamentnumber, which has to be set
 * before the bracket opens.
 */
#include "modes/tournament_pages.h"

#include "menus/level_select.h"
#include "menus/main_menu.h"
#include "menus/menu_entries.h"
#include "modes/tournament_run.h"
#include "platform/core/log.h"
#include "platform/motion/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/ads.h"
#include "shell/exit_dialogs.h"
#include "shell/menu_audio.h"

namespace ib {
namespace {

/// How far off the screen the championship's panels start.
constexpr float kPanelTravel = 1000;

} // namespace

void TournamentScreen::setGoldNDiamondCount() {
    goldCount->text = std::to_string(storeManager::getGold());
    diamondsCount->text = std::to_string(storeManager::getDiamond());
}

void TournamentScreen::open() {
    object().hide(); // It may still be closing.
    // The page that it replaces stays a moment longer, and must take no touch meanwhile.
    object().moveToFront();
    object().show();
}

void TournamentScreen::shown() {
    // A page reopened within 0.2 seconds of closing still has this timer pending, and would be
    // hidden again by it.
    cancelTimer("Hidenow");
    restartTimer("Shownow", 0.1f, &TournamentScreen::Shownow);
    setGoldNDiamondCount();
    UpdatePageStatus();
}

void TournamentScreen::closeSoon() {
    leaveStack();
    restartTimer("Hidenow", 0.2f, &TournamentScreen::Hidenow);
}

void championshipPage::created() {
    mee = this;
    MenuEntries::set(MenuEntries::Tournaments, *this, [this] { openPage(); });
    object().hide();
}

void championshipPage::openPage() {
    open();
    playPopupSound();
}

void championshipPage::shown() {
    // The base starts the timer for Shownow(), so the panels below have to be in their starting
    // places before it fires.
    TournamentScreen::shown();
    for (int tournament = 0; tournament < kTournamentCount; ++tournament) {
        ChampionPriceTxt.at(tournament)->text = std::to_string(ChampionGoldPrice[tournament]);
        Championdiamondtext.at(tournament)->text = std::to_string(Championdiamondprice[tournament]);
        Object& panel = *Allobjs.at(tournament);
        // A slide left over from an earlier opening would go on moving the panel away from its
        // starting place.
        tween::stop(panel);
        // The last panel starts at -1000 and the others at 1000, so it comes in from the opposite
        // side.
        panel.localPosition.y = tournament == kTournamentCount - 1 ? -kPanelTravel : kPanelTravel;
    }
    Checkallbuttonstatus();
}

void championshipPage::Shownow() {
    for (Object* panel : Allobjs) tween::moveTo(*panel, {.y = 0}, {.time = 0.2f, .ease = Ease::OutBack, .local = true});
}

void championshipPage::Checkallbuttonstatus() {
    for (int tournament = 0; tournament < kTournamentCount; ++tournament) {
        // As the bracket reads it: a damaged status asks for the fee there, so it must not offer a run here.
        const bool waiting = Checktournament::isRunPaid(tournament);
        _Allbuybtns.at(tournament)->setShown(!waiting);
        _Playbtns.at(tournament)->setShown(waiting);
    }
}

void championshipPage::worldChampClick() {
    choose(4, "worldChampClick " + prefs().getText(storeManager::tournaments[4].status));
}

void championshipPage::choose(int tournament, std::string_view logLine) {
    log::debug("{}", logLine);
    // Set before the page opens, for its Shownow() picks the cup by this number.
    Selectlevel::Tournamentnumber = tournament;
    tournmentPage::mee->openPage();
    closePage();
}

void championshipPage::closePage() {
    closeSoon();
    playClick();
}

void championshipPage::backBtnClick() {
    log::debug("backBtnClick");
    closePage();
    gameSelection::mee->openPage();
    showInterstitial();
}

void tournmentPage::created() {
    mee = this;
    MenuEntries::set(MenuEntries::TournamentBracket, *this, [this] { openPage(); });
    // A question closed by the back action leaves this page the topmost again.
    ib::Exitset::closedEvent.subscribe(*this, [this] { UpdatePageStatus(); });
    object().hide();
}

void tournmentPage::shown() {
    TournamentScreen::shown();
    // The bracket stays out of sight until Shownow(), so an earlier tournament's cup is not seen
    // under it.
    _Set1->hide();
}

void tournmentPage::Shownow() {
    _Set1->show();
    Cupimg->picture = CupImage1->picture = _Allcups.at(Selectlevel::Tournamentnumber);
}

// Only asks. The page stays open beneath the confirmation, and Gotochampionpage() does the
// leaving.
void tournmentPage::backClose() {
    Exitset->show();
    log::debug("backBtnClick");
    playClick();
}

void tournmentPage::Hideexitpage() {
    BackNavController::Trimstring(Exitset->name);
    playClick();
}

void tournmentPage::Gotochampionpage() {
    // Resets only the choice in memory. Checktournament::shown() reads the match number from the
    // preferences again, so a paid run goes on where it stood.
    Selectlevel::Istournamentmatch = false;
    Selectlevel::Tournamentmatchnumber = 1;
    Selectlevel::Tournamentnumber = 0;
    // First, for the closing confirmation puts this page back on the stack.
    Hideexitpage();
    closePage();
    championshipPage::mee->openPage();
}

void Checktournamentcup::shown() {
    showOnly(_Allcups, Selectlevel::Tournamentnumber);
    // An earlier showing left the text visible, so it is hidden again to follow the cup by 0.2
    // seconds.
    Textobj->hide();
    restartTimer("Enablenow", 0.2f, &Checktournamentcup::Enablenow);
}

} // namespace ib
