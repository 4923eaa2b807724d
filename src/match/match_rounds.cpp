// The course of a match: judging each round, resetting for the next, the revive, and the way to the result.
#include "match/match_controller.h"

#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "fight/robot_sounds.h"
#include "match/hud.h"
#include "match/next_fight.h"
#include "match/online_room.h"
#include "match/result_screen.h"
#include "platform/core/log.h"
#include "platform/device/analytics.h"
#include "platform/storage/preferences.h"
#include "shell/ads.h"
#include "shell/config_service.h"
#include "shell/fight_audio.h"
#include "shell/menu_audio.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"

namespace ib {
namespace {

constexpr float kSecondsBetweenRounds = 5;
constexpr float kSecondsUntilResult = 8;
constexpr float kSecondsUntilForfeitResult = 2;
/// As the winner's camera path ends.
constexpr float kSecondsUntilReviveOffer = 3;
// Match numbers start at 1, so a number of 4 means that the tournament is won.
constexpr int kTournamentMatches = 3;

void Showadintutorial() {
    reportPage(ConfigService::LEVELCOMPLETE_page);
}

} // namespace

// Judges a finished round. The winner must already have been added to Noofplayerwin or
// NoofAIplayerwin, since this only reads them. It then schedules exactly one follow-up: the
// tutorial's end, the next round, the revive offer or the result.
void Leveltarget::Checkwinstatus() {
    roundCounted_ = true;
    if (Istutorial) return startTimer("Showtutorialfinishset", 5, &Leveltarget::Showtutorialfinishset);

    // Kept so that Revivesucceeded can replay this round under the same number after the increment
    // below.
    Previousround = Currentround;
    // Must run before the increment: the event adds 1 itself, so the first round, with
    // Currentround 0, is reported as "Round1".
    CheckAnalyticEvents();
    ++Currentround;
    log::debug("Player {} AI {}", Noofplayerwin, NoofAIplayerwin);

    UIcontrol* hud = UIcontrol::Obj;
    if (Noofplayerwin >= kWinsNeeded) {
        endMatchIn(kSecondsUntilResult);
        if (hud) hud->startTimer("Showkosetnow", 5, &UIcontrol::Showkosetnow);
    } else if (NoofAIplayerwin < kWinsNeeded) {
        startTimer("Reloadfornextround", kSecondsBetweenRounds, &Leveltarget::Reloadfornextround);
        // Timed to begin 0.2 seconds before Reloadfornextround, so the screen is already going
        // black when the robots jump back to their places.
        if (hud) hud->startTimer("Enableblackscreendelay", 4.8f, &UIcontrol::Enableblackscreendelay);
        if (OnlineMatch::current) OnlineMatch::current->initialGameStarted = false;
    } else if (mayOfferRevive()) {
        // Set as soon as the offer is scheduled, so a second lost match after a revive goes
        // straight to the result.
        reviveOffered_ = true;
        startTimer("Showreviveboard", kSecondsUntilReviveOffer, &Leveltarget::Showreviveboard);
    } else {
        endMatchIn(kSecondsUntilResult);
    }
}

void Leveltarget::CheckAnalyticEvents() {
    if (NextFight::Selectedlevelbyuser != 1 || Currentround > 2) return;
    trackEvent("Level1", fmt::format("Round{}", Currentround + 1), Noofplayerwin > 0 ? "Playerwin" : "Playerlose");
}

bool Leveltarget::isDecided() const {
    if (robots().empty()) return false;
    // A round is counted only when the winner strikes its pose, some seconds after the fall.
    const auto winsAfterFallOf = [this](int wins, const HitModel& loser) {
        // The flag adds 1 only between the fall and the count. At one win with the opponent down
        // this gives 2, so the match is decided; once a first win has been counted it stays 1,
        // although the loser's flag may still be set.
        return wins + (loser.hasLostRound && !roundCounted_);
    };
    return winsAfterFallOf(Noofplayerwin, *_AIplayercontroller->_AIhitcontroller) >= kWinsNeeded ||
           winsAfterFallOf(NoofAIplayerwin, *_playermovement->_playerhitcontroller) >= kWinsNeeded;
}

void Leveltarget::abandon() {
    Isfinishmatch = true;
    Currentround = 0;
    // Drops whatever is pending here: the next round, the revive offer or the result. The robots
    // keep timers of their own, which the loop below cancels.
    cancelTimers();
    for (RobotController* robot : robots()) robot->cancelRobotTimers();
    // The announcer may be about to call "Fight".
    if (_soundmanager) _soundmanager->stopRoutines();
}

void Leveltarget::winByForfeit() {
    // A decided match keeps its real outcome and the result already on its way.
    if (isDecided()) return;
    // Must come before endMatchIn, because it cancels this object's timers and would take the new
    // result timer with them.
    abandon();
    // Showfinishboard judges by this count alone, so even a score of 0 to 1 becomes a win.
    Noofplayerwin = kWinsNeeded;
    endMatchIn(kSecondsUntilForfeitResult);
}

void Leveltarget::endMatchIn(float seconds) {
    Currentround = 0;
    // The player's wins are copied now, so the score must be final before this is called.
    Checklevelstatus::Setknockdownvalue = Noofplayerwin;
    startTimer("Showfinishboard", seconds, &Leveltarget::Showfinishboard);
}

void Leveltarget::Reloadfornextround() {
    log::debug("ReloadForNextRound");
    Resetplayersnow(true);
    // startRobots has only scheduled Initialgamestart, so the seconds are read before the HUD
    // starts the new round.
    if (UIcontrol::Obj) Checklevelstatus::Setbattletimevalue += UIcontrol::Obj->secondsFought();
}

// Shared by the next round, the rematch and the revive; only the revive passes false. The score is
// left alone, so callers must set it first.
void Leveltarget::Resetplayersnow(bool fullHealth) {
    Isfinishmatch = false;
    Isintro = true;
    // Not set in round 0, which is how a rematch keeps the false that it assigns just before.
    if (Currentround != 0) Iscamstable = true;

    Playermovement& player = *_playermovement;
    // The object and its model are moved separately: the object returns to its place in the arena,
    // the model to the position remembered for it.
    player.object().setPosition(Playerpos->position());
    player.model().setPosition(player.Initialpos);
    player.Isspecialmove = player.Isfinishmatch = false;
    player.Resetallanims();

    AIplayercontroller& opponent = *_AIplayercontroller;
    opponent.object().setPosition(AIplayerpos->position());
    opponent.model().setPosition(opponent.InitialAIpos);
    opponent.Isspecialmove = opponent.IsfinishmatchAI = false;
    opponent.Resetallanims();

    // The animators may have been frozen, so they are switched on before startRobots starts the
    // robots again.
    Playersstatus(1);
    Setattackvalues();
    startRobots(fullHealth);
}

void Leveltarget::clearForRematch() {
    Currentround = Noofplayerwin = NoofAIplayerwin = 0;
    // Only the models are hidden. The robots and their controllers live on, and
    // Resetplayersnowfromrematch shows the same models again.
    for (RobotController* robot : robots()) robot->model().hide();
}

void Leveltarget::Resetplayersnowfromrematch() {
    for (RobotController* robot : robots()) robot->model().show();
    menuSound(&Menusoundmanager::StopPlayerambiencesound);
    // Has to precede the reset, which leaves the flag untouched while Currentround is 0.
    Iscamstable = false;
    Resetplayersnow(true);
    for (RobotController* robot : robots()) robot->_particlehandler->Enableallsounds();
    _AIplayercontroller->Rematchmultiplayerreset();
    _AIplayercontroller->startTimer("Enablestartnow", 12, &AIplayercontroller::Enablestartnow);
    reportPage(ConfigService::INGAME_page);
}

bool Leveltarget::mayOfferRevive() const {
    const bool online = storeManager::isMultiPlayer || AIplayercontroller::IsautoAIactive;
    const bool campaign = NextFight::Isnormallevels && !NextFight::Istournamentmatch && !online;
    // The HUD is required because Showreviveboard opens a panel of it, and the video must be ready
    // at the moment of the loss.
    return campaign && !reviveOffered_ && UIcontrol::Obj && rewardedVideoReady();
}

void Leveltarget::Showreviveboard() {
    UIcontrol::Obj->_Reviveset->show();
}

void Leveltarget::ReviveFailed() {
    // The score still holds the opponent's second win, so the result that follows is a loss.
    endMatchIn(1);
}

void Leveltarget::Revivesucceeded() {
    // Takes back the deciding loss. After a 1 to 2 defeat in the third round, Currentround goes
    // from 3 back to 2 and the score to 1 to 1, so the replay settles the match again.
    --NoofAIplayerwin;
    Currentround = Previousround;
    ResetplayerforRevive();
}

void Leveltarget::Showfinishboard() {
    const bool won = Noofplayerwin >= kWinsNeeded;
    Checklevelstatus::Islevelcomplete = won;
    // A won tournament match does not go straight to the result screen. A lost one does, and then
    // the match number returns to 1.
    if (won && NextFight::Istournamentmatch) return advanceTournament();
    GotoLevelstatus();
    if (!won) NextFight::Tournamentmatchnumber = 1;
}

void Leveltarget::advanceTournament() {
    // Winning match 1 or 2 moves the number to 2 or 3, and the menu follows. Winning match 3 makes
    // it 4, which shows the cup and, five seconds later, the result.
    ++NextFight::Tournamentmatchnumber;
    // Stored before the scene changes, so the progress is in the preferences when the menu loads.
    Checktournamentmatchnumberstatus();
    if (NextFight::Tournamentmatchnumber <= kTournamentMatches) return leaveForMenu();

    log::debug("Won Tournament");
    if (!UIcontrol::Obj) return;
    UIcontrol::Obj->KOset->hide();
    UIcontrol::Obj->Tournamentcupset->show();
    restartTimer("GotoLevelstatus", 5, &Leveltarget::GotoLevelstatus);
}

void Leveltarget::Checktournamentmatchnumberstatus() {
    const int tournament = NextFight::Tournamentnumber;
    // Keeps the table lookup in range; a tournament number outside it stores nothing.
    if (tournament < 0 || tournament >= kTournamentCount) return;
    prefs().setInt(storeManager::tournaments[tournament].matchNumber, NextFight::Tournamentmatchnumber);
}

void Leveltarget::GotoLevelstatus() {
    if (UIcontrol* hud = UIcontrol::Obj) {
        showAll({hud->Checklevelcanvas, hud->Checklevelset});
        hud->Disableplayersnow();
    }
    if (_soundmanager) _soundmanager->Stopbgsound();
}

void Leveltarget::Showtutorialfinishset() {
    if (UIcontrol::Obj) UIcontrol::Obj->_Tutorialfinishset->show();
    if (Soundmanager::Obj) Soundmanager::Obj->restartTimer("Knockoutsound", 0, &Soundmanager::Knockoutsound);
    startTimer("Showadintutorial", ConfigService::LcAdDelay, Showadintutorial);
}

void Leveltarget::GotoHome() {
    leaveForMenu();
    // isTutorialFight() compares this same key with "false", so changing it ends the tutorial
    // state. Any other stored value is left as it is.
    if (prefs().getText(storeManager::Showtutorial) == "false") prefs().setFlag(storeManager::Showtutorial, true);
}

void Leveltarget::leaveForMenu() {
    if (UIcontrol::Obj) showAll({UIcontrol::Obj->Loadingcanvas, UIcontrol::Obj->_loadingset});
    loadScene(Scenenames::Menupage);
}

} // namespace ib
