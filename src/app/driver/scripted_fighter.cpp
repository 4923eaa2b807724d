#include "app/driver/scripted_fighter.h"

#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "platform/motion/animator.h"

#include <cmath>

namespace ib {
namespace {

constexpr int kHoldingFinger = 1;
constexpr int kTappingFinger = 2;
const auto kReactionFrames = std::size_t(std::lround(ScriptedFighter::kReactionSeconds / Driver::kFrame));
constexpr float kLongestMatchSeconds = 900;
constexpr float kWaverSeconds = 0.05f;
/// After this share of its combinations even the careful player gets greedy, and throws another.
constexpr float kGreedShare = 0.3f;
/// Of its attacks from behind a shield, and of the others.
constexpr float kSafeFinisherShare = 0.35f;
constexpr float kRiskyFinisherShare = 0.1f;

// What a player learns of the fight's rhythm, in seconds.

/// By then a plain blow of the opponent has landed.
constexpr float kBlowLanded = 0.55f;
/// From a punch to the kick that links to it, and from that until the guard can go up.
constexpr float kLinkAfter = 0.33f;
constexpr float kGuardAfter = 0.3f;
/// Until the opponent's answer to a combination can be seen coming.
constexpr float kAnswerSeen = 0.35f;
constexpr float kMashPeriod = 0.2f;

bool isOffered(const Object& button) {
    return button.isActive() && button.localScale.x > 0;
}

} // namespace

ScriptedFighter::Sight ScriptedFighter::look() {
    if (!Leveltarget::Obj) return {};
    const Leveltarget& match = *Leveltarget::Obj;
    const UIcontrol* hud = UIcontrol::Obj;
    if (!hud || !match._playermovement || match.Isfinishmatch || !hud->UIobjs.front()->isActive()) return {};
    const Playermovement& player = *match._playermovement;
    const AIplayercontroller& opponent = *match._AIplayercontroller;

    // A blow steps in by about this much.
    constexpr float kLunge = 0.1f;
    Sight sight{
        .controls = true,
        .inReach =
            opponent.model().position().x - player.model().position().x <= player.Distancebetweenotherplayer + kLunge,
        .reeling = player._playerhitcontroller->Isready,
        .shielded = player.Isshieldenable,
        .opponentDown = opponent._AIhitcontroller->Isready,
        .opponentShielded = opponent.AI_Isshieldenable,
    };
    if (const std::string_view state = opponent.animator().stateName(); state.starts_with("attack")) {
        sight.attackAge = opponent.animator().stateTime();
        sight.attackIsFinisher = state == "attack5" || state == "attack10";
    }
    if (isOffered(*hud->Powerpunchbtn) && !sight.opponentShielded) sight.power = "Powerpunch";
    if (isOffered(*hud->Shieldbtn)) sight.power = "Shield";
    if (isOffered(*hud->Specialmovebtn) && !sight.opponentDown) sight.power = "Specialmove";
    return sight;
}

void ScriptedFighter::pass(float seconds) {
    for (long frames = std::max(1L, std::lround(seconds / Driver::kFrame)); frames > 0; --frames) {
        driver_.frame();
        sights_.push_back(look());
        sights_.pop_front();
    }
}

void ScriptedFighter::passAbout(float seconds) {
    pass(seconds + hand_.decimal(-kWaverSeconds, kWaverSeconds));
}

bool ScriptedFighter::playMatch() {
    sights_.assign(kReactionFrames + 1, {});
    const double deadline = frameClock().unscaledTime() + kLongestMatchSeconds;
    // A tournament match won before the final leaves the arena with no result screen.
    while (Leveltarget::Obj && (!UIcontrol::Obj || !UIcontrol::Obj->Checklevelset->isActive())) {
        if (frameClock().unscaledTime() > deadline) throw DriverError("the match does not end");
        if (!seen().controls || style_ == FightStyle::Idle) {
            release();
            pass(0);
        } else if (style_ == FightStyle::Blocker) {
            guard(0);
        } else if (style_ == FightStyle::Masher) {
            tap("Heavy");
            passAbout(kMashPeriod);
        } else {
            fightCarefully();
        }
    }
    release();
    return Leveltarget::Noofplayerwin >= Leveltarget::kWinsNeeded;
}

void ScriptedFighter::fightCarefully() {
    const Sight sight = seen();
    // A finisher goes through the guard, but is slow enough to be cut short.
    const bool blowComing =
        sight.attackAge && *sight.attackAge + kReactionSeconds < kBlowLanded && !sight.attackIsFinisher;

    // NOLINTNEXTLINE(bugprone-branch-clone): the branches are in order of priority, and guarding comes twice
    if (sight.reeling || (!sight.shielded && (blowComing || sight.opponentShielded))) {
        guard(0);
    } else if (sight.power) {
        release();
        tap(sight.power);
        passAbout(kReactionSeconds + kWaverSeconds);
    } else if (!sight.inReach && !sight.attackAge) {
        hold("Right");
        pass(0);
    } else if (sight.opponentDown || sight.opponentShielded) {
        guard(0);
    } else if (hand_.decimal() < (sight.shielded ? kSafeFinisherShare : kRiskyFinisherShare)) {
        throwFinisher();
    } else {
        throwCombination();
        if (hand_.decimal() < kGreedShare) throwCombination();
        if (!sight.shielded) guard(kAnswerSeen);
    }
}

void ScriptedFighter::guard(float seconds) {
    hold("Block");
    pass(seconds);
}

void ScriptedFighter::throwCombination() {
    release();
    tap("Heavy");
    passAbout(kLinkAfter);
    tap("Light");
    passAbout(kGuardAfter);
}

void ScriptedFighter::throwFinisher() {
    constexpr float kFinisherSeconds = 0.8f;
    hold("Down");
    pass(kWaverSeconds);
    tap("Heavy");
    release();
    passAbout(kFinisherSeconds);
}

void ScriptedFighter::tap(std::string_view button) {
    const auto control = driver_.find(button);
    if (!control) return;
    input().fingerDown(kTappingFinger, control->rect.centre());
    input().fingerUp(kTappingFinger);
    pass(0);
}

void ScriptedFighter::hold(std::string_view button) {
    if (held_ == button) return;
    release();
    if (const auto control = driver_.find(button)) {
        input().fingerDown(kHoldingFinger, control->rect.centre());
        held_ = button;
    }
}

void ScriptedFighter::release() {
    if (std::exchange(held_, {}).empty()) return;
    input().fingerUp(kHoldingFinger);
    pass(0);
}

} // namespace ib
