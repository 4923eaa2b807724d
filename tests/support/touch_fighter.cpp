/*
 * Plays a fight by looking up on-screen buttons through the driver and touching them. The public
 * calls all run through playUntil(), which takes a goal and a move, and alternates the move with a
 * short stretch of frames until the goal holds. Rounds and wins are read from the game's static
 * counters, so a finished round shows as a growing sum.
 */
#include "support/touch_fighter.h"

#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "menus/level_select.h"

namespace ib::test {

namespace {

constexpr float kReactionSeconds = 0.1f;

int roundsCounted() {
    return Leveltarget::Noofplayerwin + Leveltarget::NoofAIplayerwin;
}

bool isMatchOver() {
    // With no HUD there is no match left to look at: that counts as over, and the pointer is not
    // followed.
    const UIcontrol* hud = UIcontrol::Obj;
    return !hud || hud->Checklevelset->isActive() || hud->Tournamentcupset->isActive();
}

} // namespace

bool TouchFighter::press(std::string_view button, float seconds) {
    const auto control = driver_.find(button);
    if (control) driver_.hold(control->rect.centre(), seconds);
    return control.has_value();
}

bool TouchFighter::isInReach() const {
    const Leveltarget& match = *Leveltarget::Obj;
    const float gap = match._AIplayercontroller->model().position().x - match._playermovement->model().position().x;
    // The gap is signed, so an opponent level with the player or to the left also counts as in
    // reach.
    return gap <= match._playermovement->Distancebetweenotherplayer + 0.1f;
}

void TouchFighter::closeIn() {
    if (!isInReach()) press("Right", kReactionSeconds);
}

void TouchFighter::attack() {
    // The chain stops at the first button that is found, so one move spends one power at most.
    if (usesPowers && (press("Powerpunch") || press("Shield") || press("Specialmove"))) return;
    if (!isInReach()) return closeIn();
    // Counts before it chooses: blow 1 is Light, blow 2 is Heavy.
    press(++blows_ % 2 == 0 ? "Heavy" : "Light");
}

void TouchFighter::playUntil(const std::function<bool()>& condition, void (TouchFighter::*move)()) {
    // A Timervalue of 90 allows 150 seconds, counted afresh for this call.
    const double deadline = frameClock().unscaledTime() + Selectlevel::Timervalue + 60;
    while (!condition()) {
        if (frameClock().unscaledTime() > deadline) throw DriverError("the fight is not getting anywhere");
        // Closing an ad takes the whole turn, so the goal is checked again before a move.
        if (press("closeAd")) continue;
        if (move && driver_.find("Heavy")) (this->*move)();
        driver_.waitUntil(condition, kReactionSeconds);
    }
}

void TouchFighter::awaitControls() {
    playUntil([&] { return driver_.find("Heavy").has_value(); }, nullptr);
}

void TouchFighter::attackUntil(const std::function<bool()>& condition) {
    playUntil(condition, &TouchFighter::attack);
}

void TouchFighter::sufferUntil(const std::function<bool()>& condition) {
    playUntil(condition, &TouchFighter::closeIn);
}

bool TouchFighter::playRound(void (TouchFighter::*move)()) {
    // The counts are the last match's until this one has started.
    awaitControls();
    const int rounds = roundsCounted();
    const int wins = Leveltarget::Noofplayerwin;
    playUntil([&] { return roundsCounted() > rounds; }, move);
    return Leveltarget::Noofplayerwin > wins;
}

bool TouchFighter::fightRound() {
    return playRound(&TouchFighter::attack);
}

bool TouchFighter::throwRound() {
    return playRound(&TouchFighter::closeIn);
}

void TouchFighter::playMatch(void (TouchFighter::*move)()) {
    while (!Leveltarget::Obj->isDecided()) playRound(move);
    playUntil(isMatchOver, nullptr);
}

bool TouchFighter::winMatch() {
    playMatch(&TouchFighter::attack);
    return Leveltarget::Noofplayerwin >= Leveltarget::kWinsNeeded;
}

void TouchFighter::loseMatch() {
    playMatch(&TouchFighter::closeIn);
}

} // namespace ib::test
