// What it costs to build each arena with two fighters, to draw them with their effects at 1280x720, and to draw
// the game's busiest screens.
#include "app/driver/driver.h"
#include "art/arenas.h"
#include "art/fighter.h"
#include "bench/bench.h"
#include "desktop/offscreen.h"
#include "menus/level_map.h"
#include "menus/level_select.h"
#include "platform/core/clocks.h"
#include "platform/graphics/camera.h"
#include "platform/storage/preferences.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"

#include <fmt/core.h>

namespace ib::tools {
namespace {

constexpr int kFrames = 60;
constexpr int kFramesBetweenHits = 20;
// A frame at 60 frames a second: 1000 / 60 ms.
constexpr double kFrameTarget = 16.7;
constexpr double kBuildTarget = 300;

/// Returns the effects of a hit.
ObjectRefs buildFight(int arena) {
    // Needs an engine, and runs inside world().build(). With arena 1 the player gets slot 3 * (1 +
    // 0) + 2 = 5 and the opponent slot 3 * (1 + 6) + 2 = 23, so the two sides don't share a slot.
    buildArena(world().add("Arena"), arena);
    Object& eye = world().add("Camera", {0, 0.75f, -3});
    eye.localRotation = fromEuler({10, 0, 0});
    eye.add<Camera>();

    ObjectRefs effects;
    for (const Side side : {Side::Player, Side::Opponent}) {
        // The sign mirrors the pair: the player stands at x = -0.9 turned by 90 degrees, the
        // opponent at 0.9 turned by -90.
        const float facing = side == Side::Player ? 1 : -1;
        Object& root = world().add("Fighter", {-0.9f * facing, -1, 0});
        root.localRotation = fromEuler({0, 90 * facing, 0});
        // The last mode has the most parts.
        const FighterRig rig = buildFighter(root, 3 * (arena + (side == Side::Player ? 0 : 6)) + 2, side);
        // These stay shown for the whole measurement, while the first hit effect of each fighter
        // goes to the caller, who switches it off and on. at(0) throws when a rig has no hit
        // effect.
        showAll(rig.powerPunchEffects);
        effects.push_back(rig.hitEffects.at(0));
    }
    return effects;
}

// Runs the game and draws 60 times, but times the drawing alone: what runFrame costs stays out of
// the figure. The wall times are held against the target, and the estimates for an idle machine
// are printed as a second value.
void measureDrawing(Bench& bench, Offscreen& renderer, const std::string& what, const std::function<void()>& runFrame) {
    std::vector<double> walls, estimates;
    for (int frame = 0; frame < kFrames; ++frame) {
        runFrame();
        const Timing drawing = timeOf([&] { renderer.drawNextFrame(); });
        walls.push_back(drawing.wall);
        estimates.push_back(drawing.onIdleMachine());
    }
    bench.report(what + ": drawing, 95th percentile", percentile(walls, 0.95), kFrameTarget, "ms",
                 percentile(estimates, 0.95));
}

void measure(Bench& bench, Offscreen& renderer, int arena) {
    Engine engine({.dataFolder = bench.dataFolder()});
    ObjectRefs effects;
    // The engine has started before the clock does, so its start is not counted. Building and
    // painting are timed apart and added up, in wall time and in the idle estimate alike.
    const Timing building = timeOf([&] { world().build([&] { effects = buildFight(arena); }); });
    const Timing painting = timeOf([&] { renderer.drawWorldUnread(); });
    bench.report(fmt::format("{}: building and first frame", arenaName(arena)), building.wall + painting.wall,
                 kBuildTarget, "ms", building.onIdleMachine() + painting.onIdleMachine());

    measureDrawing(bench, renderer, arenaName(arena), [&] {
        // Runs before the engine's frame, so the hit effects are switched back on in the frame
        // that is then drawn. With one count a frame, 60 frames hold three such hits.
        if (frameClock().frame() % kFramesBetweenHits == 0) {
            hideAll(effects);
            showAll(effects);
        }
        engine.runFrame(Driver::kFrame);
    });
}

const Subject kArenas("arenas", [](Bench& bench) {
    // Outlives the engine of the inner block, so one renderer with its shaders ready serves the
    // arenas measured below. The block ends that first engine before measure() makes its own.
    std::optional<Offscreen> renderer;
    {
        const Engine engine({.dataFolder = bench.dataFolder()});
        // Takes the cost of starting up out of the arenas' own figures: arena 0 is built and drawn
        // here once, then measured again below with the renderer running.
        const Timing cold = timeOf([&] {
            world().build([] { buildFight(0); });
            renderer.emplace(std::nullopt).drawWorldUnread();
        });
        bench.report("Starting the renderer, its shaders and a first arena", cold.wall, std::nullopt, "ms",
                     cold.onIdleMachine());
    }
    for (int arena = 0; arena < kArenaFiles; ++arena) measure(bench, *renderer, arena);
});

const Subject kScreens("screens", [](Bench& bench) {
    Driver driver({.game = {.engine = {.dataFolder = bench.dataFolder()}},
                   .sitsOutAds = true,
                   .preferences = {{storeManager::UserName, "Bench"}}});
    Offscreen renderer(std::nullopt);
    // Lets the screen settle for the given game time and draws it once untimed, so what a first
    // drawing has to prepare doesn't count among the 60 measured frames.
    const auto measureAfter = [&](float seconds, const std::string& what) {
        driver.wait(seconds);
        renderer.drawWorldUnread();
        measureDrawing(bench, renderer, what, [&] { driver.frame(); });
    };

    driver.waitUntil([] { return scenes().currentName() == Scenenames::Title; }, 10);
    measureAfter(2, "title");
    driver.loadScene(Scenenames::Menupage);
    measureAfter(3, "menu");
    driver.loadScene(Scenenames::Levelselection);
    measureAfter(3, "level map");

    // The level is chosen and its data read before arenaScene() is asked for the scene, since
    // these static fields carry the choice from one scene to the next.
    Levelshandler::Isnormallevels = true;
    Selectlevel::Selectedlevelbyuser = 2;
    Selectlevel::Getdata();
    Selectlevel::Getdatavalues();
    driver.loadScene(Selectlevel::arenaScene());
    measureAfter(5, "versus page");
    driver.tap("Gotoingame");
    // The long wait takes the game from the tap through the opening of the fight, so the frames
    // measured are of the fight itself.
    measureAfter(16, "fight with its HUD");

    // Over the menu, each with a 3D view of its own.
    prefs().setInt(Levelshandler::Levelsunlocked, 12);
    // Written before the menu is loaded again, so that the new scene finds them when it starts.
    for (const char* announced : {storeManager::Multiplayerbuttonstatus, storeManager::Tournamentbuttonstatus}) {
        prefs().setFlag(announced, true);
    }
    driver.loadScene(Scenenames::Menupage);
    driver.wait(3);
    // Tapped only if it is there, so the tour goes on whether or not the menu opens with something
    // to close.
    if (driver.find("Closebtnclicked")) driver.tap("Closebtnclicked");
    driver.tap("dailyChallengeClick");
    measureAfter(2, "daily challenge");
    driver.tap("Gotogameselection");
    driver.wait(1);
    driver.tap("Duelwarpageopen");
    // The first card's event opens a quarter of a minute after it is announced.
    deviceClock().shift(20);
    driver.wait(2);
    driver.tap("Enterbuttonisclicked");
    driver.wait(1);
    driver.tap("Playerselected(1)");
    measureAfter(3, "duel-war fight zone");
});

} // namespace
} // namespace ib::tools
