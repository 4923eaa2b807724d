// The online opponent: this robot replays what the other player does. Nothing in a record is trusted.
#include "fight/opponent_robot.h"

#include "fight/fight_match.h"
#include "fight/hit_models.h"
#include "fight/player_robot.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/motion/animator.h"
#include "shell/wallet.h"

namespace ib {
namespace {

/// Several seconds of the fastest hands; a peer that sends more is not playing.
constexpr std::size_t kMostQueued = 256;
constexpr float kFarthestX = 7;

/// Takes the slot's text and leaves it empty.
std::string take(std::string& slot) {
    return std::exchange(slot, FightAction::kEmptySlot);
}

std::optional<int> attackNumber(std::string_view text) {
    const auto number = parseInt(text);
    return number && *number >= 1 && *number <= kPunchCount ? number : std::nullopt;
}

std::optional<float> positionOnLine(std::string_view text) {
    const auto x = parseFloat(text);
    return x && std::abs(*x) <= kFarthestX ? x : std::nullopt;
}

} // namespace

void AIplayercontroller::receive(FightAction action) {
    if (!IsautoAIactive && received_.size() < kMostQueued) received_.push_back(std::move(action));
}

void AIplayercontroller::CheckMultiplayerinput() {
    takeNextRecord();
    stopMovement();
    replayWalk();
    replayAttacks();
    replayBlock();
    replayPower();
}

// Records of a round that has not begun here wait for it; those of an earlier one are dropped.
void AIplayercontroller::takeNextRecord() {
    if (received_.empty() || remoteRound_ > round_) return;
    const FightAction action = std::move(received_.front());
    received_.pop_front();
    if (remoteRound_ == round_) takeRecord(action);
    if (action.fromAction == FightAction::kRoundOver) ++remoteRound_;
}

void AIplayercontroller::takeRecord(const FightAction& action) {
    if (!action.playerPosX.empty()) setPlayerPositions(action);
    // The last blow may take a robot below 0, but by less than the striker's own full health.
    const auto health = parseFloat(action.health);
    if (health && *health <= float(_playermovement->Playerhealthvalue) && *health >= -float(AIplayerhealthvalue)) {
        _playermovement->_playerhitcontroller->UpdateNCheckHealth(*health);
    }

    const bool inSpecialMove = _playermovement->Isspecialmove && Isspecialmove;
    if (inSpecialMove && Currentstate != Enemystatus::Dead && !_leveltarget->Isfinishmatch) return;
    const std::string& walk = action.actions[FightAction::Walk];
    if (walk == FightAction::kForward || walk == FightAction::kBack) AIplayeranim->setBool("Walk", false);
    Getinputvalues = action.actions;
}

// Each player is on the left in their own arena, so the other's is this one mirrored.
void AIplayercontroller::setPlayerPositions(const FightAction& action) {
    log::error("setPlayerPositions");
    const auto own = positionOnLine(action.playerPosX);
    const auto player = positionOnLine(action.AIPosX);
    if (!own || !player || Isspecialmove || Isintro) return;
    setX(model(), -*own);
    setX(_playermovement->model(), -*player);
}

void AIplayercontroller::stopMovement() {
    if (!storeManager::isMultiPlayer || Getinputvalues[FightAction::Walk] != FightAction::kEmptySlot || !Ismove) return;
    log::debug("Stopmovment....");
    AIplayeranim->setBool("Walk", false);
    AIplayeranim->trigger("Stopwalk");
    Ismove = false;
}

void AIplayercontroller::replayWalk() {
    const std::string walk = take(Getinputvalues[FightAction::Walk]);
    if (walk != FightAction::kForward && walk != FightAction::kBack) return;
    if (walk == FightAction::kBack) {
        log::debug("input 00 is 00  walk={}", AIplayeranim->getBool("Walk") ? "True" : "False");
    }
    Ismove = true;
    AIplayeranim->setBool("Walk", true);
    AIplayeranim->trigger(walk == FightAction::kForward ? "Startwalk" : "Startreversewalk");
}

void AIplayercontroller::replayAttacks() {
    if (const auto punch = attackNumber(take(Getinputvalues[FightAction::Punch]))) {
        log::debug("--- puch attack value={0}--- actionTrigger value=Attacktrigger{0}", *punch);
        AIplayeranim->trigger(fmt::format("Attacktrigger{}", *punch));
        Ismove = false;
        log::debug("---punch _repeatTime=0");
    }
    if (const auto kick = attackNumber(take(Getinputvalues[FightAction::Kick]))) {
        log::debug("--- kick attack");
        AIplayeranim->trigger(fmt::format("Attacktrigger{}", *kick + kPunchCount));
        Ismove = false;
        log::debug("---kick _repeatTime=0");
    }
    if (take(Getinputvalues[FightAction::HitTaken]) != FightAction::kEmptySlot) Ismove = false;
}

void AIplayercontroller::replayBlock() {
    if (Getinputvalues[FightAction::Block] == FightAction::kBlockHeld) {
        Block();
        Ismove = false;
    } else {
        AIplayeranim->setBool("Block", false);
        Isblocking = false;
    }
}

void AIplayercontroller::replayPower() {
    const std::string power = take(Getinputvalues[FightAction::Power]);
    if (power == FightAction::kShield) {
        AI_Enableshieldnow();
    } else if (power == FightAction::kPowerPunch) {
        AI_Enablepowerpunch();
    } else if (power == FightAction::kSpecialMove) {
        take(Getinputvalues[FightAction::Block]);
        replayBlock();
        Specialattackstate();
    } else {
        return;
    }
    Ismove = false;
}

} // namespace ib
