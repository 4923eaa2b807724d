/*
 * Checks the engine's life cycle through Probe, a component that writes its object's name and the
 * callback's name into a log shared with the fixture. Tests provoke something, run frames and
 * compare taken() with the exact expected sequence, so an extra, absent or misplaced callback
 * fails them. Scenes, timers, routines, messages, per-run state and touches are driven through the
 * same fixture.
 */
#include "support/engine_test.h"

#include "platform/core/per_run.h"

namespace ib::test {
namespace {

using Events = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

// Holds the log by reference, so the vector passed in has to outlive the component's last
// callback.
struct Probe : Component {
    explicit Probe(Events& log) : events(log) {}

    Events& events;
    bool hidesWhenCreated = false;
    bool reportsFrames = false;

    void note(const std::string& what) { events.push_back(object().name + " " + what); }
    void created() override {
        note("created");
        if (hidesWhenCreated) object().hide();
    }
    void shown() override { note("shown"); }
    void firstFrame() override { note("first"); }
    void hidden() override { note("hidden"); }
    void destroyed() override { note("destroyed"); }
    void sceneLoaded() override { note("loaded"); }
    void update() override { reportsFrames ? note("update") : void(); }
    void lateUpdate() override { reportsFrames ? note("late") : void(); }

    Routine count() {
        note("0");
        co_await waitSeconds(1);
        note("1");
        co_await nextFrame();
        note("2");
    }
};

struct Core : EngineTest {
    Events events;

