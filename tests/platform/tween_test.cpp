/*
 * Runs tweens on a box under a shifted parent and samples it at chosen moments of game time.
 * Linear easing keeps the expected values simple arithmetic, and the parent's offset of 10 in x
 * tells world from local coordinates. Several tests start a second tween on the same box to see
 * which one gives way.
 */
#include "support/engine_test.h"

namespace ib::test {
namespace {

const tween::Options kSecond{.time = 1, .ease = Ease::Linear};

struct Tweens : EngineTest {
    Object& box = world().add("parent", {10, 0, 0}).addChild("box", {1, 2, 3});
};

MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 2e-3f;
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Relies on InOutElastic being the last of the curves; one added after it would not be
    // covered.
    for (int curve = 0; curve <= int(Ease::InOutElastic); ++curve) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = ease(Ease(curve), float(step) / 1000);
            // A step is a thousandth of the run, so this allows steep curves but no jump, nor a
            // start away from 0.
            ASSERT_NEAR(value, last, 0.03f) << "curve " << curve << " step " << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
    EXPECT_GT(ease(*easeFromName("OutBack"), 0.7f), 1);
    EXPECT_FLOAT_EQ(ease(*easeFromName("InQuad"), 0.5f), 0.25f);
}

TEST_F(Tweens, MoveChangesOnlyTheGivenAxesInTheGivenSpace) {
    tween::moveTo(box, {.x = 15}, kSecond);
    wait(0.5f);
    // World x goes from 11 to 15 and is 13 halfway, which is 3 locally.
    EXPECT_THAT(box.localPosition, Near(Vec3{3, 2, 3}));
    tween::moveTo(box, {.x = 15}, {.time = 1, .local = true});
    wait(1);
    EXPECT_THAT(box.position(), Near(Vec3{25, 2, 3}));
}

TEST_F(Tweens, FromJumpsAtOnceAndComesHomeAfterItsDelay) {
    int completed = 0;
    // z isn't given, so it stays 1 while x and y drop to 0 at once, before the delay has passed.
    // The tween ends at 1.5 s.
    tween::scaleFrom(box, {0, 0}, {.time = 0.5f, .delay = 1, .onComplete = [&] { ++completed; }});
    wait(0.9f);
    EXPECT_THAT(box.localScale, Near(Vec3{0, 0, 1}));
    wait(1);
    EXPECT_THAT(box.localScale, Near(Vec3{1}));
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, DelayedTweenReplacesItsKindOnlyWhenItStarts) {
    box.tint.a = 0;
    tween::fadeTo(box, 1, {.time = 2, .ease = Ease::Linear});
    tween::fadeTo(box, 0, {.time = 0.5f, .delay = 1});
    float first = 0, second = 0;
    tween::value(box, 0, 1, kSecond, [&](float value) { first = value; });
    tween::value(box, 0, 2, kSecond, [&](float value) { second = value; });
    wait(0.9f);
    // The first fade is still running at 0.9 of its 2 s. The delayed one takes over at 1 s and
    // ends at 0; had the first gone on, alpha would finish at 1.
    EXPECT_NEAR(box.tint.a, 0.45f, 1e-3f);
    wait(2);
    EXPECT_EQ(box.tint.a, 0);
    // Value tweens don't replace one another: both finish, at 1 and 2.
    EXPECT_EQ(first + second, 3);
}

TEST_F(Tweens, TurnsTakeTheShortWayAndLoopsGoOn) {
    box.localRotation = fromEuler({0, 170, 0});
    tween::rotateTo(box, {.y = -170}, kSecond);
    tween::moveTo(box, {.y = 6}, {.time = 1, .ease = Ease::Linear, .loop = tween::Loop::PingPong});
    wait(0.5f);
    // Halfway along the 20 degrees from 170 to -170 is 180, facing -z. The long way would face +z
    // here.
    EXPECT_THAT(box.forward(), Near(Vec3{0, 0, -1}));
    wait(3.25f);
    // After 3.75 s the fourth leg, from 6 back to 2, is three quarters done: 6 - 3 = 3.
    EXPECT_NEAR(box.localPosition.y, 3, 1e-3f);
}

TEST_F(Tweens, PathPassesThroughItsPointsAtEvenSpeed) {
    tween::moveAlong(box, {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}}, kSecond);
    wait(0.25f);
    // The path is 4 long, so a quarter of the time covers 1 unit and reaches the second point.
    // Equal time for each segment would give 0.5.
    EXPECT_THAT(box.position(), Near(Vec3{1, 0, 0}));
    wait(0.75f);
    EXPECT_THAT(box.position(), Near(Vec3{4, 0, 0}));
}

TEST_F(Tweens, InterruptedShakesAndPunchesLeaveNoDrift) {
    for (int i = 0; i < 5; ++i) {
        tween::shakePosition(box, Vec3{1}, kSecond);
        tween::punchScale(box, Vec3{1}, kSecond);
        wait(0.1f);
    }
    // Makes sure the box is displaced at this moment, or the return checked after stop() would
    // prove nothing.
    EXPECT_THAT(box.localPosition, testing::Not(Near(Vec3{1, 2, 3})));
    tween::stop(box);
    EXPECT_THAT(box.localPosition, Near(Vec3{1, 2, 3}));
    EXPECT_THAT(box.localScale, Near(Vec3{1}));
}

TEST_F(Tweens, OnlyUnscaledOnesRunInAPause) {
    frameClock().timeScale = 0;
    tween::scaleTo(box, {2}, kSecond);
    tween::fadeTo(box, 0, {.time = 1, .unscaled = true});
    // Frames go on running in the pause, so the unscaled fade completes while the scaled tween
    // doesn't move.
    wait(2);
    EXPECT_EQ(box.localScale.x, 1);
    EXPECT_EQ(box.tint.a, 0);
}

} // namespace
} // namespace ib::test
