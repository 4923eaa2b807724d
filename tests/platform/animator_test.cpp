/*
 * Plays a small three-state graph on a Walker whose fixture records the number of each "Mark"
 * message in marks. The tests set triggers and parameters, run frames of chosen length, then
 * compare the marks and the model's position, so event order and movement are checked against the
 * same stretch of clip time.
 */
#include "platform/motion/animator.h"

#include "platform/core/world.h"
#include "platform/motion/animator_graph.h"
#include "support/engine_test.h"

namespace ib::test {
namespace {

using testing::ElementsAre;

/// Every clip but the idle one carries it forward by one unit a second.
class Walker : public Animator {
public:
    using Animator::Animator;

private:
    float travel(float from, float to) override { return stateName() == "idle" ? 0 : to - from; }
};

class AnimatorTest : public EngineTest {
protected:
    // The quarter turn about y points the model's local z along world x, so what a clip carries it
    // forward is read from position().x.
    AnimatorTest() {
        model.localRotation = fromEuler({0, 90, 0});
        animator.onMessage("Mark", [this](int number) { marks.push_back(number); });
    }

    static std::shared_ptr<AnimatorGraph> graph() {
        const Transition home{.to = 0, .after = Transition::kAtEnd};
        return std::make_shared<AnimatorGraph>(AnimatorGraph{{
            {"idle", 1, true, {}, {{.to = 1, .triggers = {"Swing"}}, {.to = 2, .parameter = "Spin", .value = 3}}},
            {"swing", 0.3f, false, {{0, "Mark", 1}, {0.1f, "Mark", 2}, {0.3f, "Mark", 3}}, {home}},
            {"spin", 0.1f, true, {{0.05f, "Mark", 9}}, {}},
        }});
    }

    Object& model = world().add("Model");
    Animator& animator = model.add<Walker>(graph());
    std::vector<int> marks;
};

TEST_F(AnimatorTest, OneLongFrameFiresEveryEventInOrderAndMovesTheWholeWay) {
    animator.trigger("Swing");
    // Swing uses 0.3 s of this frame and idle, which carries nothing, the other 0.03 s; hence
    // three marks and x = 0.3.
    engine->runFrame(0.33f);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3));
    EXPECT_NEAR(model.position().x, 0.3f, 1e-4);

    marks.clear();
    animator.setInt("Spin", 3);
    engine->runFrame(0.33f);
    // Spin loops every 0.1 s, so its event at 0.05 comes round again at 0.15 and 0.25 within 0.33
    // s.
    EXPECT_THAT(marks, ElementsAre(9, 9, 9));
}

TEST_F(AnimatorTest, ATriggerThatCannotBeUsedIsDropped) {
    animator.trigger("Swing");
    frames(2);
    // The swing state has no transition for this trigger. Were it kept, idle would take it on
    // return and the marks would repeat.
    animator.trigger("Swing");
    animator.trigger("Unheard of");
    wait(1);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3));
    EXPECT_EQ(animator.stateName(), "idle");
}

TEST_F(AnimatorTest, RebindingFromAnEventEndsTheClipAndHonoursWhatFollows) {
    // This handler joins the fixture's one instead of replacing it: it records nothing itself, yet
    // marks still receives 1 and 2.
    animator.onMessage("Mark", [this](int number) {
        if (number != 2) return;
        animator.rebind();
        animator.setInt("Spin", 3);
    });
    animator.setBool("Guard", true);
    animator.trigger("Swing");
    engine->runFrame(0.33f);
    EXPECT_THAT(marks, ElementsAre(1, 2));
    EXPECT_FALSE(animator.getBool("Guard"));
    EXPECT_NEAR(model.position().x, 0.1f, 1e-4);
    frames();
    EXPECT_EQ(animator.stateName(), "spin");
}

TEST_F(AnimatorTest, SwitchedOffItWaitsWithItsParameters) {
    animator.setEnabled(false);
    animator.trigger("Swing");
    wait(1);
    EXPECT_TRUE(marks.empty());
    animator.setEnabled(true);
    frames();
    EXPECT_THAT(marks, ElementsAre(1));
}

} // namespace
} // namespace ib::test
