// The start of each round, and the special-move button around a fall, played by touch.
#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "shell/robot_slot.h"
#include "support/arena_test.h"

namespace ib::test {
namespace {

using Enemystatus = AIplayercontroller::Enemystatus;

/// An opponent that walks in the moment it may, and then keeps attacking.
constexpr const char* kEagerOpponent = "0_30_1_0";

class RoundStart : public ArenaTest {
protected:
    static Playermovement& player() { return *Leveltarget::Obj->_playermovement; }
    static AIplayercontroller& opponent() { return *Leveltarget::Obj->_AIplayercontroller; }

    /// It has no idle time, so its first step leaves Idle.
    static bool opponentHasMoved() {
        const Enemystatus state = opponent().Currentstate;
        return state != Enemystatus::Idle && state != Enemystatus::None;
    }

    void openEagerLevel() {
        openLevel(1, [] {
            Selectlevel::Attackstring = kEagerOpponent;
            Selectlevel::Timervalue = 30;
        });
    }
};

TEST_F(RoundStart, EachRoundShowsItsFullTimeAndLetsBothSidesGoInTheSameFrame) {
    openEagerLevel();
    tapWhenReady("Gotoingame");
    for (const int round : {1, 2}) {
        SCOPED_TRACE(round);
        waitUntil(
            [&] {
                const UIcontrol* hud = UIcontrol::Obj;
                return hud && Leveltarget::Currentround == round - 1 && hud->Roundimage->tint.a > 0.5f;
            },
            "the round's banner");
        EXPECT_EQ(textOf("Timertext"), "00:30");

        while (!canTap("Heavy")) {
            ASSERT_FALSE(opponentHasMoved()) << "the opponent moves before the player has any control";
            wait(Driver::kFrame);
        }
        wait(Driver::kFrame);
        EXPECT_TRUE(opponentHasMoved()) << "the opponent still stands when the player has the buttons";

        if (round == 1) TouchFighter(*driver).throwRound();
    }
}

TEST_F(RoundStart, TapsOnTheFightCutTheIntroShort) {
    openEagerLevel();
    tapWhenReady("Gotoingame");
    waitFor("Skipintro");
    const double tapped = frameClock().unscaledTime();
    tap("Skipintro");
    // The opponent's half follows the player's, and a second tap ends it too.
    waitUntil([] { return opponent().hasTimer("Enablenow"); }, "the opponent's intro");
    tap("Skipintro");
    TouchFighter(*driver).awaitControls();
    // Twelve seconds untouched; the round words and the clock's start still take their four.
    EXPECT_LT(frameClock().unscaledTime() - tapped, 7);
    EXPECT_FALSE(canTap("Skipintro"));
}

TEST_F(RoundStart, TheSpecialMoveButtonWaitsOutTheRobotsFallAndStandsWithIt) {
    openEagerLevel();
    tapWhenReady("Gotoingame");
    TouchFighter(*driver).awaitControls();
    // As though the player had earned it.
    player().Fatalmovecount = player().Fatalmovetargetvalue;
    UIcontrol::Obj->Specialmovebtn->show();

    waitUntil([] { return player()._playerhitcontroller->Isready; }, "a combination that floors the player");
    if (canTap("Specialmove")) tap("Specialmove");
    wait(Driver::kFrame);
    EXPECT_FALSE(player().Isplayerspecialmove);
    waitUntil([] { return !player()._playerhitcontroller->Isready; }, "the player's robot to stand");
    wait(Driver::kFrame);

    ASSERT_TRUE(canTap("Specialmove"));
    EXPECT_EQ(player().Fatalmovecount, player().Fatalmovetargetvalue);
    tap("Specialmove");
    EXPECT_TRUE(player().Isplayerspecialmove);
}

} // namespace
} // namespace ib::test
