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

Object& addSpot(Object& still, float x, float yaw) {
    Object& spot = still.addChild("Robot", {x, -1, 0});
    spot.localRotation = fromEuler({0, yaw, 0});
    return spot;
}

void addCamera(Object& still, const Viewpoint& view) {
    Object& eye = still.addChild("Camera", view.eye);
    eye.localRotation = fromEuler(view.angles);
    eye.add<Camera>().fieldOfView = view.fieldOfView;
}

Gallery::Cell fightCell(int arena, const Viewpoint& view, int width) {
    return {stagedPicture(width, width * 9 / 16,
                          [=](Object& still) {
                              buildArena(still, arena);
                              buildFighter(addSpot(still, -0.95f, 90), arena * 5, Side::Player);
                              buildFighter(addSpot(still, 0.95f, -90), (arena * 5 + 17) % art::kSlotCount,
                                           Side::Opponent);
                              addCamera(still, view);
                          }),
            arenaName(arena)};
}

const Sheet kArenas("arenas", [](Gallery& gallery) {
    std::vector<Gallery::Cell> cells;
    for (int arena = 0; arena < kArenaCount; ++arena) cells.push_back(fightCell(arena, kFightCamera, 960));
    gallery.saveSheet("arenas", 3, cells);
});

const Sheet kViews("arena_views", [](Gallery& gallery) {
    const Viewpoint views[]{
        {{5, 0.75f, -8.2f}, {10, 0, 0}}, {{-1, 0.6f, 4}, {2, 170, 0}}, {{-4, 0.3f, -1.5f}, {-4, 72, 0}}};
    std::vector<Gallery::Cell> cells;
    for (int arena = 0; arena < kArenaCount; ++arena) {
        for (const Viewpoint& view : views) cells.push_back(fightCell(arena, view, 512));
        cells.push_back({arenaPicture(arena)});
    }
    gallery.saveSheet("arena_views", 4, cells);
});

const Sheet kStages("stages", [](Gallery& gallery) {
    std::vector<Gallery::Cell> cells;
    for (const Stage stage : {Stage::Title, Stage::Menu, Stage::Garage}) {
        cells.push_back({stagedPicture(960, 540, [stage](Object& still) {
            buildStage(still, stage);
            buildShowRobot(addSpot(still, 0, 160), 2 + 15 * int(stage));
            addCamera(still,
                      {{0, 0.5f, stage == Stage::Title ? -6.5f : -4.6f}, {stage == Stage::Title ? -3 : 4, 0, 0}, 42});
        })});
    }
    gallery.saveSheet("stages", 2, cells);
});

} // namespace
} // namespace ib::tools
