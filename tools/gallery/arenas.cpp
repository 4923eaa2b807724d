// arenas.png: every arena from the fight camera. arena_views.png: from further back, from behind and from the side,
// and its picture in the menus. stages.png: the stages behind the menus.
#include "art/arenas.h"
#include "art/fighter.h"
#include "art/robots.h"
#include "gallery/gallery.h"
#include "platform/graphics/camera.h"

namespace ib::tools {
namespace {

struct Viewpoint {
    Vec3 eye;
    Vec3 angles;
    float fieldOfView = 60;
};

const Viewpoint kFightCamera{{0, 0.75f, -3}, {10, 0, 0}};

// Stands a place for a robot on the floor, at y = -1. The yaw is in degrees: 90 on the left and
// -90 on the right turn two fighters towards each other.
Object& addSpot(Object& scene, float x, float yaw) {
    Object& spot = scene.addChild("Robot", {x, -1, 0});
    spot.localRotation = fromEuler({0, yaw, 0});
    return spot;
}

/// Builds a scene, lets it come to life, and shoots it at 16:9 from each viewpoint.
void addShots(std::vector<Gallery::Cell>& cells, Gallery& gallery, const Blueprint& scene,
              std::initializer_list<Viewpoint> views, int width, const std::string& caption) {
    world().clearScene();
    world().spawn("Scene", scene);
    // Half a second is 30 frames. They run before the first picture, and none runs between the
    // views, so all views show the same moment.
    runFrames(0.5f);
    auto& camera = world().add("Camera").add<Camera>();
    for (const Viewpoint& view : views) {
        camera.object().localPosition = view.eye;
        camera.object().localRotation = fromEuler(view.angles);
        camera.fieldOfView = view.fieldOfView;
        // Multiplied before it is divided, to keep whole numbers exact: 960 gives 540, and 512
        // gives 288.
        cells.push_back({gallery.shoot(width, width * 9 / 16), caption});
    }
}

// The arena is captured by value, because the returned function runs after this call has ended.
Blueprint fightIn(int arena) {
    return [arena](Object& scene) {
        buildArena(scene, arena);
        buildFighter(addSpot(scene, -0.95f, 90), arena * 5, Side::Player);
        // The opponent comes 17 slots after the player and wraps round at the end of the slots.
        // Arena 2 pairs slot 10 with slot 27, or with what is left of 27 after the wrap.
        buildFighter(addSpot(scene, 0.95f, -90), (arena * 5 + 17) % art::kSlotCount, Side::Opponent);
    };
}

const Sheet kArenas("arenas", [](Gallery& gallery) {
    std::vector<Gallery::Cell> cells;
    for (int arena = 0; arena < kArenaFiles; ++arena)
        addShots(cells, gallery, fightIn(arena), {kFightCamera}, 960, arenaName(arena));
    gallery.saveSheet("arenas", 3, cells);
});

const Sheet kViews("arena_views", [](Gallery& gallery) {
    const Viewpoint wide{{5, 0.75f, -8.2f}, {10, 0, 0}}, behind{{-1, 0.6f, 4}, {2, 170, 0}},
        side{{-4, 0.3f, -1.5f}, {-4, 72, 0}};
    std::vector<Gallery::Cell> cells;
    for (int arena = 0; arena < kArenaFiles; ++arena) {
        addShots(cells, gallery, fightIn(arena), {wide, behind, side}, 512, arenaName(arena));
        // The fourth cell of the arena's row, after its three views. Four columns below keep one
        // arena to a row, so another view needs another column.
        cells.push_back({arenaPicture(arena)});
    }
    gallery.saveSheet("arena_views", 4, cells);
});

const Sheet kStages("stages", [](Gallery& gallery) {
    std::vector<Gallery::Cell> cells;
    for (const Stage stage : {Stage::Title, Stage::Menu, Stage::Garage}) {
        const auto scene = [stage](Object& root) {
            buildStage(root, stage);
            buildShowRobot(addSpot(root, 0, 160), 2 + 15 * int(stage));
        };
        // The title is seen from 6.5 units away and the other stages from 4.6, through the same
        // narrow field of view.
        const Viewpoint far{{0, 0.5f, -6.5f}, {-3, 0, 0}, 42}, near{{0, 0.5f, -4.6f}, {4, 0, 0}, 42};
        addShots(cells, gallery, scene, {stage == Stage::Title ? far : near}, 960, "");
    }
    gallery.saveSheet("stages", 2, cells);
});

} // namespace
} // namespace ib::tools
