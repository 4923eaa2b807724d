// The robots' clips under the real fight's rules.
#include "art/moves/move_library.h"
#include "fight/animation_events.h"
#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "match/match_controller.h"
#include "platform/graphics/camera.h"
#include "platform/motion/animator.h"
#include "support/arena_test.h"

namespace ib::test {
namespace {

class RobotMotion : public ArenaTest {
protected:
    /// A round that nobody can win.
    void beginEndlessFight(int playerRobot, int opponentRobot) {
        // The robots and the round's time are chosen while the level opens, ahead of the fight
        // that is built from them; the assertion below confirms that the player's choice took
        // hold.
        openLevel(2, [&] {
            Leveltarget::Playerselected = playerRobot;
            Selectlevel::AIindex = opponentRobot;
            Selectlevel::Timervalue = 9999;
        });
        beginFight();
        ASSERT_EQ(int(player().Selectname), playerRobot);
        player()._playerhitcontroller->Health = opponent()._AIhitcontroller->Health = 1e7;
        opponent().Fatalmovetarget = 1'000'000;
    }

    static Playermovement& player() { return *Leveltarget::Obj->_playermovement; }
    static AIplayercontroller& opponent() { return *Leveltarget::Obj->_AIplayercontroller; }
    static Hitcontroller& eventsOf(const RobotController& robot) { return *robot.model().get<Hitcontroller>(); }

    // Judges by the head alone. A head for which the camera gives no screen point counts as out of
    // view.
    static bool isInView(const RobotController& robot) {
        const Camera& camera = *Camera::main();
        const auto point = camera.toScreen(robot.model().find("Head")->position());
        return point && Rect{{}, camera.pixelSize()}.contains(*point);
    }

    // Call it right after the move has begun: it steps frame by frame until the performer's clip
    // reaches 7.9 seconds.
    void watchSpecialMove(const RobotController& performer, const RobotController& victim, const ObjectRefs& flashes) {
        const auto& moves = art::MoveLibrary::shared();
        const auto& hits = moves.performance(int(performer.Selectname)).special;
        int unseenFrames = 0, flashCount = 0;
        for (bool flashed = false; performer.animator().stateTime() < 7.9f;) {
            driver->frame();
            unseenFrames += !isInView(performer) || !isInView(victim);
            const bool flashing = flashes.front()->isShown();
            // Only the frame in which a flash appears counts: off, on, on, off, on makes two
            // flashes.
            if (std::exchange(flashed, flashing) || !flashing) continue;
            ++flashCount;
            const float time = performer.animator().stateTime();
            const auto nearest = std::ranges::min(hits, {}, [&](const auto& hit) { return std::abs(hit.time - time); });
            EXPECT_NEAR(nearest.time, time, 0.05);
            // A blow with shots strikes from a distance, so the two bodies need not meet.
            if (moves.blow(nearest.blow).shots > 0) continue;
            EXPECT_NEAR(eventsOf(performer).Allobjs[1]->position().x, eventsOf(victim).Allobjs[0]->position().x, 0.4)
                << nearest.blow << " at " << time;
        }
        EXPECT_EQ(unseenFrames, 0);
        // One flash may be missing, as when two hits follow so closely that the first flash is
        // still showing: six hits pass with five flashes.
        EXPECT_GE(flashCount + 1, std::ssize(hits));
    }
};

class SpecialMoves : public RobotMotion, public testing::WithParamInterface<int> {};

TEST_P(SpecialMoves, BlowsLandOnTheFlashesWithBothRobotsInView) {
    // The shift wraps round the robot count, so over the whole suite each robot is the player once
    // and the opponent once.
    beginEndlessFight(GetParam(), (GetParam() + 7) % art::kRobotCount);
    eventsOf(player()).Playerspecialmove();
    watchSpecialMove(player(), opponent(), opponent().AI_Hitparticle);
    // The buttons come back when the player's move is over; only then may the opponent begin its
    // own.
    waitFor("Heavy");
    eventsOf(opponent()).AIplayerspecialmove();
    watchSpecialMove(opponent(), player(), player().Hitparticle);
}

INSTANTIATE_TEST_SUITE_P(EveryRobot, SpecialMoves, testing::Range(0, art::kRobotCount));

TEST_F(RobotMotion, NoJumbleOfButtonsLeavesEitherRobotStuck) {
    const std::array buttons{"Left", "Right", "Right", "Up", "Down", "Heavy", "Light", "Block"};
    beginEndlessFight(0, 3);
    // A fixed seed, so that the draws are the same in each run.
    Random random(7);
    for (int bout = 0; bout < 20; ++bout) {
        SCOPED_TRACE(bout);
        for (int press = 0; press < 15; ++press) {
            const auto control = driver->find(random.pick(buttons));
            // A button that is not there at the moment is skipped, and the jumble goes on with the
            // next draw.
            if (control) driver->hold(control->rect.centre(), random.decimal(0, 0.3f));
        }
        const float health = player()._playerhitcontroller->Health;
        // A loss of health within twelve seconds shows that the opponent can still fight.
        waitUntil([&] { return player()._playerhitcontroller->Health < health; }, "a blow from the opponent", 12);

        // The opponent is halted and the player given time to recover, so that the clip checked
        // below answers the one button pressed.
        opponent().Istutorial = true;
        opponent().cancelTimers();
        opponent().Resetallanims();
        wait(2.5f);
        const float x = player().model().position().x;
        // At -5 or further left the test no longer asks for a step back but for a blow: x = -3
        // expects stepBack, x = -6 expects attack1.
        hold(x > -5 ? "Left" : "Heavy", 0.2f);
        EXPECT_EQ(player().animator().stateName(), x > -5 ? "stepBack" : "attack1");
        // Without this the opponent would stay halted, and the next bout would wait in vain for
        // its blow.
        opponent().Istutorial = false;
    }
}

} // namespace
} // namespace ib::test
