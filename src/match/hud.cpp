/*
 * Takes a round from its set-up to the moment its time runs out. `Initialgamestart` binds the
 * match and the player's robot that the later steps use, so it has to run first. `Showstartanim`
 * then plays the banners, `Showbtnsnow` starts the clock, and `Enablecontrols` gives the player
 * the buttons, with named timers between them that the intro skips can cancel or restart. Each
 * frame `lateUpdate` handles touches and then the clock; `Stoptimer` holds the clock without
 * ending the frame's other work. At zero the robots' health decides who falls.
 */
#include "match/hud.h"

#include "fight/animation_events.h"
#include "fight/booster_page.h"
#include "fight/fight_camera.h"
#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "fight/robot_sounds.h"
#include "match/match_controller.h"
#include "match/match_mode.h"
#include "match/next_fight.h"
#include "match/versus_page.h"
#include "platform/core/clocks.h"
#include "platform/graphics/camera.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/countdown.h"
#include "shell/exit_dialogs.h"
#include "shell/fight_audio.h"
#include "shell/robot_slot.h"
#include "shell/wallet.h"

#include <cmath>

namespace ib {

namespace {

constexpr float kBannerFade = 0.15f;
const Color kPlayerColour = rgb(0x2fd4ff);
const Color kOpponentColour = rgb(0xff4438);

// Fades the banner in at `from` and out at `until`, both in seconds from now. With 1.5 and 2.6 it
// is opaque at 1.65 and gone at 2.75.
void flash(Object& banner, float from, float until) {
    tween::fadeTo(banner, 1, {.time = kBannerFade, .delay = from});
    tween::fadeTo(banner, 0, {.time = kBannerFade, .delay = until});
}

void scaleFlat(Object& object, float scale) {
    object.localScale = {scale, scale, object.localScale.z};
}

} // namespace

void UIcontrol::created() {
    Obj = this;
    current = this;
    // A question over the fight closes the pause popup, and either answer lets the fight go on.
    Exitset::askedEvent.subscribe(*this, [this] { Hidepausepopup(); });
    Exitset::resumeEvent.subscribe(*this, [] { frameClock().timeScale = 1; });
}

void UIcontrol::showFighters() {
    const Versuspage* versus = Versuspage::mee;
    // Without a versus page the names and flags stay as they are.
    if (!versus) return;
    Playerflagimg->picture = versus->Playerflagimage->picture;
    AIplayerflagimg->picture = versus->AIplayerflagimage->picture;
    playerName->text = versus->Playernametext->text;
    opponentName->text = versus->AIplayernametext->text;
}

void UIcontrol::firstFrame() {
    Disablecontrols();
    _Starset->setShown(NextFight::Isnormallevels);
    Resetstarsnow();
    KOset->hide();
    showFighters();
    if (isTableMatch()) hideAll({Pausebtn, Powerupset});
    prefs().setFlag(storeManager::IsRewardVideoWatched, false);
    // The banners are made transparent, not hidden, because the later fades bring them in by alpha
    // alone.
    for (Object* banner : {Roundimage, _Firepatch1, _Firepatch2, Fight, Blackscreen}) banner->tint.a = 0;
    Showcamnow();
}

void UIcontrol::Showcamnow() {
    Cam->object().show();
}

void UIcontrol::lateUpdate() {
    checkButtons();
    // The keys are read only in frames where the clock lets them: a pause, a finished match or a
    // tutorial fight shuts them off, while a clock held by `Stoptimer` does not.
    if (runClock()) readShortcuts();
}

void UIcontrol::Initialgamestart() {
    if (!Leveltarget::Obj) return;
    _leveltarget = Leveltarget::Obj;
    _playermovement = _leveltarget->_playermovement;
    // Only the first round plays the intro from the player's half. Later rounds go to `Skip2`
    // after a tenth of a second, which ends the opponent's half at once.
    if (Leveltarget::Currentround == 0) {
        _playermovement->Getintrocampos();
        Skipintroarea->setShown(!storeManager::isMultiPlayer && !_leveltarget->Istutorial);
    } else {
        restartTimer("Skip2", 0.1f, &UIcontrol::Skip2);
    }
    for (const int side : {0, 1}) {
        Resetfillbars(side);
        Resetplayerspowerbars(side);
        ResetplayersShieldbars(side);
    }
    // The clock is held through the intro and the banners until `Showbtnsnow` lets it go.
    Stoptimer = true;
    // A quit before the clock starts must not count the last round's seconds a second time.
    targetseconds = float(Timeseconds);
    // The banners of the new round stand under its own full time, not what the last one left.
    showSecondsLeft(Timeseconds);
    if (auto* boosters = Powerupset->get<Powerupadd>()) boosters->Checkpowerups();
    Playercharacterimg->picture = Allcharacters.at(slotOf(Leveltarget::Playerselected, Leveltarget::Playermode));
    AIcharacterimg->picture = Allcharacters.at(slotOf(Leveltarget::AIplayerselected, Leveltarget::AIplayermode));
    hideAll({Powerpunchbtn, Shieldbtn, Specialmovebtn, Fatalmoveset});
}

// Plays the opening by delays from one moment: the round banner is gone after 1.15 seconds, the
// fight banner shows from 1.5 to 2.75, and the clock starts at 2. The fire patches flash with both
// banners, so they get two pairs of fades.
void UIcontrol::Showstartanim() {
    Skipintroarea->hide();
    Roundnumberobj->text = std::to_string(Leveltarget::Currentround + 1);
    tween::scaleFrom(*Roundimage, {.x = 0.3f, .y = 0.3f}, {.time = 0.25f, .delay = 0.1f, .ease = Ease::OutBack});
    tween::scaleFrom(*Fight, {.x = 0.5f, .y = 0.5f}, {.time = 0.5f, .delay = 1.7f, .ease = Ease::OutElastic});
    for (Object* banner : {Roundimage, _Firepatch1, _Firepatch2}) flash(*banner, 0, 1);
    for (Object* banner : {Fight, _Firepatch1, _Firepatch2}) flash(*banner, 1.5f, 2.6f);
    startTimer("Showbtnsnow", 2, &UIcontrol::Showbtnsnow);
    if (_leveltarget->_soundmanager) _leveltarget->_soundmanager->Playclipsnow();

    playerFatal_.Targetfill = _playermovement->Fatalmovetargetvalue / 3;
    // The opponent's power counts whole hits, and so does each of its segments.
    const int opponentSegment = _leveltarget->_AIplayercontroller->Fatalmovetarget / 3;
    // The whole division drops the remainder: a target of 10 gives segments of 3.
    opponentFatal_.Targetfill = float(opponentSegment);
    // The robots stay silent under the banners; `Showbtnsnow` lets their sounds go again.
    holdRobotSounds(true);
}

void UIcontrol::Showbtnsnow() {
    _leveltarget->Iscamstable = false;
    // The clock starts now but the buttons come two seconds later, so a round of 240 seconds has
    // about 238 left when they appear.
    startTimer("Enablecontrols", 2, &UIcontrol::Enablecontrols);
    Stoptimer = false;
    targetseconds = float(Timeseconds);
    holdRobotSounds(false);
}

void UIcontrol::holdRobotSounds(bool held) {
    for (Particlehandler* sounds :
         {_playermovement->_particlehandler, _leveltarget->_AIplayercontroller->_particlehandler}) {
        if (sounds) sounds->Dontplaysounds = held;
    }
}

void UIcontrol::Enablecontrols() {
    // The timer can fire after the match has ended, and the buttons must not come back over the
    // result.
    if (Leveltarget::Obj && Leveltarget::Obj->Isfinishmatch) return;
    // Both robots are let go in the frame that gives the player the buttons, so that neither side moves first.
    if (_leveltarget && _leveltarget->Isintro) Makeisintrofalse();
    showAll(UIobjs);
    scaleBoosterButtons(true);
}

void UIcontrol::Disablecontrols() {
    hideAll(UIobjs);
    scaleBoosterButtons(false);
}

void UIcontrol::scaleBoosterButtons(bool shown) {
    // The booster buttons are scaled to zero instead of hidden, so whether each one is shown or
    // hidden stays as other code left it.
    scaleFlat(*Upgrade_Healthkitbtn, shown ? kBoosterButtonScale : 0);
    scaleFlat(*Upgrade_Shieldbtn, shown ? kBoosterButtonScale : 0);
    scaleFlat(*Upgrade_Powerpunchbtn, shown ? kPowerPunchButtonScale : 0);
}

void UIcontrol::Makeisintrofalse() {
    _leveltarget->Isintro = false;
    _playermovement->Finddistance();
}

void UIcontrol::skipIntroCamera() {
    // The intro moves the camera rig by tweens, which would go on pulling it along after the skip.
    tween::stop(_leveltarget->Maincam->rig());
}

void UIcontrol::Skip1() {
    skipIntroCamera();
    // The waiting timer is cancelled before its work is done by hand, or `Enablenow` would run
    // twice.
    _playermovement->cancelTimer("Enablenow");
    _playermovement->Enablenow();
    if (_playermovement->_particlehandler) _playermovement->_particlehandler->Playsound(FightSound::Clear);
}

void UIcontrol::Skipintro() {
    // The pause button's own press comes through here too.
    if (Ispaused) return;
    // The waiting `Enablenow` timers tell which half of the intro is running: the player's timer
    // means the first, the opponent's the second.
    if (_playermovement->hasTimer("Enablenow")) return Skip1();
    AIplayercontroller& opponent = *_leveltarget->_AIplayercontroller;
    // Between the halves the opponent's intro has yet to start its music: a tap then waits for it.
    if (!opponent.hasTimer("Enablenow")) return;
    Skipintroarea->hide();
    skipIntroCamera();
    opponent.cancelTimer("Enablenow");
    opponent.Enablenow();
    _playermovement->animator().trigger("Idle");
    opponent.animator().trigger("Idle");
    if (opponent._particlehandler) opponent._particlehandler->Playsound(FightSound::Clear);
}

// Ends the opponent's half without asking whether its timer still waits, unlike a tap. It also
// replaces any waiting `Enablecontrols` with one 5 seconds from now and takes both robots out of
// their intro itself.
void UIcontrol::Skip2() {
    AIplayercontroller& opponent = *_leveltarget->_AIplayercontroller;
    skipIntroCamera();
    opponent.cancelTimer("Enablenow");
    opponent.Enablenow();
    _playermovement->animator().trigger("Idle");
    opponent.animator().trigger("Idle");
    restartTimer("Enablecontrols", 5, &UIcontrol::Enablecontrols);
    _playermovement->Isintro = false;
    opponent.Isintro = false;
    if (opponent._particlehandler) opponent._particlehandler->Playsound(FightSound::Clear);
    if (_leveltarget->_soundmanager) _leveltarget->_soundmanager->cancelTimers();
}

// The screen is black after 0.25 seconds, stays so until 0.5 and is clear again at 1.
void UIcontrol::Enableblackscreen() {
    tween::fadeTo(*Blackscreen, 1, {.time = 0.25f});
    tween::fadeTo(*Blackscreen, 0, {.time = 0.5f, .delay = 0.5f});
}

void UIcontrol::Showkosetnow() {
    KOset->show();
    const tween::Options slide{.time = 0.35f, .ease = Ease::OutElastic, .local = true};
    for (Object* piece : {Letter_k, Letter_you, Letter_win}) tween::moveFrom(*piece, {.x = 1000}, slide);
    for (Object* piece : {Letter_O, Letter_dot}) tween::moveFrom(*piece, {.x = -1000}, slide);
    // A zero delay through `restartTimer` replaces a knock-out sound that is already waiting, so
    // two calls do not queue it twice.
    if (Soundmanager::Obj) Soundmanager::Obj->restartTimer("Knockoutsound", 0, &Soundmanager::Knockoutsound);
}

void UIcontrol::Showfatalmove(int side) {
    constexpr float kHold = 1.4f;
    // Only the hue changes with the side; the glow keeps the alpha it was given.
    Fatalmoveglow->color = withAlpha(side == 0 ? kPlayerColour : kOpponentColour, Fatalmoveglow->color.a);
    Fatalmoveset->show();
    // A second special move can land while the title of the first is still up. Its old fades are
    // stopped and the alpha is set to zero, so that the title starts afresh.
    tween::stop(*Fatalmoveset);
    Fatalmoveset->tint.a = 0;
    tween::fadeTo(*Fatalmoveset, 1, {.time = 0.08f});
    tween::scaleFrom(*Fatalmoveset, {.x = 1.8f, .y = 1.8f}, {.time = 0.35f, .ease = Ease::OutBack});
    tween::fadeTo(*Fatalmoveset, 0, {.time = 0.3f, .delay = kHold});
    // The title has faded at 1.7 seconds and is hidden then. Restarting the timer keeps an earlier
    // title's timer from hiding this one too soon.
    restartTimer("Hidefatalmove", kHold + 0.3f, &UIcontrol::Hidefatalmove);
}

void UIcontrol::Hidefatalmove() {
    Fatalmoveset->hide();
}

void UIcontrol::Disableplayersnow() {
    if (Leveltarget::Obj) Leveltarget::Obj->Playersstatus(0);
}

int UIcontrol::secondsFought() const {
    // Counts whole seconds only: with 240 seconds and 199.2 left, the rest rounds up to 200 and
    // the answer is 40.
    return Timeseconds - int(std::ceil(targetseconds));
}

bool UIcontrol::runClock() {
    if (Ispaused || !_leveltarget || _leveltarget->Isfinishmatch || isTutorialFight()) return false;
    // A held clock still answers true, since the frame goes on without it.
    if (Stoptimer) return true;

    // Online there is no time-out: the clock rests at zero until a knock-out.
    targetseconds = std::max(targetseconds - frameClock().delta(), 0.f);
    // Rounding up keeps the last second alive: 0.2 left still counts as 1. The clamp to zero above
    // makes sure that the count does reach 0.
    roundedRestSeconds_ = int(std::ceil(targetseconds));
    showSecondsLeft(roundedRestSeconds_);
    if (roundedRestSeconds_ > 0) return true;
    if (isTableMatch()) return false;
    // The clock is stopped before the verdict, or the next frame would judge the round again.
    Stoptimer = true;
    judgeTimeOut();
    return true;
}

void UIcontrol::showSecondsLeft(int seconds) {
    // The text is built only when the second changes. The label's count starts at -1, so the first
    // call does write it.
    if (seconds == secondsOnLabel_) return;
    secondsOnLabel_ = seconds;
    _Timertext->text = minutesAndSeconds(std::chrono::seconds(seconds));
}

void UIcontrol::judgeTimeOut() {
    Playerhitcontroller& player = *_playermovement->_playerhitcontroller;
    AIhitcontroller& opponent = *_leveltarget->_AIplayercontroller->_AIhitcontroller;
    // A tie goes against the player. Health points are compared, not shares of full health: 60 of
    // 200 beats 50 of 50.
    if (player.Health <= opponent.Health) {
        player.MakePlayerDeadnow();
    } else {
        opponent.MakeAIPlayerDeadnow();
    }
}

} // namespace ib
