/*
 * Builds the robots for the slots and measures the finished meshes: their triangles, their height
 * and how far the rival's paint differs. measure() walks the mesh views below a model and serves
 * most of the tests, the trophy pictures included. The last test swaps in a faulty robot file and
 * expects another body in its place.
 */
#include "art/robots.h"
#include "platform/core/world.h"
#include "support/engine_test.h"

namespace ib::art {
namespace {

struct Measured {
    std::size_t triangles = 0;
    // Start beyond any real height, so the first vertex replaces both.
    float lowest = 1e9f, highest = -1e9f;
};

Measured measure(const Object& model) {
    Measured measured;
    for (const MeshView* view : model.allBelow<MeshView>()) {
        if (!view->mesh) continue;
        measured.triangles += view->mesh->indices.size() / 3;
        // Parts are placed by their parent objects, so heights are compared in world space and not
        // in the mesh's own.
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
        // A trophy's picture carries the function that sets up its scene; spawning an object with
        // it gives measure() a model to count.
        for (const PicturePtr& picture : {cupPicture(i), badgePicture(i)}) {
            EXPECT_GT(measure(world().spawn("Stage", picture->stage)).triangles, 0u) << i;
        }
    }
}

// In a mirror match the opponent must be told apart at a glance, by its paint alone.
TEST_F(Robots, EveryRivalKeepsItsShapeInAPaintOfItsOwn) {
    // The share of the rival's surface, where it meets the robot's own, that is painted differently.
    const auto repainted = [](const Object& own, const Object& rival) {
        const auto ownViews = own.allBelow<MeshView>(), rivalViews = rival.allBelow<MeshView>();
        std::size_t changed = 0, matched = 0;
        for (std::size_t part = 0; part < std::min(ownViews.size(), rivalViews.size()); ++part) {
            // Vertices are paired by position, cut to a ten-thousandth, and not by index. Where
            // several share a position, the last colour stored counts.
            std::map<std::array<int, 3>, Vec3> colourAt;
            const auto key = [](Vec3 at) { return std::array{int(at.x * 1e4f), int(at.y * 1e4f), int(at.z * 1e4f)}; };
            const auto colour = [](const Vertex& vertex) {
                return Vec3{vertex.color.r, vertex.color.g, vertex.color.b};
            };
            for (const Vertex& vertex : ownViews[part]->mesh->vertices) colourAt[key(vertex.position)] = colour(vertex);
            for (const Vertex& vertex : rivalViews[part]->mesh->vertices) {
                const auto found = colourAt.find(key(vertex.position));
                if (found == colourAt.end()) continue;
                ++matched;
                // The distance runs over the three channels together: a change of 30 in each gives
                // about 52 and counts, while 20 in each gives about 35 and doesn't.
                changed += glm::distance(found->second, colour(vertex)) > 48;
            }
        }
        // With no matching vertices this gives 0 instead of dividing by zero, and the check for
        // 0.2 then fails as it should.
        return float(changed) / float(std::max<std::size_t>(matched, 1));
    };
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SCOPED_TRACE(fmt::format("{} in mode {}", kRobotNames[slot / kModeCount], slot % kModeCount));
        const Object& own = world().spawn("Robot", [=](Object& model) { buildRobot(model, slot); });
        const Object& rival = world().spawn("Rival", [=](Object& model) { buildRobot(model, slot, Livery::Rival); });
        // Exact equality is intended: the rival is the same shape and differs only in paint.
        EXPECT_EQ(measure(rival).highest, measure(own).highest);
        EXPECT_GT(repainted(own, rival), 0.2f);
        EXPECT_NE(robotAccent(slot, Livery::Rival), robotAccent(slot));
    }
    EXPECT_EQ(logged.count("Broken asset"), 0);
}

TEST_F(Robots, ABrokenFileIsReportedOnceAndAnotherBodyStandsIn) {
    options.replacedAssets["robots/coyote.json"] = R"({"proportions": {"shin": "long"}})";
    restart();
    // Robot 4 in its first mode, whose file was just replaced.
    const int coyote = 4 * kModeCount;
    // Equal counts show that the body of slot 0 stands in.
    EXPECT_EQ(build(coyote).triangles, build(0).triangles);
    // Built a second time to show that the fault isn't logged again.
    build(coyote);
    EXPECT_EQ(logged.count("robots/coyote.json: proportions.shin: expected a number"), 1);
}

} // namespace
} // namespace ib::art
