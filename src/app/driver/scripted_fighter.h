// ScriptedFighter: fights the way a kind of person would. It only touches the screen, and acts on what it saw there a
// quarter of a second ago.
#pragma once

#include "app/driver/driver.h"

#include <deque>

namespace ib {

enum class FightStyle {
    Careful, ///< Blocks, answers between the opponent's blows, and uses finishers and meters.
    Masher,  ///< Taps the punch button, and nothing else.
    Idle,
    Blocker, ///< Holds block, and nothing else.
};

class ScriptedFighter {
public:
    static constexpr float kReactionSeconds = 0.25f;

    /// `seed` decides how its timing wavers.
    ScriptedFighter(Driver& driver, FightStyle style, std::uint64_t seed)
        : driver_(driver), style_(style), hand_(seed) {}

    /// From the fight button's press to the result screen; true for a win. A revive is left to run out.
    bool playMatch();

private:
    /// What is on the screen in one frame.
    struct Sight {
        bool controls = false;
        bool inReach = false;
        bool reeling = false; ///< The player's robot is hit or down.
        bool shielded = false;
        bool opponentDown = false;
        bool opponentShielded = false;
        /// Seconds that the opponent's attack has been under way; none while it is not attacking.
        std::optional<float> attackAge;
        bool attackIsFinisher = false;
        /// The button of a power that is ready.
        const char* power = nullptr;
    };

    static Sight look();
    const Sight& seen() const { return sights_.front(); }
    void pass(float seconds);
    /// About that long: no hand keeps exact time.
    void passAbout(float seconds);

    void fightCarefully();
    void guard(float seconds);
    void throwCombination();
    void throwFinisher();

    void tap(std::string_view button);
    /// With the other thumb, in place of what that held.
    void hold(std::string_view button);
    void release();

    Driver& driver_;
    FightStyle style_;
    Random hand_;
    std::deque<Sight> sights_;
    std::string held_;
};

} // namespace ib
