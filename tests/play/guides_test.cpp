/*
 * Plays the two beginner's guides: the tour from the menu through the garage to a first fight, and
 * the fighting lesson. Each test marks its guide's key as not done, obeys the prompts by touch,
 * and checks at the end that the key reads "true" again. The lesson's position is
 * Tutorial::Obj->count, which the helpers poll while they repeat a move.
 */
#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "match/match_controller.h"
#include "menus/tutorial.h"
#include "play/menu_play.h"
#include "shell/robot_slot.h"

namespace ib::test {
namespace {

class Guides : public MenuPlay {
protected:
    /// The title stores both guides as done, so a key is set once it has.
    void startWithDue(const char* key) {
        start();
        waitForScene("titleScene");
        wait(0.5f);
        prefs().setText(key, "false");
    }

    /// Takes the tour's next step, which must be the only thing to touch.
    void follow(const std::string& control) {
        waitFor(control);
        wait(0.5f);
        inspect("tour-" + control);
        EXPECT_EQ(reachableControls().size(), 1u) << control;
        tap(control);
    }

    // The words must be on show within 30 seconds; the short wait after that lets the card settle
    // before it is inspected.
    void awaitCard(const std::string& words) {
        waitUntil([&] { return shows(words); }, words, 30);
        wait(0.4f);
        inspect("lesson-" + words);
    }

    // Walks in bursts of 0.3 seconds, and waits as long whenever Right cannot be tapped, so 60
    // tries last about 18 seconds. The step is compared with >= because the count may pass it
    // between two looks.
    void closeInUntil(int step) {
        const auto reached = [&] { return Tutorial::Obj->count >= step; };
        for (int tries = 0; tries < 60 && !reached(); ++tries) canTap("Right") ? hold("Right", 0.3f) : wait(0.3f);
        ASSERT_TRUE(reached()) << step;
    }

    /// A blow can miss, or be cut short.
    void strikeUntil(int step, const char* attack, const char* direction = nullptr) {
        for (int tries = 0; tries < 10 && Tutorial::Obj->count < step; ++tries) {
            // A second finger holds the direction from just before the tap until just after it,
            // which makes the blow a combo. It is lifted on each try, so the next one starts
            // afresh.
            if (direction) input().fingerDown(1, driver->locate(direction));
            wait(0.1f);
            tap(attack);
            if (direction) input().fingerUp(1);
            driver->waitUntil([&] { return Tutorial::Obj->count >= step; }, 2.5f);
        }
        ASSERT_GE(Tutorial::Obj->count, step);
    }
};

TEST_F(Guides, TheTourLeadsThroughTheGarageToTheFirstFight) {
    startWithDue("Showcharhelp");
    follow("upgradeBtnClick");
    follow("Robo 6");
    follow("Purchasecharacter");
    follow("Selectclick");
    EXPECT_EQ(selectedRobotSlot(), 5);
    follow("Campain_Click");

    tapWhenReady("Level1");
    EXPECT_FALSE(canTap("Gotogameselection"));
    wait(2);
    inspect("tour-level");
    tap("GotoUpgrade");
    waitForScene("Theme1");
    wait(2);
    follow("Gotoingame");
    EXPECT_EQ(prefs().getText("Showcharhelp"), "true");
}

TEST_F(Guides, TheLessonRunsToItsEndEvenWhenTheBlockComesLate) {
    startWithDue("Showtutorial");
    waitForScene("Theme1");
    awaitCard("Welcome");
    awaitCard("Hold forward");
    closeInUntil(1);
    awaitCard("Tap the fist");
    strikeUntil(2, "Heavy");
    const AIplayercontroller& opponent = *Leveltarget::Obj->_AIplayercontroller;
    EXPECT_LT(opponent._AIhitcontroller->Health, float(opponent.AIplayerhealthvalue));
    strikeUntil(3, "Light");

    awaitCard("Hold block");
    // Ten seconds without a block must leave the lesson at step 3, neither failed nor moved on.
    wait(10);
    EXPECT_EQ(Tutorial::Obj->count, 3);
    hold("Block", 0.5f);

    // Steps 4 and 5 are not checked one by one; reaching 6 shows that the late block was accepted.
    closeInUntil(6);
    awaitCard("Punch combo");
    strikeUntil(7, "Heavy", "Down");
    closeInUntil(8);
    awaitCard("Kick combo");
    strikeUntil(9, "Light", "Up");

    awaitCard("Your fists are charged");
    tap("Powerpunch");
    awaitCard("Finish the fight");
    tap("Specialmove");
    tapWhenReady("Tutorialcompletebtn");
    waitForScene("gameSelection");
    EXPECT_EQ(prefs().getText("Showtutorial"), "true");
}

} // namespace
} // namespace ib::test
