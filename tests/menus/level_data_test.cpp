/*
 * Checks the level, garage and tournament tables that balance the game, partly on small documents
 * put in place of the packaged one and partly on the packaged data. Reading a level goes through
 * static state: a number is stored in Selectlevel, and Getdatavalues then fills the other static
 * fields, which keep their former values when the level is refused. The health query stands apart
 * from that selection and gives 0 for a bad level.
 */
#include "menus/garage.h"
#include "menus/level_map.h"
#include "menus/level_select.h"
#include "modes/tournament_pages.h"
#include "scenes/menu/garage_table.h"
#include "scenes/modes/mode_pages.h"
#include "shell/robot_slot.h"
#include "support/engine_test.h"

#include <set>

namespace ib::test {
namespace {

// The health is text, not a number, so that a test can also write a value that does not parse.
std::string level(int number, std::string_view health = "600") {
    return fmt::format(R"(<Level{} AIindexvalue="3" AImodevalue="1" AIhealth="{}" Damagevalues="1_2_3_4_5"
        Attackvalues="1.50_3_.75_0.25" Themenumber="8" Timervalue="70" Rewardvalue="40" Gemsvalue="6"/>)",
                       number, health);
}

class LevelData : public EngineTest {
protected:
    // An empty optional stands for a document that is missing. The restart lets the game start
    // with the replacement.
    void useDocument(std::optional<std::string> text) {
        options.replacedAssets["data/Levelsdata.xml"] = std::move(text);
        restart();
    }
    void read(int number) {
        Selectlevel::Selectedlevelbyuser = number;
        Selectlevel::Getdatavalues();
    }
};

TEST_F(LevelData, FillsTheSelectionFromTheLastElementOfThatName) {
    // Two elements share the name Level7; the health of 600 read below, not 100, shows that the
    // last one counts.
    useDocument("<Levels>" + level(7, "100") + level(7) + "</Levels>");
    EXPECT_EQ(Selectlevel::GetAIplayernow(7), 10);
    EXPECT_EQ(Selectlevel::AIhealth, 0) << "a query leaves the selection alone";

    read(7);
    using S = Selectlevel;
    EXPECT_EQ((std::array{S::AIindex, S::AImodevalue, S::AIhealth, S::Timervalue, S::Rewardvalue, S::Gemsvalue}),
              (std::array{3, 1, 600, 70, 40, 6}));
    EXPECT_EQ(S::Attackstring, "1.50_3_.75_0.25");
    // The scene's number is one above Themenumber: 8 leads to Theme9.
    EXPECT_EQ(S::arenaScene(), "Theme9");
}

TEST_F(LevelData, AMissingOrBrokenLevelKeepsTheLastSelection) {
    // Level2 has a health that is no number, Level3 a health of zero, Level4 lacks all but its
    // index, and Level5 does not exist. The index 9 of Level4 must not slip into the selection,
    // which changes as a whole or not at all.
    useDocument("<Levels>" + level(1) + level(2, "much") + level(3, "0") + R"(<Level4 AIindexvalue="9"/></Levels>)");
    read(1);
    for (const int number : {2, 3, 4, 5}) {
        read(number);
        EXPECT_EQ(Selectlevel::AIindex, 3) << number;
        EXPECT_EQ(Selectlevel::AIhealth, 600) << number;
        EXPECT_EQ(Selectlevel::GetAIplayerHelathNow(number), 0) << number;
    }
    EXPECT_TRUE(logged.contains("Level2: \"AIhealth\" must be a whole number"));
}

TEST_F(LevelData, AMissingOrBrokenDocumentKeepsTheDefaults) {
    // The second document holds a sound Level1 before the element that is cut off, yet the timer
    // stays at 240 instead of 70: one broken element spoils the whole document.
    for (const auto& text : {std::optional<std::string>(), std::optional("<Levels>" + level(1) + "<Level2")}) {
        useDocument(text);
        read(1);
        EXPECT_EQ(Selectlevel::Timervalue, 240);
    }
}

TEST_F(LevelData, ThePackagedLevelsAreAllSoundAndTheCampaignVisitsEveryArena) {
    std::set<int> arenas;
    for (int number = 1; number <= 250; ++number) {
        // A refused level would leave the previous one's values in place, so the query has to
        // reveal it.
        EXPECT_GT(Selectlevel::GetAIplayerHelathNow(number), 0) << number;
        read(number);
        if (number <= Levelshandler::kCampaignLevels) arenas.insert(Selectlevel::Themenumber);
    }
    EXPECT_EQ(arenas.size(), 9u);
}

TEST_F(LevelData, EachChapterEndsOnItsStrongestBossAndNoLevelPaysDiamonds) {
    for (int chapter = 0; chapter < Levelshandler::kChapters; ++chapter) {
        const int last = (chapter + 1) * Levelshandler::kLevelsPerChapter;
        ASSERT_TRUE(Levelshandler::isBossLevel(last));
        for (int number = last - Levelshandler::kLevelsPerChapter + 1; number < last; ++number) {
            EXPECT_LT(Selectlevel::GetAIplayerHelathNow(number), Selectlevel::GetAIplayerHelathNow(last)) << number;
        }
    }
    for (int number = 1; number <= 250; ++number) {
        read(number);
        EXPECT_EQ(Selectlevel::Gemsvalue, 0) << number;
    }
}

TEST_F(LevelData, TheGarageAsksNoDiamondsTheTourCanAffordItsRobotAndEveryWaitLastsAMinute) {
    UpgradePage garage;
    readGarageTable(garage);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(garage.RoboCost_Diamond.at(slot), 0) << slot;
        EXPECT_GE(garage.Skiptimervalues.at(slot), 1) << slot;
    }
    EXPECT_LE(garage.RoboCost.at(5), 250) << "the guided tour buys it with the 250 gold it gives";
}

