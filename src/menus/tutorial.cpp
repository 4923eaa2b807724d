/*
 * Runs the first fight's lesson as numbered steps: move, punch, kick, block, two combos, then the
 * power punch and the special move. Resetbuttons sets up a step by lighting, locking and showing
 * buttons; `count` tells which step is due, and callbacks that arrive at another step are ignored
 * where they check it. Timers bridge the pauses between steps, and some steps freeze both robots
 * until the player uses the right button. Most methods need _Leveltargetref to be set.
 */
#include "menus/tutorial.h"

#include "fight/animation_events.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "fight/robot_sounds.h"
#include "match/fight_button.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "platform/device/analytics.h"
#include "platform/motion/animator.h"
#include "platform/storage/preferences.h"
#include "shell/wallet.h"

namespace ib {
namespace {

using Enemystatus = AIplayercontroller::Enemystatus;

// The order must match Allhelptexts, because Showhelpnow uses the value as an index.
enum HelpText { kMoveText, kPunchText, kKickText, kBlockText, kPowerPunchText, kSpecialMoveText };

constexpr float kDimmed = 0.5f;
constexpr float kBlockSeconds = 3;
constexpr int kFrozen = 0;

// Each button must carry a UI_Control.
void setTouchable(const ObjectRefs& buttons, bool touchable) {
    for (Object* button : buttons) button->get<UI_Control>()->setTouchable(touchable);
}

void setAlpha(const ObjectRefs& buttons, float alpha) {
    for (Object* button : buttons) button->tint.a = alpha;
}

void showButton(Object& button, float scale = UIcontrol::kButtonScale) {
    button.show();
    button.localScale = {scale, scale, 1};
}

} // namespace

// Obj is set only when the lesson runs, so a set Obj tells other code that a lesson is on.
void Tutorial::created() {
    if (prefs().getText(storeManager::Showtutorial) != "false") return object().hide();
    Obj = this;
}

void Tutorial::firstFrame() {
    // Scaled to nothing instead of hidden; showButton later restores the scale of the buttons that
    // are taught.
    for (Object* button : ObjectRefs{Lightpunchbtn, Heavypunchbtn, Fatalbtn, Blockbtn, Pausebtn}) {
        button->localScale = {0, 0, 1};
    }
    if (_Leveltargetref) {
        _Leveltargetref->Istutorial = true;
        _Leveltargetref->_tutorial = this;
    }
    // Of the direction buttons only the right one stays usable, which leaves walking up to the
    // opponent as the first move.
    setTouchable({Topbtn, Bottombtn, Leftbtn}, false);
    Helpset->show();
    startTimer("Showcharnow", 12, &Tutorial::Showcharnow);
    // Three seconds after the welcome, which Showhelpnow then hides.
    startTimer("Showrightmove", 15, &Tutorial::Showrightmove);
}

AIplayercontroller& Tutorial::opponent() const {
    return *_Leveltargetref->_AIplayercontroller;
}

// The special move and power punch buttons are left out, so dimming this set leaves them bright
// when freezeFor presents one of them.
ObjectRefs Tutorial::basicButtons() const {
    return {Blockbtn, Heavypunchbtn, Lightpunchbtn, Leftbtn, Rightbtn, Topbtn, Bottombtn};
}

// Locks the whole set first and then frees the named ones; in the other order nothing would stay
// usable.
void Tutorial::allowOnly(const ObjectRefs& buttons) {
    setTouchable(basicButtons(), false);
    setTouchable(buttons, true);
}

void Tutorial::Buttonstransparentnow(float alpha) {
    setAlpha(basicButtons(), alpha);
}

void Tutorial::highlight(const ObjectRefs& buttons) {
    Buttonstransparentnow(kDimmed);
    setAlpha(buttons, 1);
}

void Tutorial::Showhelpnow(int text) {
    Charset->hide();
    showOnly(Allhelptexts, text);
}

void Tutorial::Hidehelp() {
    hideAll(Allhelptexts);
}

// Hint 0 clears the punch combo's pictures, any other value the kick combo's.
void Tutorial::DisableImages(int hint) {
    if (hint == 0) {
        hideAll({Downbtnimage, Punchbtnimage, Combopunchhelp});
    } else {
        hideAll({Upbtnimage, Kickbtnimage, Combokickhelp});
    }
}

void Tutorial::Showcharnow() {
    if (count == 0) Charset->show();
}

void Tutorial::Showrightmove() {
    // A player who has already walked up to the opponent must keep the help for the step that is due.
    if (count > 0) return;
    Showhelpnow(kMoveText);
    highlight({Rightbtn});
}

// Steps 4 and 5 need no button changes and fall through to the default. Steps 7 and 9 are reached
// from the combo callbacks, step 3 from Disableanim.
void Tutorial::Resetbuttons(int step) {
    switch (step) {
    case 1:
        teachButton(*Heavypunchbtn);
        Showhelpnow(kPunchText);
        break;
    case 2:
        setTouchable({Heavypunchbtn}, false);
        teachButton(*Lightpunchbtn);
        Showhelpnow(kKickText);
        trackEvent("Tutorial", "Punchnow");
        break;
    case 3: return teachBlock();
    case 6: return teachPunchCombo();
    case 7:
        DisableImages(0);
        allowOnly({Rightbtn, Topbtn, Bottombtn});
        resumeSparring();
        // CheckKicknow turns true only after two seconds of sparring, not as soon as the punch
        // combo ends.
        restartTimer("Makecheckkicknow", 2, &Tutorial::Makecheckkicknow);
        break;
    case 8: return teachKickCombo();
    case 9:
        DisableImages(1);
        allowOnly(basicButtons());
        MakeAIIdle = false;
        resumeSparring();
        startTimer("EnablePowepunchbtn", 8, &Tutorial::EnablePowepunchbtn);
        break;
    default: break;
    }
}

void Tutorial::teachButton(Object& button) {
    showButton(button);
    highlight({button});
}

// Sends the opponent into its attack and freezes both robots 0.3 seconds later, so the player sees
// the blow coming while the block is taught.
void Tutorial::AttackAIplayer() {
    if (!_Leveltargetref) return;
    _Leveltargetref->Istutorial = false;
    opponent().Attacktime = 5;
    opponent().AIplayeranim->setInt("AI_Attackcount", 3);
    opponent().Currentstate = Enemystatus::Attack;
    Showhelpnow(kBlockText);
    startTimer("Disableanim", 0.3f, &Tutorial::Disableanim);
}

void Tutorial::Disableanim() {
    _Leveltargetref->Playersstatus(kFrozen);
    Resetbuttons(3);
}

// Blocknow stays true until the player's block clears it from outside this class; MakeAIplayerIdle
// polls it. Moves and attacks are locked, so blocking is the way on.
void Tutorial::teachBlock() {
    teachButton(*Blockbtn);
    opponent().Istutorial = false;
    Blocknow = true;
    setTouchable({Leftbtn, Rightbtn, Heavypunchbtn, Lightpunchbtn}, false);
    restartTimer("MakeAIplayerIdle", kBlockSeconds, &Tutorial::MakeAIplayerIdle);
    trackEvent("Tutorial", "Kicknow");
}

// Looks every three seconds: a block made 4 seconds into the lesson is noticed at 6. Then the
// opponent's animation is reset and `count` is set to 5, ready for the combos.
void Tutorial::MakeAIplayerIdle() {
    // Only the block releases the frozen robots, so the lesson waits for it.
    if (Blocknow) return restartTimer("MakeAIplayerIdle", kBlockSeconds, &Tutorial::MakeAIplayerIdle);
    opponent().AIplayeranim->rebind();
    opponent().Idlestate();
    MakeAIIdle = true;
    count = 5;
    setTouchable({Leftbtn, Rightbtn}, true);
    setAlpha({Leftbtn, Rightbtn}, 1);
    _Leveltargetref->_playermovement->Checkdistanceforhelp();
}

void Tutorial::teachPunchCombo() {
    // The HUD frees the combo's attack button once the direction is pressed.
    allowOnly({Bottombtn});
    highlight({Bottombtn, Heavypunchbtn});
    showAll({Punchbtnimage, Downbtnimage, Combopunchhelp, Powerpunchsetup});
    hideAll({Fatalsetup, Shieldsetup});
    opponent().AIplayeranim->rebind();
}

// Acts only at step 6, so a combo repeated later cannot restart step 7.
void Tutorial::EnableAfterCombomove() {
    if (count != 6) return;
    count = 7;
    Resetbuttons(count);
}

void Tutorial::resumeSparring() {
    Buttonstransparentnow(1);
    opponent().Istutorial = false;
    opponent().Currentstate = Enemystatus::Attack;
}

void Tutorial::Makecheckkicknow() {
    CheckKicknow = true;
}

// Mirrors the punch combo with the up direction and the light punch button: only the direction is
// usable at first, though both are lit. It also holds the opponent idle, which step 9 undoes.
void Tutorial::teachKickCombo() {
    allowOnly({Topbtn});
    highlight({Topbtn, Lightpunchbtn});
    showAll({Upbtnimage, Kickbtnimage, Combokickhelp, Shieldsetup});
    hideAll({Fatalsetup, Powerpunchsetup});
    opponent().Istutorial = true;
    MakeAIIdle = true;
    opponent().AIplayeranim->rebind();
}

// Step 9 starts the eight-second wait for the power punch; all three meters come back once both
// combos are done.
void Tutorial::EnableAfterComboKick() {
    if (count != 8) return;
    count = 9;
    Resetbuttons(count);
    showAll({Fatalsetup, Shieldsetup, Powerpunchsetup});
}

// Nothing here releases the robots again: that has to follow from the button's use.
void Tutorial::freezeFor(Object& button, float scale, int helpText) {
    showButton(button, scale);
    _Leveltargetref->Playersstatus(kFrozen);
    Buttonstransparentnow(kDimmed);
    Showhelpnow(helpText);
}

void Tutorial::EnablePowepunchbtn() {
    // A power punch earned and used before this would leave the robots frozen with nothing to release them.
    if (count == 9) freezeFor(*Powerpunchbtn, UIcontrol::kPowerPunchButtonScale, kPowerPunchText);
}

// Istutorial was cleared by AttackAIplayer and is set again here, before the freeze.
// Isfinishattack marks that the special move is now awaited.
void Tutorial::EnableFatalmove() {
    _Leveltargetref->Istutorial = true;
    freezeFor(*Fatalbtn, UIcontrol::kButtonScale, kSpecialMoveText);
    opponent()._particlehandler->Stopallsounds();
    Isfinishattack = true;
}

void Tutorial::EnableFatalmoveByAIplayer() {
    opponent().model().get<Hitcontroller>()->AIplayerspecialmove();
}

} // namespace ib
