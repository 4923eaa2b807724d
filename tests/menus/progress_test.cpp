/*
 * Checks how stored progress is filled in, repaired and updated. Initializedata brings the
 * preferences into a valid state, on which the star functions then build.
 */
#include "menus/main_menu.h"
#include "support/engine_test.h"

namespace ib::test {
namespace {

using Progress = EngineTest;
using Value = Preferences::Value;

TEST_F(Progress, FirstRunValuesFillWhatIsMissingAndRepairWhatIsDamaged) {
    struct Case {
        const char* key;
        std::optional<Value> before;
        Value after;
    };
    // In "31x92" the x is no digit and 9 is no star count, so both become 0 while 3, 1 and 2 keep
    // their places, and zeros pad the text to 100. The character texts hold 45 digits, for slots 0
    // to 44, so a selected character of 45 is just out of range.
    const Case cases[] = {
        {"Levelsstarscontainer", {}, std::string(100, '0')},
        {"Levelsstarscontainer", "31x92", "31002" + std::string(95, '0')},
        {"Charactesunlocked", {}, "100001" + std::string(39, '0')},
        {"Characterwaitstatus", {}, "1111111" + std::string(38, '0')},
        {"Levelsunlocked", {}, 1},
        {"Levelsunlocked", 17, 17},
        {"Levelsunlocked", 91, 91},
        {"Levelsunlocked", -4, 1},
        {"Selectedcharacterbyuser", 45, 2},
        {"FourthtournamentMatchnumber", {}, 1},
        {"Thirdtournamentstatus", {}, "false"},
        {"Musicstatus", {}, "False"},
        {"Musicstatus", "True", "True"},
        {"Showtutorial", "false", "true"},
        {"Showcharhelp", "false", "true"},
    };
    for (const Case& next : cases) {
        prefs().removeAll();
        if (next.before) prefs().set(next.key, *next.before);
        gameSelection::Initializedata();
        ASSERT_TRUE(prefs().has(next.key)) << next.key;
        EXPECT_EQ(*prefs().find(next.key), next.after) << next.key;
    }
}

TEST_F(Progress, StarsReplaceOneDigitAndTheTotalGainsOnlyTheImprovement) {
    gameSelection::Initializedata();
    gameSelection::Setlevelstarvalue(4, 2);
    gameSelection::Setlevelstarvalue(4, 3);
    // Level 4 owns the fourth digit. Going from 2 to 3 stars adds 1 to the total, which ends at 3,
    // not 5.
    EXPECT_EQ(prefs().getText("Levelsstarscontainer"), "0003" + std::string(96, '0'));
    EXPECT_EQ(gameSelection::Getlevelstarsvalue(4), 3);
    EXPECT_EQ(prefs().getInt("Totalstarscollected"), 3);
}

} // namespace
} // namespace ib::test