TEST_F(LevelData, AfterTheFirstChapterNoRobotThatThePrizesBuyOutweighsTheOpponentNorFallsFarBehind) {
    UpgradePage garage;
    readGarageTable(garage);
    ASSERT_FALSE(logged.contains("no sound row"));

    // A player who buys the strongest robot that the gold allows whenever the next opponent outweighs its own.
    constexpr double kMostBehind = 2.25;
    int gold = 0, slot = kFirstSelectedSlot;
    for (int number = 1; number <= Levelshandler::kCampaignLevels; ++number) {
        read(number);
        if (healthOfSlot(slot) < Selectlevel::AIhealth) {
            for (int better = kSlotCount - 1; better > slot; --better) {
                if (garage.RoboCost.at(better) > gold) continue;
                gold -= garage.RoboCost.at(better);
                // Raising the slot also ends the loop, so at most one robot is bought before a
                // level.
                slot = better;
            }
        }
        if (Levelshandler::chapterOf(number) > 0) {
            EXPECT_GE(Selectlevel::AIhealth, healthOfSlot(slot)) << "level " << number;
            // With a robot of 400 health, opponents from 400 to 900 pass.
            EXPECT_LE(Selectlevel::AIhealth, kMostBehind * healthOfSlot(slot)) << "level " << number;
        }
        // Added after the checks, so a level's prize can buy a robot only from the next level on.
        gold += Selectlevel::Rewardvalue;
    }
}

TEST_F(LevelData, EachTournamentPaysMoreThanItsFeeAndTheHarderOnesMore) {
    const championshipPage page;
    int lastGain = 0;
    double lastReturn = 1;
    for (int tournament = 0; tournament < kTournamentCount; ++tournament) {
        const int fee = page.ChampionGoldPrice.at(tournament), prize = prizeOfTournament(tournament);
        EXPECT_GT(prize - fee, lastGain) << tournament;
        // The cast keeps the fraction. Fees of 100 and 200 with prizes of 150 and 290 would gain
        // 50 and then 90, but return 1.5 and then 1.45, and so fail here.
        EXPECT_GT(double(prize) / fee, lastReturn) << tournament;
        lastGain = prize - fee;
        lastReturn = double(prize) / fee;
    }
}

} // namespace
} // namespace ib::test
