// TouchFighter: plays a fight with the on-screen buttons, as well or as badly as a test needs.
//
//     tapWhenReady("Gotoingame");
//     TouchFighter(*driver).winMatch();
//     tapWhenReady("GotoHome");
#pragma once

#include "app/driver/driver.h"

namespace ib::test {

/// Every call throws DriverError when the fight does not get there in a round's length and a minute.
class TouchFighter {
public:
    explicit TouchFighter(Driver& driver) : driver_(driver) {}

    /// Use the earned power punch, shield and special move as soon as they appear.
    bool usesPowers = true;

    /// Until the fight buttons can be touched.
    void awaitControls();
    /// Walks in and strikes until the condition holds.
    void attackUntil(const std::function<bool()>& condition);
    /// Walks in and takes the blows, unguarded.
    void sufferUntil(const std::function<bool()>& condition);

    /// Both end when the round has been counted, and answer whether the player won it.
    bool fightRound();
    bool throwRound();
    /// Both end when the match is over: on the result screen, at the cup, or in another scene. `winMatch` answers
    /// whether it did win, which depends on the robots. A revive is left to run out.
    bool winMatch();
    void loseMatch();

private:
    void playUntil(const std::function<bool()>& condition, void (TouchFighter::*move)());
    bool playRound(void (TouchFighter::*move)());
    void playMatch(void (TouchFighter::*move)());
    void attack();
    void closeIn();
    bool isInReach() const;
    /// False when it cannot be touched now.
    bool press(std::string_view button, float seconds = 0);

    Driver& driver_;
    int blows_ = 0;
};

} // namespace ib::test
