/*
 * Plays the tournaments through their own buttons, from the menu over the bracket to the fight and
 * back, and compares the bracket, the gold and the stored progress at each stop. The tests read
 * the bracket from the page's own text and flag objects, so they see what the player sees.
 * Progress lies in preferences that outlast a start: a test either earns it by winning fights or
 * presets it, damaged values included, before it opens the bracket. The entry fee, and when it may
 * be taken, runs through most of them.
 */
#include "menus/level_select.h"
#include "modes/tournament_pages.h"
#include "modes/tournament_run.h"
#include "platform/core/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/modes_play.h"

namespace ib::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tournament : public ModesPlay {
protected:
    // Starts the game anew each time, so a second call in the same test also stands for a restart
    // with the stored progress. The last wait lets the page finish coming in before anything is
    // tapped or read.
    void openBracket(std::string_view tournament = "roboticClick") {
        startInMenu();
        tap("tournmentClick");
        tapWhenReady(tournament);
        waitFor("GotoUpgrade");
        wait(0.4f);
    }

    /// The first round as it is painted: names and flags.
    static std::vector<std::pair<std::string, PicturePtr>> draw() {
        std::vector<std::pair<std::string, PicturePtr>> entrants;
        for (const auto* half : {&Checktournament::Obj->Playerround, &Checktournament::Obj->AIPlayerround}) {
            for (const Text* name : half->front()) {
                entrants.emplace_back(name->text, name->object().parent()->find("Flag")->get<Image>()->picture);
            }
        }
        return entrants;
    }

    // Column 0 is the first round, and each later column holds the winners of the one before it.
    // at() throws for a column that is not there.
    static std::vector<std::string> ownColumn(int column) {
        std::vector<std::string> names;
        for (const Text* name : Checktournament::Obj->Playerround.at(column)) names.emplace_back(trim(name->text));
        return names;
    }
};

TEST_F(Tournament, IsPaidOnceLeftResumedAfterARestartAndWonToItsCup) {
    openBracket();
    const auto paidFor = draw();
    const int prize = std::stoi(textOf("Tournamentreward"));
    const std::vector<std::string> first = ownColumn(0);
    // Before the first match the player's next place shows a placeholder; the player's name
    // replaces it after the win.
    EXPECT_EQ(ownColumn(1)[0], "WINNER");
    tap("GotoUpgrade");
    waitFor("Gotoingame");
    EXPECT_TRUE(shows(first[1]));
    ASSERT_TRUE(beginFight().winMatch());
    waitFor("GotoUpgrade");
    // In each pair the upper entrant goes on: of (0,1), (2,3), (4,5) and (6,7) these are 0, 2, 4
    // and 6, with the player at 0. The next round pairs them again and leaves the player and
    // first[4].
    EXPECT_THAT(ownColumn(1), ElementsAre("Tester", first[2], first[4], first[6]));

    tap("backBtnClick");
    tapWhenReady("Gotochampionpage");
    wait(0.6f);
    EXPECT_TRUE(shows("in progress"));
    EXPECT_TRUE(shows("50000"));

    openBracket();
    // The restart must bring back the same names and flags, as this is the draw that was paid for.
    EXPECT_EQ(draw(), paidFor);
    tap("GotoUpgrade");
    ASSERT_TRUE(beginFight().winMatch());
    waitFor("GotoUpgrade");
    EXPECT_THAT(ownColumn(2), ElementsAre("Tester", first[4]));
    tap("GotoUpgrade");
    // GotoUpgrade has been tapped three times, once before each fight, yet the fee of 1000 was
    // taken once.
    EXPECT_EQ(gold(), kGold - 1000);

    ASSERT_TRUE(beginFight().winMatch());
    wait(1);
    EXPECT_TRUE(shows("champion!"));
    inspect("tournament-cup");
    tapWhenReady("GotoHome");
    waitFor("tournmentClick");
    EXPECT_EQ(gold(), kGold - 1000 + prize);
    EXPECT_EQ(prefs().getInt("Firsttournamentwincount"), 1);
    // With the run marked as over, the next entry is a new run that costs its fee, while the count
    // of wins stays.
    EXPECT_EQ(prefs().getText("Firsttournamentstatus"), "false");
    EXPECT_EQ(prefs().getInt("TotalavailableEnergies"), 10);
}

TEST_F(Tournament, ALostMatchEndsTheRunAndTheNextOneCostsAgain) {
    presetRobot(0);
    openBracket();
    tap("GotoUpgrade");
    beginFight().loseMatch();
    tapWhenReady("Homebtnclicked");
    tapWhenReady("tournmentClick");
    tapWhenReady("roboticClick");
    tapWhenReady("GotoUpgrade");
    // Two fees, one for the lost run and one for the new one, which begins again at match 1.
    EXPECT_EQ(gold(), kGold - 2000);
    EXPECT_EQ(Selectlevel::Tournamentmatchnumber, 1);
}

