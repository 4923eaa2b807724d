/*
 * Presents both fighters before a match, then hands over to the fight. created() wires the back
 * arrow and either sets up online play or drops the loader's label; firstFrame() then fills in
 * names, flags and figures, with NextFight and Leveltarget telling who fights. Gotoingame()
 * commits to the fight and sets the "Startgame" timer, and Startgame() swaps the page for the
 * in-game set when that runs out. The timer's name doubles as state: while it is pending,
 * Gotogameselection() does nothing.
 */
#include "match/versus_page.h"

#include "fight/booster_page.h"
#include "fight/opponent_robot.h"
#include "match/fight_button.h"
#include "match/fight_modes.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "match/match_mode.h"
#include "match/next_fight.h"
#include "match/online_room.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/device/analytics.h"
#include "platform/motion/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/config_service.h"
#include "shell/localisation.h"
#include "shell/menu_audio.h"
#include "shell/robot_slot.h"
#include "shell/scene_loader.h"
#include "shell/stored_values.h"
#include "shell/wallet.h"

#include <cmath>

namespace ib {

namespace {

constexpr std::size_t kLongestName = 8;

// All three figures come from health alone: 120 shows as power 1200, strike 600 and damage 120.
// The LL factors widen the products, so a large health cannot overflow int.
void showFigures(int health, Text& power, Text& strike, Text& damage) {
    power.text = std::to_string(health * 10LL);
    strike.text = std::to_string(health * 5LL);
    damage.text = std::to_string(health);
}

// The picture starts to fade in at `delay` and to grow 0.1 s later. With a delay of 0.25 the fade
// ends at 0.40 s and the growth at 0.60 s.
void popIn(Object& picture, float delay) {
    picture.get<UI_Control>()->FadeIn(0.15f, delay, 0, 1);
    tween::scaleTo(picture, {.x = 1, .y = 1}, {.time = 0.25f, .delay = delay + 0.1f, .ease = Ease::OutBack});
}

void hideLoaderLabel() {
    if (AsyncLoading::mee) AsyncLoading::mee->hideLoading();
}

} // namespace

// Cuts the decoded text, not the bytes, so a name in a multi-byte script is never split inside a
// character. Shorter names pass unchanged, since substr stops at the end.
std::string Versuspage::Settrimmedname(std::string_view name) {
    return encodeUtf8(decodeUtf8(name).substr(0, kLongestName));
}

void Versuspage::created() {
    mee = this;
    Powerupadd::closedEvent.subscribe(*this, [this] { Checkpurchasedpoweups(); });
    // Back has two meanings here: until Ingameset is shown it leaves the page, and from then on it
    // belongs to the fight's own controls, if they exist.
    BackNavController::setSceneBack(*this, [this] {
        if (!Ingameset->isShown()) {
            Gotogameselection();
        } else if (UIcontrol::Obj) {
            UIcontrol::Obj->backFromFight();
        }
    });
    if (AsyncLoading::mee) AsyncLoading::mee->progressVal = 50;
    Loadingsetup->setShown(storeManager::isMultiPlayer);
    if (storeManager::isMultiPlayer) {
        setUpOnline();
    } else {
        hideLoaderLabel();
    }
    Showupgradenow = isStartedGameInConnectionFail = false;
}

void Versuspage::firstFrame() {
    Playernametext->text = Settrimmedname(prefs().getText(storeManager::UserName));
    showFlag(*Playerflagimage, storedFlagIndex(int(_Allcountryflagimages.size())));
    introduceOpponent();
    Ingameset->hide();
    // The last match's stand-in is gone before this page shows anyone's figures.
    AIplayercontroller::IsautoAIactive = false;
    Assignplayervalues();
    AssignAIplayervalues();
    if (!storeManager::isMultiPlayer) Showvseffect();

    // The tutorial's fight needs no press: it skips Gotoingame(), and with it the energy check and
    // fightPressedEvent. The pending timer also blocks the back arrow.
    if (isTutorialFight()) {
        showLoading();
        startTimer("Startgame", 0.5f, &Versuspage::Startgame);
    }
    if (prefs().getText(storeManager::Showcharhelp) == "false") hideAll({_showupgradebtn, Choosebotbtn});
    // Boosters cannot be used online.
    if (!storeManager::isMultiPlayer) Checkpurchasedpoweups();
    reportPage(ConfigService::INGAME_page);
}

// Starts from a random name and flag, which a tournament or a daily challenge then overwrites, so
// the order of the blocks matters. If both flags were set, the daily challenge's name and flag
// would stand.
void Versuspage::introduceOpponent() {
    AIplayernametext->text = Settrimmedname(rng().pick(_Allcharnames));
    AIplayerflagimage->picture = rng().pick(_Allcountryflagimages);

    const bool isLevel = NextFight::Isnormallevels && !NextFight::Istournamentmatch;
    _championtitle->setShown(!isLevel);
    _levelnumberset->setShown(isLevel);
    _Levelnumbertxt->text = localised("Level {}", NextFight::Selectedlevelbyuser);

    if (NextFight::Istournamentmatch) {
        const auto& flags = NextFight::AIplayerflagindexes;
        AIplayernametext->text = NextFight::AIplayername;
        // Match numbers count from 1 and are clamped to the list: with four flags, match 3 reads
        // index 2, and 0 or 9 read index 0 or 3.
        showFlag(*AIplayerflagimage, flags[std::clamp(NextFight::Tournamentmatchnumber, 1, int(flags.size())) - 1]);
        Rewardset->hide();
    }
    if (NextFight::Isdailychallenge) {
        AIplayernametext->text = NextFight::AIplayername;
        showFlag(*AIplayerflagimage, NextFight::Dailychallengefladindex);
    }
}

// A country outside the list falls back to flag 0. The list itself must not be empty, or at()
// throws.
void Versuspage::showFlag(Image& image, int country) const {
    const bool known = country >= 0 && country < int(_Allcountryflagimages.size());
    image.picture = _Allcountryflagimages.at(known ? country : 0);
}

void Versuspage::Assignplayervalues() {
    Playerhealth = healthOfSlot(slotOf(Leveltarget::Playerselected, Leveltarget::Playermode));
    showFigures(Playerhealth, *Assignplayerpower, *Assignplayerstrike, *Assignplayerdamage);
}

void Versuspage::AssignAIplayervalues() {
    // Each side shows the health it fights with: another player's robot, else the computer's.
    const bool againstPlayer = storeManager::isMultiPlayer && !AIplayercontroller::IsautoAIactive;
    const int AIplayerhealth = againstPlayer ? healthOfSlot(AIIndexvalue) : NextFight::AIhealth;
    showFigures(AIplayerhealth, *AI_Assignplayerpower, *AI_Assignplayerstrike, *AI_Assignplayerdamage);
    Rewardvaluetext->text = std::to_string(NextFight::Rewardvalue);
}

// Runs on the first offline frame and again whenever the booster popup closes. With no booster
// held it returns early and leaves the upgrade button in place; otherwise the icons take that
// button's place. _Selectedpowerups must follow the order of kFlags and be at least as long.
void Versuspage::Checkpurchasedpoweups() {
    if (!Powerupadd::isAnyHeld()) return;
    for (std::size_t booster = 0; booster < Powerupadd::kFlags.size(); ++booster) {
        _Selectedpowerups.at(booster)->setShown(prefs().getInt(Powerupadd::kFlags[booster]) != 0);
    }
    _Selectedupgradeset->show();
    _showupgradebtn->hide();
}

// Times the entrance as one hit: the thunder leads by 0.1 s, the camera shakes from 0.45 s while
// the pictures are still growing, and the slow spin begins at 0.5 s.
void Versuspage::Showvseffect() {
    popIn(*Thunderimg, 0.15f);
    popIn(*vsbgimg, 0.25f);
    popIn(*vsimg, 0.25f);
    tween::shakePosition(*Camobj, {0.1f, 0.1f, 0}, {.time = 0.25f, .delay = 0.45f});
    startTimer("Rotatenow", 0.5f, &Versuspage::Rotatenow);
    menuSound(&Menusoundmanager::Startvspagesojnd);
}

// A full turn at linear speed, 15 degrees a second, so each repeat joins the last without a jump.
void Versuspage::Rotatenow() {
    tween::rotateBy(*vsbgimg, {0, 0, -360}, {.time = 24, .ease = Ease::Linear, .loop = tween::Loop::Repeat});
}

// Offline, energy is taken before anything else happens; when it is short the page stays as it
// was, with no event and no timer. Online no energy is asked for, and the other side is told
// instead. Both ways then wait two seconds behind the loading set for Startgame().
void Versuspage::Gotoingame() {
    log::debug("Gotoingame");
    if (storeManager::isMultiPlayer) {
        sendGoInGame();
        wentInGame_ = true;
    } else {
        // Only a campaign level costs energy, and the tutorial's fight none.
        const bool costsEnergy = NextFight::Isnormallevels && !isTutorialFight();
        if (costsEnergy && !takeFightEnergy()) return;
        fightPressedEvent.raise();
        if (NextFight::Selectedlevelbyuser == 2) trackEvent("Versuspage", "Level2", "Fightbtnclicked");
    }
    showLoading();
    restartTimer("Startgame", 2, &Versuspage::Startgame);
    menuSound(&Menusoundmanager::Fightbuttonsound);
}

void Versuspage::Startgame() {
    // The other player left during the countdown, or never took a seat.
    if (storeManager::isMultiPlayer && !Isfromrematch && !OnlineMatch::current->hasOpponent()) {
        return Checkingotherplayerwithdelay();
    }
    hideLoaderLabel();
    Loadingsetup->hide();
    Ingameset->show();
    Faceoffset->hide();
    Isfromrematch ? startRematch() : _leveltargetref->Startgamenow();
    // Cleared only here because Isfromrematch has just decided both the opponent check and the
    // kind of start. Left set, it would make the next start skip that check too.
    Isfromrematch = isClientStartedWithAI = false;

    // Counting at match 1 alone makes the total one of tournaments begun, not of matches fought.
    if (NextFight::Istournamentmatch && NextFight::Tournamentmatchnumber == 1) {
        addToStored(storeManager::Totaltournamentmatchedplayed);
    }
    if (isTableMatch()) fixTableTerms();
}

// Copies the chosen table's prize and price into the match's terms. Tables count from 1, so table
// 3 reads index 2, and table 0 makes at() throw. NextFight::Rewardvalue is overwritten too, as
// that is the value AssignAIplayervalues() shows.
void Versuspage::fixTableTerms() {
    _Assignedreward = _Assignrewardvalues.at(_Multiplayerlevel - 1);
    _Assigncostofmatch = _Assignmultiplayercosts.at(_Multiplayerlevel - 1);
    NextFight::Rewardvalue = _Assignedreward;
    addToStored(storeManager::Totalmultiplayermatchedplayed);
    trackEvent("Multiplayertype" + std::to_string(_Multiplayerlevel), "Selected");
    log::debug("Exist... in reward...");
}

void Versuspage::showLoading() {
    Exitset->hide();
    Loadingsetup->show();
    Versussetup->hide();
}

void Versuspage::leaveFor(std::string_view scene) {
    // No wait may run out, and start a fight, behind the loading screen.
    cancelTimers();
    showLoading();
    loadScene(scene);
}

// Picks the way out by the kind of fight. An arena with a Leavematchset is an online one and goes
// through leaveOnline(), which settles the table's price. A tournament only opens the exit popup,
// and other fights return to the level list or the menu.
void Versuspage::Gotogameselection() {
    // The fight is paid for and about to start.
    if (hasTimer("Startgame")) return;
    playClick();
    if (Leavematchset) return leaveOnline();
    if (OnlineRoom::current) OnlineRoom::current->backToLobby();
    if (NextFight::Istournamentmatch) return Exitset->show();
    leaveFor(NextFight::Isnormallevels ? Scenenames::Levelselection : Scenenames::Menupage);
}

// Resets the tournament before leaving, so the next fight is not taken for one of its matches and
// a new tournament starts at match 1.
void Versuspage::GotoHomepage() {
    playClick();
    NextFight::Istournamentmatch = false;
    NextFight::Tournamentmatchnumber = 1;
    leaveFor(Scenenames::Menupage);
}

void Versuspage::Hideexitpopup() {
    playClick();
    Exitset->hide();
}

// The flag outlives this scene: it makes the menu open the garage, whose Select button then brings
// the player back to the fight. The next versus page clears it in created().
void Versuspage::GotogameselectionShowupgrade() {
    playClick();
    Showupgradenow = true;
    leaveFor(Scenenames::Menupage);
}

void Versuspage::Showupgradeset() {
    playClick();
    Upgradeset->show();
}

void Versuspage::Hideupgradeset() {
    playClick();
    BackNavController::Trimstring(Upgradeset->name);
}

} // namespace ib
