/*
 * Turns touches on one fight button into actions of the player's robot. Checkplayerinput matches
 * fingers to the button and calls OnMouseEnterFunc for a press and OnMouseExitFunc for a release.
 * A press acts through the HUD, either as a walk or as a single click, and also writes movement
 * flags straight into the Playermovement. Direction buttons set the attack numbers stored there
 * too, so holding one changes the numbers that the heavy and light attacks find.
 */
#include "match/fight_button.h"

#include "fight/booster_page.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "match/next_fight.h"
#include "platform/graphics/camera.h"
#include "platform/motion/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/collider.h"
#include "shell/wallet.h"

namespace ib {

namespace {

using Kind = UI_Control::Buttonenum;

constexpr int kPlainAttack = 1;
constexpr int kPunchComboStep = 6;
constexpr int kKickComboStep = 8;

// False in a multiplayer fight even if the AI flag is set. OnMouseExitFunc uses this to decide
// whether letting go of a direction stops the walk there and then.
bool isAgainstStandIn() {
    return AIplayercontroller::IsautoAIactive && !storeManager::isMultiPlayer;
}

/// A combo lesson keeps its attack button locked until a direction is held.
void unlockLessonAttack() {
    // Outside a match, or in a fight without a lesson, there is nothing to unlock.
    const FightLesson* lesson = Leveltarget::Obj ? Leveltarget::Obj->_tutorial.get() : nullptr;
    if (!lesson) return;
    if (lesson->count == kPunchComboStep) lesson->Heavypunchbtn->get<UI_Control>()->setTouchable(true);
    if (lesson->count == kKickComboStep) lesson->Lightpunchbtn->get<UI_Control>()->setTouchable(true);
}

} // namespace

std::string_view UI_Control::kindName(Buttonenum kind) {
    static constexpr std::array kNames{"None",  "Left",       "Right",         "Block",       "Heavy",
                                       "Light", "Powerpunch", "Shield",        "Specialmove", "Up",
                                       "Down",  "Helathkit",  "Powerpunchnew", "Shieldnew"};
    // Names are found by the enum's value, so a new kind needs its name at the same position; a
    // value past the end throws.
    return kNames.at(std::size_t(kind));
}

void UI_Control::setTouchable(bool touchable) {
    // Checkplayerinput finds buttons through their colliders, so the collider is what gets
    // switched. The object must have one.
    object().get<Collider2D>()->setEnabled(touchable);
}

void UI_Control::firstFrame() {
    if (Gloweffect) Gloweffect->hide();
}

void UI_Control::hidden() {
    // A hidden button never sees its finger lift: the robot would go on walking or blocking.
    if (Isbuttonclicked) OnMouseExitFunc();
}

bool UI_Control::isDirection() const {
    return _Btnenums == Kind::Left || _Btnenums == Kind::Right || _Btnenums == Kind::Up || _Btnenums == Kind::Down;
}

void UI_Control::Checkplayerinput() {
    if (!_Cam || !_UIcontrol || !_UIcontrol->_playermovement) return;
    if (Isblocking) Checkblockfunction();

    for (const Touch& touch : input().touches()) {
        // Only the finger that holds the button can release it; another finger lifting elsewhere
        // changes nothing.
        const bool holds = Isbuttonclicked && touch.finger == fingerid;
        // Moved counts as well as Began, so a finger that slides onto the button presses it
        // without lifting first.
        if (touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved) {
            const Object* touched = Collider2D::at(Vec2(_Cam->rayThrough(touch.position).origin));
            if (touched == &object()) {
                OnMouseEnterFunc();
                fingerid = touch.finger;
            } else if (!touched && holds) {
                OnMouseExitFunc();
            }
        } else if (touch.phase == Touch::Phase::Ended && holds) {
            OnMouseExitFunc();
            fingerid = -1;
        }
    }
}

void UI_Control::OnMouseEnterFunc() {
    // A finger moving on a held button comes here again and again; without this check, each move
    // would repeat the click, such as another punch.
    if (Isbuttonclicked) return;
    Isbuttonclicked = true;
    Isblocking = Isblock;
    if (Gloweffect) Gloweffect->show();
    if (Iscountinuous) {
        Checkfunction();
    } else {
        Clickfunctions();
    }
    // Now, not with the next frame's check: a guard that rises a frame late is felt.
    if (Isblocking) Checkblockfunction();

    Playermovement& player = *_UIcontrol->_playermovement;
    if (isDirection()) {
        selectAttack(Setplayerattackcount);
        unlockLessonAttack();
    }
    switch (_Btnenums) {
    case Kind::Left:
    case Kind::Right:
        // Both flags are written together, so pressing one direction clears the other.
        player.Isreverse = _Btnenums == Kind::Left;
        player.Isforward = _Btnenums == Kind::Right;
        player.Ismovenow = true;
        player.Iscontinuosmove = true;
        break;
    case Kind::Up:
    case Kind::Down:
    case Kind::Block:
    case Kind::Heavy:
    case Kind::Light:
    // These kinds end a walk in progress. The power-up and booster kinds fall to the default and
    // leave it running.
    case Kind::Specialmove: player.Ismovenow = false; break;
    default: break;
    }
}

void UI_Control::OnMouseExitFunc() {
    // The button's own state is reset before the check below, so it does not stay pressed when the
    // robot is already gone.
    Isbuttonclicked = false;
    Isblocking = false;
    if (Gloweffect) Gloweffect->hide();
    // The scene is being taken down.
    if (!_UIcontrol || !_UIcontrol->_playermovement || !_UIcontrol->_playermovement->object().isActive()) return;

    if (Iscountinuous && isAgainstStandIn()) _UIcontrol->Moveplayer(0);
    if (Isblock) _UIcontrol->Blockfuncdisable();
    if (isDirection()) selectAttack(kPlainAttack);
    if (_Btnenums == Kind::Left || _Btnenums == Kind::Right) {
        if (isAgainstStandIn()) _UIcontrol->_playermovement->Ismovenow = false;
        _UIcontrol->_playermovement->Iscontinuosmove = false;
    }
}

void UI_Control::selectAttack(int number) {
    _UIcontrol->_playermovement->Player_Heavyattackcount = number;
    _UIcontrol->_playermovement->Player_Lightattackcount = number;
}

void UI_Control::Checkfunction() {
    // An attack in progress keeps the press from calling Moveplayer, but OnMouseEnterFunc still
    // sets the movement flags afterwards.
    if (_UIcontrol->_playermovement->Isattacking) return;
    if (_Btnenums == Kind::Right) _UIcontrol->Moveplayer(1);
    if (_Btnenums == Kind::Left) _UIcontrol->Moveplayer(-1);
}

void UI_Control::Checkblockfunction() {
    // Runs at the press and again at each input check while the button is held, so the guard is
    // asked for repeatedly until release.
    if (_Btnenums == Kind::Block) _UIcontrol->Blockfuncenable();
}

// Reached only from buttons without Iscountinuous, once per press. The three booster kinds apply
// their effect first and are then used up; directions and Block do nothing here.
void UI_Control::Clickfunctions() {
    UIcontrol& hud = *_UIcontrol;
    switch (_Btnenums) {
    case Kind::Heavy: hud.Heavypunchnow(); break;
    case Kind::Light: hud.Lightpunchnow(); break;
    case Kind::Powerpunch: hud.Powerpunchnow(true); break;
    case Kind::Shield: hud.Shieldpowenow(true); break;
    case Kind::Specialmove: hud.Specialmovenow(); break;
    case Kind::Helathkit:
        hud.Playerhealthaddnow();
        useBooster(Powerupadd::Purchasehealth);
        break;
    case Kind::Powerpunchnew:
        hud.Powerpunchnow(false);
        useBooster(Powerupadd::Purchasepowerpunch);
        break;
    case Kind::Shieldnew:
        hud.Shieldpowenow(false);
        useBooster(Powerupadd::Purchaseshield);
        break;
    default: break;
    }
}

void UI_Control::useBooster(const char* key) {
    object().hide();
    // Writes 0 whatever was stored before, rather than taking one off.
    prefs().setInt(key, 0);
}

} // namespace ib
