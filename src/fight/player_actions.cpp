// What the player's robot does at the press of a button, and what it tells an online opponent of it.
#include "fight/player_robot.h"

#include "fight/fight_match.h"
#include "fight/hit_models.h"
#include "fight/hud_link.h"
#include "fight/opponent_robot.h"
#include "fight/robot_sounds.h"
#include "platform/motion/animator.h"

#include <fmt/core.h>

#include <algorithm>

namespace ib {

// Holds what differs between the two kinds of attack, so that attack() can serve both buttons with
// one set of checks.
struct Playermovement::AttackKind {
    const char* parameter;
    FightAction::Slot slot;
    // At this step the tutorial plays its combo, whichever direction is held, and drops that hint.
    int tutorialStep;
    int tutorialNumber;
    int tutorialHint;
};

void Playermovement::Heavypunchnow() {
    attack({.parameter = "Player_Heavyattackcount",
            .slot = FightAction::Punch,
            .tutorialStep = 6,
            .tutorialNumber = 5,
            .tutorialHint = 0},
           Player_Heavyattackcount);
}

// Light attacks travel in the Kick slot, while heavy ones use Punch; the replay tells them apart
// by slot, not by number.
void Playermovement::Lightpunchnow() {
    attack({.parameter = "Player_Lightattackcount",
            .slot = FightAction::Kick,
            .tutorialStep = 8,
            .tutorialNumber = 4,
            .tutorialHint = 1},
           Player_Lightattackcount);
}

void Playermovement::attack(const AttackKind& kind, int number) {
    // A press that does nothing here is not sent either: its replay would stagger the other player, and two staggered
    // players who keep pressing would hold each other so for ever.
    if (Isplayerattacking || _playerhitcontroller->Ishurt) return;
    // The walk ends before the attack number is set, and the direction flags fall with it, so
    // Movementfunction does not start another step.
    Stopwalknow();
    FightLesson* tutorial = _leveltarget->_tutorial;
    // At step 6, for example, a heavy press plays number 5 whatever `number` holds, and hides hint
    // 0. The return also skips the sending.
    if (tutorial && tutorial->count == kind.tutorialStep) {
        Playeranim->setInt(kind.parameter, kind.tutorialNumber);
        tutorial->DisableImages(kind.tutorialHint);
        return;
    }
    Playeranim->setInt(kind.parameter, number);
    // The same number goes to the local animator and into the record, so both devices play the
    // same attack.
    SendmasterpositionsWithHit(kind.slot, number);
}

// Clears the requests in the animator but marks the robot as attacking, so attack() turns presses
// away until the flag falls, as it does in Resetallanims.
void Playermovement::Resetattack() {
    Playeranim->setBool("Canattack_Heavy", false);
    Playeranim->setBool("Canattack_Light", false);
    Playeranim->setInt("Player_Heavyattackcount", 0);
    Playeranim->setInt("Player_Lightattackcount", 0);
    Isplayerattacking = true;
}

void Playermovement::Blocknow(bool Isblockingnow) {
    // Isready holds from a finisher until Getup, so in that time neither the pose nor a record
    // follows the button.
    if (_playerhitcontroller->Isready) return;
    Playeranim->setBool("Block", Isblockingnow);
    send(FightAction::Block, Isblockingnow ? FightAction::kBlockHeld : FightAction::kBlockReleased, "blocknow");
}

void Playermovement::Enablepowerpunch() {
    // The value is 2 while the power lasts and goes back to 1 in DisablePowerpunch, which the
    // restarted timer calls kPowerUpSeconds after the latest activation.
    Powerpunch = 2;
    restartTimer("DisablePowerpunch", kPowerUpSeconds, &Playermovement::DisablePowerpunch);
    Playeranim->trigger("Activable");
    showAll(Punchparticles);
    send(FightAction::Power, FightAction::kPowerPunch, "EnablePowerpunch");
}

void Playermovement::DisablePowerpunch() {
    Powerpunch = 1;
    hideAll(Punchparticles);
}

void Playermovement::Enableshieldnow() {
    Isshieldenable = true;
    restartTimer("Disableshield", kPowerUpSeconds, &Playermovement::Disableshield);
    Playeranim->trigger("Activable");
    showAll(Allshieldobj);
    send(FightAction::Power, FightAction::kShield, "enableShieldNow");
}

void Playermovement::Disableshield() {
    Isshieldenable = false;
    hideAll(Allshieldobj);
}

void Playermovement::Addhealthnow() {
    HitModel& own = *_playerhitcontroller;
    // The cap is full health: with 100 as full and 25 to add, 90 becomes 100, not 115.
    own.Health = std::min(own.Health + float(Addedhealthvalue), float(Playerhealthvalue));
    own.Increasehealthbar();
}

void Playermovement::Specialmove() {
    Isforward = Isreverse = false;
    Isspecialmove = Isplayerspecialmove = true;
    // The reset goes before the trigger, so that it cannot undo the move it is meant to make room
    // for.
    Resetallanims();
    Playeranim->trigger("Specialmove");
    Fatalmovecount = 0;
    if (_UIcontrolref) {
        _UIcontrolref->Disablecontrols();
        _UIcontrolref->Resetfillbars(0);
    }
    Makeplayersclose(-2.5f);
    Getspecialmovecampos(*Camposcontainer);

    // The rest is only for the other device. Its record carries the usual inputs with the Power
    // slot replaced, the opponent's health and the stored positions.
    if (!FightLink::online()) return;
    FightAction record{.actions = Setinputvalues, .Playerhealth = "specialMove"};
    record.actions[FightAction::Power] = FightAction::kSpecialMove;
    sendWithPositions(_AIplayercontroller->_AIhitcontroller->Health, std::move(record));
    startTimer("DisableFatalevent", 0.5f, &Playermovement::DisableFatalevent);
}

// Fetches the link again, since the connection may have ended in the half second since the timer
// was set.
void Playermovement::DisableFatalevent() {
    if (FightLink* link = FightLink::online()) link->sendFatalButtonEnableEvent(false);
}

void Playermovement::Specialmovereactionplayer() {
    Isforward = Isreverse = false;
    Resetallanims();
    // The index names the attacker's robot and must be in place before the trigger, as the
    // reaction depends on who makes the move.
    Playeranim->setInt("SpecialmoveIndex", _AIplayercontroller->AIplayerindexvalue);
    Playeranim->trigger("Specialmovereaction");
    if (_UIcontrolref) {
        _UIcontrolref->Disablecontrols();
        _UIcontrolref->Resetfillbars(1);
    }
    // The player goes to 1 and the opponent further right by the table's distance for the pair.
    Makeplayersclose(1);
    Isspecialmove = true;
    _particlehandler->Showeffectnow();
    Disabletrialeffects();
}

// Works on a copy of Setinputvalues and replaces one slot in it, so the standing inputs go along
// unchanged and the new value does not stay behind for later records. Offline it does nothing, so
// callers need not check.
void Playermovement::send(FightAction::Slot slot, std::string value, std::string tag) {
    FightLink* link = FightLink::online();
    if (!link) return;
    FightAction record{.actions = Setinputvalues, .fromAction = std::move(tag)};
    record.actions[slot] = std::move(value);
    link->sendPlayerActions(record);
}

void Playermovement::Sendmasterpositions(const char* direction) {
    send(FightAction::Walk, direction, "sendMasterpositions");
}

void Playermovement::SendmasterpositionsWithHit(FightAction::Slot slot, int number) {
    // Only the master client stores positions here, taken from the last Restrictpostions. The
    // attack's own record goes out without them; sendWithPositions adds them to later ones.
    if (const FightLink* link = FightLink::online(); link && link->isMasterClient()) {
        sentPlayerX_ = fmt::format("{}", pos.x);
        sentOpponentX_ = fmt::format("{}", pos1.x);
    }
    send(slot, std::to_string(number), "sendmasterpositionsWIthHit");
}

void Playermovement::sendOpponentHealth(float health) const {
    sendWithPositions(health, {.actions = Setinputvalues, .fromAction = "checkHealth"});
}

// The positions are the ones last stored, not the current ones, and the health is the opponent's
// as this device has it. The record is taken by value, so the caller's copy is not filled in.
void Playermovement::sendWithPositions(float opponentHealth, FightAction record) const {
    FightLink* link = FightLink::online();
    if (!link) return;
    record.playerPosX = sentPlayerX_;
    record.AIPosX = sentOpponentX_;
    record.health = fmt::format("{}", opponentHealth);
    link->sendPlayerActions(record);
}

} // namespace ib
