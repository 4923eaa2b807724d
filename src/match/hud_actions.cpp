/*
 * Turns the fight buttons and the keyboard into actions of the player's robot. Walking and
 * blocking exclude each other here: a walk ends the block, a block stops the walk, and a punch
 * ends both. In a tutorial fight, the press that a frozen lesson waits for also moves the lesson
 * on and lets the robots go. The match and the player's robot must have been bound by
 * `Initialgamestart` before a button acts.
 */
#include "match/hud.h"

#include "fight/animation_events.h"
#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "match/match_controller.h"
#include "platform/core/input.h"
#include "platform/device/analytics.h"
#include "platform/motion/animator.h"
#include "shell/wallet.h"

namespace ib {

namespace {

constexpr int kBlockedStep = 4;
constexpr int kPowerPunchStep = 9;
constexpr int kSpecialMoveStep = 10;

/// The player has pressed what the frozen lesson waited for.
void resumeLesson(Leveltarget& match, int nextStep, std::string_view action) {
    // The match must have a lesson here; callers test for it first.
    match._tutorial->count = nextStep;
    match.Playersstatus(1);
    match._tutorial->Hidehelp();
    trackEvent("Tutorial", action);
}

// False in a fight without a lesson, so callers need no test of their own.
bool isLessonAt(const Leveltarget& match, int step) {
    return match._tutorial && match._tutorial->count == step;
}

void startSpecialMove(Playermovement& player) {
    player.model().get<Hitcontroller>()->Playerspecialmove();
}

} // namespace

void UIcontrol::Moveplayer(int indexvalue) {
    // During an attack a direction is ignored as a whole, and a block is not ended either.
    if (_playermovement->Isplayerattacking) return;
    _playermovement->Movementoffset = float(indexvalue);
    Blockfuncdisable();
}

void UIcontrol::Blockfuncenable() {
    // Repeated calls while the block stands only stop the walk.
    if (!_playermovement->Isblocking) {
        if (FightLesson* lesson = _leveltarget->_tutorial; lesson && lesson->Blocknow) {
            resumeLesson(*_leveltarget, kBlockedStep, "Blocknow");
            _leveltarget->_AIplayercontroller->animator().setInt("AI_Attackcount", 0);
            // Clearing the flag lets the lesson be resumed once; otherwise a later block would set
            // its step back to 4.
            lesson->Blocknow = false;
        }
        _playermovement->Isblocking = true;
        _playermovement->Blocknow(true);
    }
    _playermovement->Movementoffset = 0;
}

void UIcontrol::Blockfuncdisable() {
    if (!_playermovement->Isblocking) return;
    _playermovement->Isblocking = false;
    _playermovement->Blocknow(false);
}

void UIcontrol::stopWalkingAndBlocking() {
    _playermovement->Movementoffset = 0;
    Blockfuncdisable();
}

void UIcontrol::Heavypunchnow() {
    // The punch is asked for first, so it still finds the walk and the block as they were when the
    // button was pressed.
    _playermovement->Heavypunchnow();
    stopWalkingAndBlocking();
}

void UIcontrol::Lightpunchnow() {
    _playermovement->Lightpunchnow();
    stopWalkingAndBlocking();
}

void UIcontrol::Specialmovenow() {
    if (_playermovement->_playerhitcontroller->Isready) return;
    if (_leveltarget->_AIplayercontroller->_AIhitcontroller->Isready) return;
    startSpecialMove(*_playermovement);
    _playermovement->Fatalmovecount = 0;
    Specialmovebtn->hide();
    if (isLessonAt(*_leveltarget, kSpecialMoveStep)) resumeLesson(*_leveltarget, kSpecialMoveStep + 1, "Specialmove");
}

void UIcontrol::Checkfatalbtnstatus() {
    const bool down = _leveltarget && (_playermovement->_playerhitcontroller->Isready ||
                                       _leveltarget->_AIplayercontroller->_AIhitcontroller->Isready);
    const float scale = down ? 0 : kButtonScale;
    // Only the scale changes, so a button that was hidden as spent stays hidden when both robots
    // are up again. Before a match is bound, both count as up.
    Specialmovebtn->localScale = {scale, scale, 0};
}

void UIcontrol::Shieldpowenow(bool Disablenow) {
    _playermovement->Enableshieldnow();
    // The charge and its meter go back to zero whether or not the button is hidden.
    _playermovement->Enableshieldcount = 0;
    if (Disablenow) Shieldbtn->hide();
    ResetplayersShieldbars(0);
}

void UIcontrol::Powerpunchnow(bool Disablenow) {
    _playermovement->Enablepowerpunch();
    _playermovement->Enablepowepunchcount = 0;
    if (Disablenow) Powerpunchbtn->hide();
    Resetplayerspowerbars(0);
    // In the lesson this press moves step 9 to step 10, and `EnableFatalmove` follows five seconds
    // later.
    if (isLessonAt(*_leveltarget, kPowerPunchStep)) {
        resumeLesson(*_leveltarget, kSpecialMoveStep, "Powerpunch");
        _leveltarget->_tutorial->Buttonstransparentnow(1);
        _leveltarget->_tutorial->startTimer("EnableFatalmove", 5, &FightLesson::EnableFatalmove);
    }
}

void UIcontrol::Playerhealthaddnow() {
    _playermovement->Addhealthnow();
}

void UIcontrol::readShortcuts() {
    struct Arrow {
        Key key;
        int attack;
        int walk;
    };
    static constexpr Arrow kArrows[]{{Key::Left, 3, -1}, {Key::Right, 2, 1}, {Key::Up, 4, 0}, {Key::Down, 5, 0}};

    Playermovement& player = *_playermovement;
    for (const Arrow& arrow : kArrows) {
        if (!input().keyDown(arrow.key)) continue;
        // With several arrows down, the last in the table sets the attack: Left and Down together
        // give attack 5 while the robot walks back.
        player.Player_Heavyattackcount = player.Player_Lightattackcount = arrow.attack;
        // Up and Down only choose an attack. Passing their 0 on would stop the walk and end the
        // block.
        if (arrow.walk != 0) Moveplayer(arrow.walk);
    }
    if (!Playermovement::areDebugKeysOn()) return;
    if (input().keyDown(Key::Q)) startSpecialMove(player);
    if (input().keyDown(Key::W)) {
        player.Enablepowerpunch();
        player.Enablepowepunchcount = 0;
        Powerpunchbtn->hide();
    }
    if (input().keyDown(Key::Space)) Watchvideosuccessful();
}

} // namespace ib
