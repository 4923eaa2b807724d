/*
 * Sends touches on the HUD's named objects to their actions, and keeps time, sound and `Ispaused`
 * in step with the popups. Pausing stops the frame clock and the audio, and closing the pause
 * popup or destroying the HUD starts them again. Giving up ends the match on the HUD's side and
 * opens the result. Restarting loads the current scene again, and the menu is another scene.
 */
#include "match/hud.h"

#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "fight/robot_sounds.h"
#include "match/fight_popups.h"
#include "match/match_controller.h"
#include "match/match_mode.h"
#include "match/next_fight.h"
#include "match/result_screen.h"
#include "platform/core/clocks.h"
#include "platform/core/log.h"
#include "platform/core/scenes.h"
#include "platform/graphics/camera.h"
#include "platform/storage/preferences.h"
#include "platform/ui/collider.h"
#include "shell/ads.h"
#include "shell/exit_dialogs.h"
#include "shell/menu_audio.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"

namespace ib {

namespace {

constexpr int kFirstLevelWithVideoOffer = 3;

/// A page left on the stack would swallow the next press of the back key.
void closePage(Object& page) {
    page.get<Page>()->leaveStack();
    page.hide();
}

void resumeTimeAndSound() {
    frameClock().timeScale = 1;
    audio().paused = false;
}

void askForDoubleHealthVideo() {
    // Without the ads object nothing happens and the offer stays open.
    if (GoogleMobileAdsDemoScript* videos = GoogleMobileAdsDemoScript::mee) {
        videos->_rewardtype = Rewardtype::Doublehealth;
        videos->ShowRewardBasedVideo();
    }
}

} // namespace

// Called before the clock and in paused frames too, which is how the pause popup's own buttons get
// their presses.
void UIcontrol::checkButtons() {
    const Touch* touch = input().pointerDown();
    if (!touch || !Cam) return;
    const auto hit = raycast(*Cam, touch->position);
    if (!hit) return;
    if (pressButton(*hit->object)) playClick();
    log::debug("Hit transform {}", hit->object->name);
}

bool UIcontrol::pressButton(Object& button) {
    // Buttons are known by their object names alone, so renaming one in the scene cuts it off from
    // its action.
    const std::string& name = button.name;
    if (name == "Pausebtn") {
        Showpausepopup();
    } else if (name == "Pauseresumebtn") {
        Hidepausepopup();
    } else if (name == "Pauserestartbtn") {
        Reloadlevel();
    } else if (name == "Pausequitbtn") {
        // The pause popup goes first, so that it leaves the page stack and sound returns before
        // the result opens.
        Hidepausepopup();
        Gotolevelfail();
    } else if (name == "Tutorialcompletebtn") {
        ClickonTutorialfinishbtn();
    } else if (name == "Exitquit") {
        Gotolevelfail();
        if (auto* popup = button.getAbove<Exitset>()) popup->Yesbtnclicked();
    } else if (name == "Exitclosebtn") {
        if (auto* popup = button.getAbove<Exitset>()) popup->Close();
    } else if (name == "Watchvideoyesbtn") {
        askForDoubleHealthVideo();
    } else if (name == "Watchvideonobtn") {
        if (auto* offer = _Watchvideopopup->get<watchvideoingame>()) offer->Yesbtnclicked();
    } else {
        auto* offer = button.getAbove<Revivepopup>();
        if (offer && name == "Revivebutton") offer->Reviveclicked();
        // The revive button, like an object with no action here, gives no click sound.
        return false;
    }
    return true;
}

void UIcontrol::Showpausepopup() {
    if (isTableMatch() || scenes().isLoading()) return;
    Powerupset->hide();
    Pauseset->show();
    frameClock().timeScale = 0;
    Ispaused = true;
    audio().paused = true;
}

void UIcontrol::backFromFight() {
    const auto isOn = [](const Object* object) { return object && object->isShown(); };
    const bool tutorial = _leveltarget && _leveltarget->Istutorial;
    if (tutorial || isOn(Tournamentcupset) || isOn(_Reviveset)) return;

    Checklevelstatus* result = Checklevelstatus::Obj;
    // In these fights the back action only leads home from an open result; before that it does
    // nothing.
    if (storeManager::isMultiPlayer || AIplayercontroller::IsautoAIactive) {
        if (result && (isOn(result->Completset) || isOn(result->Failset))) result->Homebtnclicked();
    } else if (!isOn(Checklevelset)) {
        Showexitset();
    } else if (result) {
        const bool popupOpen = isOn(result->_Ratepopupobj) || isOn(result->_Sharepopupobj);
        popupOpen ? result->Homebtnclicked() : result->GotoHome();
    }
}

void UIcontrol::Hidepausepopup() {
    // Brings back the boosters that `Showpausepopup` hid.
    Powerupset->show();
    closePage(*Pauseset);
    Ispaused = false;
    resumeTimeAndSound();
}

void UIcontrol::focusChanged(bool focused) {
    // Only losing the focus acts: the fight pauses and stays paused when the focus returns, until
    // the player resumes it.
    if (focused || !prefs().getFlag(storeManager::Showtutorial)) return;
    for (const Object* set : {Checklevelcanvas, _Exitset, _Tutorialfinishset, _Watchvideopopup}) {
        // With one of these already on screen, the pause popup would open over it.
        if (set->isShown()) return;
    }
    Showpausepopup();
}

void UIcontrol::destroyed() {
    // The frame clock and the audio outlive the HUD, so a scene left while paused would hand its
    // frozen state to the next.
    resumeTimeAndSound();
}

void UIcontrol::Reloadlevel() {
    resumeTimeAndSound();
    // The round number is static and survives the reload. A restart must zero it, while
    // `Reloadgame` alone keeps it.
    Leveltarget::Currentround = 0;
    Reloadgame();
}

void UIcontrol::Reloadgame() {
    scenes().load(scenes().currentName());
}

void UIcontrol::Gotomenu() {
    loadScene(Scenenames::Levelselection);
}

void UIcontrol::Gotolevelfail() {
    // Time runs again even if the match is already decided and the rest is skipped.
    frameClock().timeScale = 1;
    Leveltarget* match = Leveltarget::Obj;
    if (!match || match->isDecided()) return;

    match->abandon();
    match->Isfinishmatch = true;
    // Drops the steps still waiting, such as `Enablecontrols`, which could bring the buttons back.
    cancelTimers();
    Stoptimer = true;
    Disablecontrols();
    // The loss is noted before the result is shown, so that whatever runs on showing it finds the
    // flag set.
    Checklevelstatus::Islevelcomplete = false;
    showAll({Checklevelcanvas, Checklevelset});
    Disableplayersnow();
    for (Particlehandler* sounds :
         {match->_playermovement->_particlehandler, match->_AIplayercontroller->_particlehandler}) {
        if (sounds) sounds->Stopallsounds();
    }
}

void UIcontrol::ClickonTutorialfinishbtn() {
    if (!_leveltarget) return;
    _leveltarget->GotoHome();
    _Tutorialfinishset->hide();
}

void UIcontrol::Showexitset() {
    if (scenes().isLoading()) return;
    _Exitset->show();
    // Time stops last: if showing the question raises its asked event, the HUD hides the pause
    // popup and sets the time scale back to 1 on the way.
    frameClock().timeScale = 0;
}

void UIcontrol::Showwatchvideopopupnow() {
    // The offer needs 3 unlocked levels; with 2 it is not made.
    if (isTableMatch() || prefs().getInt(NextFight::Levelsunlocked) < kFirstLevelWithVideoOffer) return;
    _Watchvideopopup->show();
    // The freeze waits a quarter of a second of running time after the popup is shown.
    startTimer("Freezetimenow", 0.25f, &UIcontrol::Freezetimenow);
}

void UIcontrol::Freezetimenow() {
    // The offer may have been closed within that quarter second, and a freeze would then have no
    // popup left to end it.
    if (_Watchvideopopup->isShown()) frameClock().timeScale = 0;
}

void UIcontrol::Watchvideosuccessful() {
    log::debug("Exists in watch video successful...");
    closePage(*_Watchvideopopup);
    // An exit question that is still open keeps time stopped.
    if (!_Exitset->isShown()) frameClock().timeScale = 1;
    int& fullHealth = _playermovement->Playerhealthvalue;
    // Beyond half of the largest int, doubling would overflow, so health stays as it is.
    if (fullHealth > std::numeric_limits<int>::max() / 2) return;
    fullHealth *= 2;
    // Current health doubles along with full health, which keeps its share: 60 of 100 becomes 120
    // of 200.
    _playermovement->_playerhitcontroller->Health *= 2;
    _playermovement->_playerhitcontroller->Playerhitcontrollerstart(true);
}

} // namespace ib
