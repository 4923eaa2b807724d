#include "art/robots.h"
#include "platform/core/world.h"
#include "support/engine_test.h"

namespace ib::art {
namespace {

struct Measured {
    std::size_t triangles = 0;
    float lowest = 1e9f, highest = -1e9f;
};

Measured measure(const Object& model) {
    Measured measured;
    for (const MeshView* view : model.allBelow<MeshView>()) {
        if (!view->mesh) continue;
        measured.triangles += view->mesh->indices.size() / 3;
        const Mat4 toWorld = view->object().worldMatrix();
        for (const Vertex& vertex : view->mesh->vertices) {
            const float y = (toWorld * Vec4{vertex.position, 1}).y;
            measured.lowest = std::min(measured.lowest, y);
            measured.highest = std::max(measured.highest, y);
        }
    }
    return measured;
}

class Robots : public test::EngineTest {
protected:
    Measured build(int slot) {
        return measure(world().spawn("Robot", [=](Object& model) { buildRobot(model, slot); }));
    }
};

TEST_F(Robots, EverySlotStandsOnTheFloorWithinItsBudget) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SCOPED_TRACE(fmt::format("{} in mode {}", kRobotNames[slot / kModeCount], slot % kModeCount));
        const Measured robot = build(slot);
        EXPECT_GT(robot.triangles, 0u);
        EXPECT_LE(robot.triangles, 6000u);
        EXPECT_NEAR(robot.lowest, 0, 0.015f);
        EXPECT_LT(robot.highest, 2.7f) << "crest and all, it has to fit below the health bars";
    }
    EXPECT_EQ(logged.count("Broken asset"), 0);
}

TEST_F(Robots, EveryTrophyHasAModel) {
    for (int i = 0; i < kBadgeCount; ++i) {
        for (const PicturePtr& picture : {cupPicture(i), badgePicture(i)}) {
            EXPECT_GT(measure(world().spawn("Stage", picture->stage)).triangles, 0u) << i;
        }
    }
}

TEST_F(Robots, ABrokenFileIsReportedOnceAndAnotherBodyStandsIn) {
    options.replacedAssets["robots/coyote.json"] = R"({"proportions": {"shin": "long"}})";
    restart();
    const int coyote = 4 * kModeCount;
    EXPECT_EQ(build(coyote).triangles, build(0).triangles);
    build(coyote);
    EXPECT_EQ(logged.count("robots/coyote.json: proportions.shin: expected a number"), 1);
}

} // namespace
} // namespace ib::art