TEST_F(Tournament, TheFeeIsTakenWholeOrNotAtAll) {
    struct Case {
        int gold, diamondPrice, left;
    };
    // One gold short; enough gold but a price in diamonds on top; and exactly the price. The
    // middle case shows that both parts are checked before either is taken, since its 50000 stay
    // untouched. The last leaves 0, which the checks below use as the sign that the fee was paid.
    for (const Case& next : {Case{49999, 0, 49999}, Case{50000, 1000, 50000}, Case{50000, 0, 0}}) {
        preset("ROBOGOLD", next.gold);
        openBracket("worldChampClick");
        championshipPage::mee->Championdiamondprice[4] = next.diamondPrice;
        tap("GotoUpgrade");
        EXPECT_EQ(gold(), next.left);
        EXPECT_EQ(prefs().getFlag("Fifthtournamentstatus"), next.left == 0);
        EXPECT_EQ(shows("not enough gold"), next.left != 0);
    }
}

TEST_F(Tournament, ThePageStackHoldsExactlyThePagesOnScreen) {
    openBracket();
    EXPECT_THAT(pages(), ElementsAre("Tournamentpage"));
    press(Key::Escape);
    // The back key first asks whether to leave. A second Escape and the Hideexitpage button both
    // withdraw the question, and either way the bracket is again the one page on the stack.
    EXPECT_TRUE(canTap("Gotochampionpage"));
    press(Key::Escape);
    EXPECT_THAT(pages(), ElementsAre("Tournamentpage"));
    tap("backBtnClick");
    tap("Hideexitpage");
    EXPECT_THAT(pages(), ElementsAre("Tournamentpage"));

    press(Key::Escape);
    tap("Gotochampionpage");
    EXPECT_FALSE(canTap("GotoUpgrade")) << "the closing bracket would charge for the wrong tournament";
    wait(0.5f);
    EXPECT_THAT(pages(), ElementsAre("Championshippage"));
    press(Key::Escape);
    waitFor("Campain_Click");
    EXPECT_THAT(pages(), IsEmpty());
}

TEST_F(Tournament, AFormerWinnerMeetsOpponentsThatFollowTheRobotChosen) {
    preset("Firsttournamentstatus", "true");
    preset("FirsttournamentMatchnumber", 4);
    preset("Firsttournamentwincount", 1);
    openBracket();
    tap("GotoUpgrade");
    // The health is worked out from the robot in use and has to be worked out again when that
    // changes, here from 17550 to 17160. Changing the robot must not lose the mark of a tournament
    // match, nor cost a fee.
    EXPECT_EQ(Selectlevel::AIhealth, 17550);
    changeRobot();
    EXPECT_EQ(Selectlevel::AIhealth, 17160);
    EXPECT_TRUE(Selectlevel::Istournamentmatch);
    EXPECT_EQ(gold(), kGold);
}

TEST_F(Tournament, AWinnerKeepsItsFlagIntoTheNextRoundWhateverWasStored) {
    preset("Firsttournamentstatus", "true");
    preset("FirsttournamentMatchnumber", 3);
    // Gives each slot a flag of its own, from "AIflag00" to "AIflag029". A later round that
    // painted its slot's stored flag, and not the winner's, would show up as a mismatch.
    for (int slot = 0; slot < 30; ++slot) preset(fmt::format("AIflag0{}", slot), slot);
    openBracket();
    const auto flagOf = [](const Text* name) {
        return name->object().parent()->find("Flag")->get<Image>()->picture.get();
    };
    for (const auto* half : {&Checktournament::Obj->Playerround, &Checktournament::Obj->AIPlayerround}) {
        for (int column = 1; column < Checktournament::kMatches; ++column) {
            // The player's own place shows the player's flag.
            for (std::size_t position = half == &Checktournament::Obj->Playerround; position < (*half)[column].size();
                 ++position) {
                EXPECT_EQ(flagOf((*half)[column][position]), flagOf((*half)[column - 1].at(2 * position)))
                    << column << " " << position;
            }
        }
    }
}

TEST_F(Tournament, AStatusThatIsNeitherTrueNorFalseOffersNoRunWithoutItsFee) {
    // "in progress" would let the player go on without paying, so a status that cannot be
    // understood has to count as no run.
    preset("Secondtournamentstatus", "yes");
    startInMenu();
    tap("tournmentClick");
    wait(0.6f);
    EXPECT_FALSE(shows("in progress"));
}

TEST_F(Tournament, ADamagedRunStillPlays) {
    // The run counts as paid, but its match number is negative, some numbers are words and some
    // indices are far out of range. The bracket must still open and lead to the fight, and must
    // not charge a second time.
    preset("Firsttournamentstatus", "true");
    preset("FirsttournamentMatchnumber", -7);
    preset("Firsttournamentwincount", "many");
    preset("AIflag01", 9999);
    preset("AIflag029", "red");
    preset("Num03", -1);
    preset("countryIndex", 9999);
    openBracket();
    tap("GotoUpgrade");
    waitFor("Gotoingame");
    EXPECT_EQ(gold(), kGold);
}

} // namespace
} // namespace ib::test