    // Runs one frame and then empties the log, so the notes from creation, showing and the first
    // frame don't turn up in what the test compares.
    Probe& probe(const std::string& name) {
        Probe& added = world().add(name).add<Probe>(events);
        frames();
        events.clear();
        return added;
    }
    // Hands over the log and leaves an empty one, so each comparison covers just what happened
    // since the previous call.
    Events taken() { return std::exchange(events, {}); }
};

TEST_F(Core, SceneIsCreatedInBuildOrderThenLoadedThenStarted) {
    scenes().define("one", {[&] {
                        world().add("a").add<Probe>(events);
                        // Hiding itself within created() means it is never shown, so it gets
                        // neither the loaded nor the first-frame callback; it also reports no
                        // "hidden".
                        world().add("shy").add<Probe>(events).hidesWhenCreated = true;
                        world().add("b").add<Probe>(events);
                    }});
    scenes().load("one");
    frames(2);
    EXPECT_THAT(taken(), ElementsAre("a created", "a shown", "shy created", "b created", "b shown", "a loaded",
                                     "b loaded", "a first", "b first"));
}

TEST_F(Core, ShowingAndHidingCallBackDownTheHierarchy) {
    Object& parent = probe("parent").object();
    parent.hide();
    // A child added under a hidden parent isn't created yet: its "created" comes when the parent
    // is shown, and its first frame one frame later.
    parent.addChild("child").add<Probe>(events);
    EXPECT_THAT(taken(), ElementsAre("parent hidden"));
    parent.show();
    EXPECT_THAT(taken(), ElementsAre("parent shown", "child created", "child shown"));
    frames();
    EXPECT_THAT(taken(), ElementsAre("child first"));
}

TEST_F(Core, FrameRunsItsStepsInOrder) {
    Probe& p = probe("p");
    p.reportsFrames = true;
    p.startTimer("t", 0, [&] { p.note("timer"); });
    // The probe is passed as a parameter because a coroutine copies its parameters into its own
    // frame. A capture would live in the temporary lambda, which is gone by the time the routine
    // resumes.
    p.startRoutine([](Probe& self) -> Routine {
        co_await nextFrame();
        self.note("routine");
    }(p));
    tween::value(p.object(), 0, 1, {}, [&](float) { p.note("tween"); });
    frames();
    EXPECT_THAT(taken(), ElementsAre("p timer", "p update", "p routine", "p tween", "p late"));
}

TEST_F(Core, SceneChangeClearsHandlesAndTimersButKeepsKeptObjects) {
    const Ref<Probe> gone = probe("gone");
    const Ref<Probe> kept = probe("kept");
    kept->object().keepAcrossScenes();
    gone->startTimer("t", 0.5f, [&] { events.push_back("too late"); });
    // The wrapper is called below, after its owner has been destroyed, and must then do nothing.
    const auto answer = gone->whileAlive([&] { events.push_back("too late"); });

    scenes().define("next", {[] {}});
    scenes().load("next");
    wait(1);
    answer();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(kept);
    EXPECT_THAT(taken(), ElementsAre("gone hidden", "gone destroyed", "kept loaded"));
}

TEST_F(Core, UnknownSceneIsLoggedAndThePresentOneStays) {
    const Ref<Probe> stays = probe("stays");
    scenes().load("nowhere");
    EXPECT_EQ(scenes().loadWithProgress("nowhere"), nullptr);
    frames(3);
    EXPECT_TRUE(stays);
    // Both calls log the name, load() and loadWithProgress(), which makes two lines.
    EXPECT_EQ(logged.count("no scene named \"nowhere\""), 2);
}

TEST_F(Core, LoadProgressFollowsTheWorkDone) {
    int done = 0;
    // Two copies of one step, each adding to done. They give four stages of a quarter each: the
    // steps run in the second and third frame, and progress reaches 1 in the fourth.
    scenes().define("slow", {[] {}, [&] { return SceneDefinition::Steps(2, [&] { ++done; }); }});
    const auto load = scenes().loadWithProgress("slow");
    std::vector<std::pair<int, float>> seen;
    while (scenes().isLoading()) {
        frames();
        seen.emplace_back(done, load->progress);
    }
    EXPECT_EQ(seen, (decltype(seen){{0, 0.25f}, {1, 0.5f}, {2, 0.75f}, {2, 1.f}}));
    EXPECT_EQ(scenes().currentName(), "slow");
}

TEST_F(Core, TimersCountGameTimeWhileHiddenAndCancelByName) {
    Probe& p = probe("p");
    int ticks = 0, once = 0;
    p.repeatTimer("tick", 1, 0.5f, [&] { ++ticks; });
    p.startTimer("once", 1, [&] { once += 1; });
    // Takes the place of the pending timer of that name; if both ran, once would end at 11 instead
    // of 10.
    p.restartTimer("once", 2, [&] { once += 10; });
    p.object().hide();
    wait(2);
    // First after 1 s and then every 0.5 s: at 1, 1.5 and 2 s, although the object is hidden.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(once, 10);

    frameClock().timeScale = 0;
    wait(5);
    frameClock().timeScale = 1;
    EXPECT_EQ(ticks, 3);
    p.cancelTimer("tick");
    wait(5);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Core, LongFrameIsCapped) {
    engine->runFrame(10);
    EXPECT_FLOAT_EQ(frameClock().delta(), 1.f / 3);
}

TEST_F(Core, RoutineWaitsAndEndsWhenItsObjectIsHidden) {
    Probe& p = probe("p");
    p.startRoutine(p.count());
    // Frames here last a sixtieth of a second, so the one-second wait ends with the sixtieth.
    frames(59);
    EXPECT_THAT(taken(), ElementsAre("p 0"));
    frames();
    EXPECT_THAT(taken(), ElementsAre("p 1"));
    p.object().hide();
    p.object().show();
    // Throws away the "hidden" and "shown" notes. What matters is that "2" never follows, as
    // showing the object again doesn't revive the routine.
    taken();
    frames(5);
    EXPECT_THAT(taken(), IsEmpty());
}

TEST_F(Core, MessagesReachRegisteredHandlersAndClimb) {
    Probe& top = probe("top");
    Object& leaf = top.object().addChild("middle").addChild("leaf");
    top.onMessage("say", &Probe::note);
    top.onMessage("hit", [&](int n) { top.note(std::to_string(n)); });
    // send() asks the leaf alone, which has no handler; sendUpwards() climbs from leaf past middle
    // to top.
    EXPECT_FALSE(leaf.send("say", {.text = "lost"}));
    EXPECT_TRUE(leaf.sendUpwards("say", {.text = "hello"}));
    EXPECT_TRUE(top.object().send("hit", {5}));
    EXPECT_THAT(taken(), ElementsAre("top hello", "top 5"));
}

TEST_F(Core, DeadHandleEndsOnlyItsCallback) {
    Probe& p = probe("p");
    // Going through an empty handle is a fault on purpose. It ends this callback, and the timer
    // after it must still run in the same frame.
    p.startTimer("bad", 0, [] { Ref<Object>()->hide(); });
    p.startTimer("good", 0, [&] { p.note("ran"); });
    frames();
    EXPECT_THAT(taken(), ElementsAre("p ran"));
    expectedFaults = 1;
}

TEST_F(Core, StaticsAndRandomNumbersStartAfreshWithEachRun) {
    // The reference is bound once per process, but the value behind it returns to 7 at each
    // restart.
    static int& visits = perRun(7);
    const auto draw = [] { return std::vector{rng().integer(0, 1000), rng().integer(0, 1000), visits++}; };
    const auto first = draw();
    restart();
    EXPECT_EQ(draw(), first);
    options.seed = 2;
    restart();
    // visits is 7 again here, so the difference comes from the seed alone.
    EXPECT_NE(draw(), first);
}

TEST_F(Core, ReparentingKeepsTheWorldPose) {
    Object& robot = world().add("robot", {2, 0, 0});
    robot.localRotation = fromEuler({0, 90, 0});
    Object& fist = robot.addChild("fist", {0, 0, 1});
    fist.setParent(nullptr);
    EXPECT_EQ(fist.parent(), nullptr);
    // The robot's quarter turn carries the fist's local (0, 0, 1) to world (1, 0, 0), and adding
    // the robot's x of 2 gives 3.
    EXPECT_LT(glm::distance(fist.localPosition, Vec3{3, 0, 0}), 1e-5f);
    EXPECT_NEAR(toEuler(fist.localRotation).y, 90, 1e-3f);
}

TEST_F(Core, TapShorterThanAFrameIsStillAPressAndARelease) {
    input().fingerDown(3, {10, 20});
    input().fingerUp(3);
    frames();
    // Press and release both came before this frame, yet they are spread over two: the press now,
    // the end in the next, and an empty list after that.
    ASSERT_NE(input().pointerDown(), nullptr);
    EXPECT_EQ(input().pointerDown()->finger, 3);
    frames();
    EXPECT_EQ(input().touches().at(0).phase, Touch::Phase::Ended);
    frames();
    EXPECT_THAT(input().touches(), IsEmpty());
}

} // namespace
} // namespace ib::test
