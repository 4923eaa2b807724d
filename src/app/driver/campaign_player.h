// CampaignPlayer: takes a ScriptedFighter through the campaign by touch: menu, garage, map, fight, result.
#pragma once

#include "app/driver/scripted_fighter.h"

namespace ib {

struct FightRecord {
    int level = 0;
    int slot = 0; ///< The player's robot.
    bool won = false;
    int roundsLost = 0;
};

/// Every call throws DriverError when the game does not lead where it should.
class CampaignPlayer {
public:
    CampaignPlayer(Driver& driver, FightStyle style, std::uint64_t seed)
        : driver_(driver), fighter_(driver, style, seed) {}

    /// From the start of a run to the main menu, with a name given when the game asks for one.
    void arrive();
    /// When the chosen robot is weaker than the next opponent, or `always`: changes to the strongest one that is
    /// owned or that the gold buys.
    void upgrade(bool always = false);
    /// One match at the highest unlocked level. It ends on the map or in the menu.
    FightRecord playLevel();
    /// One run of a tournament (0 to 4), from the main menu to its cup or its first lost match, and back to the
    /// menu. False when it was lost, or when the fee could not be paid.
    bool playTournament(int tournament);
    /// The day's challenge, from the main menu and back; none when there is none to fight today.
    std::optional<bool> playDailyChallenge();
    /// The day's coins when the menu offers them; what they paid.
    int claimDailyCoins();
    /// Through the level map, so that the menu starts afresh and offers what a new day brings.
    void reopenMenu();

private:
    /// Closes whatever popups stand in the way.
    void await(std::string_view control);
    void tap(std::string_view control);
    void goToMenu();
    void chooseRobot(int slot);
    void leaveResult(bool won);

    Driver& driver_;
    ScriptedFighter fighter_;
};

} // namespace ib
