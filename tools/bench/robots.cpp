// What a robot costs to make from its file, and to draw.
#include "art/robots.h"
#include "bench/bench.h"
#include "platform/core/world.h"

namespace ib::tools {
namespace {

const Subject kRobots("robots", [](Bench& bench) {
    const Engine engine({.dataFolder = bench.dataFolder()});
    std::vector<double> times, triangles;
    for (int slot = 0; slot < art::kSlotCount; ++slot) {
        // The clock covers the preparation alone; putting the robot into the world follows after
        // it has stopped.
        times.push_back(timeOf([=] { art::prepareRobot(slot); }).cpu);
        const Object& model = world().spawn("Robot", [=](Object& robot) { art::buildRobot(robot, slot); });
        // The reference holds until the next slot adds to the list. Three indices make a triangle,
        // so a robot whose views have 3,000 and 1,500 indices counts 1,500.
        double& count = triangles.emplace_back();
        for (const MeshView* view : model.allBelow<MeshView>()) count += double(view->mesh->indices.size()) / 3;
    }
    bench.report("Making a robot, median", percentile(times, 0.5), std::nullopt, "ms");
    bench.report("Making a robot, slowest", percentile(times, 1), 20, "ms");
    bench.report("A robot, median", percentile(triangles, 0.5), std::nullopt, "triangles");
    bench.report("A robot, largest", percentile(triangles, 1), 6000, "triangles");
});

} // namespace
} // namespace ib::tools
