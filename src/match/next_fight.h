// NextFight: the fight that the next arena holds, and the stars that each level has won. The level map, the
// tournaments and the daily challenge choose it, the match reads it and pays by it. Selectlevel carries it under
// the same names.
#pragma once

#include "fight/fight_match.h"
#include "platform/core/per_run.h"

#include <array>
#include <string>

namespace ib {

struct NextFight {
    static constexpr int Totalnooflevels = 100;
    /// The highest level that the player may play.
    static constexpr const char* Levelsunlocked = "Levelsunlocked";
    /// One digit a level: the best number of stars, 0 for not won.
    static constexpr const char* Levelstarcontainer = "Levelsstarscontainer";

    static inline int& Selectedlevelbyuser = perRun(1);
    static inline int& AIindex = perRun(14);
    static inline int& AImodevalue = perRun(0);
    static inline int& AIhealth = perRun(0);
    /// From 0; see arenaScene.
    static inline int& Themenumber = FightMatch::Themenumber;
    /// Seconds a round.
    static inline int& Timervalue = perRun(240);
    static inline int& Rewardvalue = perRun(1000);
    static inline int& Gemsvalue = perRun(10);
    static inline std::string& Damagestring = perRun<std::string>();
    /// The opponent's idle, attack, block and reset seconds, joined by "_".
    static inline std::string& Attackstring = perRun<std::string>();
    /// Tournaments and the daily challenge only.
    static inline std::string& AIplayername = perRun<std::string>();
    static inline bool& Istournamentmatch = perRun(false);
    /// From 0.
    static inline int& Tournamentnumber = perRun(0);
    /// From 1.
    static inline int& Tournamentmatchnumber = perRun(1);
    /// The next fight is a campaign level.
    static inline bool& Isnormallevels = perRun(false);
    /// The experience that the selected level pays.
    static inline int& Assignxpvalue = perRun(0);
    /// The present fight is the daily challenge.
    static inline bool& Isdailychallenge = perRun(false);
    /// Its opponent's flag, 0 to 19.
    static inline int& Dailychallengefladindex = perRun(0);
    /// The flags of a tournament's opponents, by match number - 1.
    static inline auto& AIplayerflagindexes = perRun<std::array<int, 4>>();

    /// The stored stars of every level, one digit a level, repaired where damaged.
    static std::string storedStars();
    /// A better result adds to the total only what it improves on.
    static void Setlevelstarvalue(int levelnumber, int Noofstars);
    static int Getlevelstarsvalue(int Levelnumber);
};

} // namespace ib
