/*
 * Builds small meshes from JSON part descriptions and judges them by measurement: signed volume
 * for closure and winding, triangle counts for dropped faces, and message text for faulty input.
 * The tests share one helper that wraps a fragment of parts in a complete asset, teaches that
 * asset to a fresh kit and builds from it. No state passes from one case to the next.
 */
#include "art/shape_kit.h"
#include "support/engine_test.h"

namespace ib::art {
namespace {

// The fragment becomes the inner parts list, so its entries are reported as parts[0].parts[0] and
// onwards, while the outer entry lends them its red paint. The assembly "loop" uses itself, which
// gives the nesting limit something to stop.
Mesh build(const std::string& parts, const ShapeOptions& options = {}) {
    const auto file = AssetField::parse("crate.json", R"({"paints": {"red": "#ff0000"}, // a comment
        "assemblies": {"loop": [{"use": "loop"}]}, "parts": [{"paint": "red", "parts": [)" +
                                                          parts + "]}]}");
    ShapeKit kit;
    kit.learn(file);
    return kit.build(file["parts"], options);
}

/// Right only when the mesh is closed and every face is turned outwards.
float volumeOf(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, and its signed volume is a sixth of the
    // triple product; over a closed mesh the sum does not depend on where the origin lies. The
    // shift by (3, 5, 7) moves the mesh off the origin, since a missing face in a plane through
    // the origin would add nothing and go unnoticed.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](int corner) { return mesh.vertices[mesh.indices[i + corner]].position + Vec3{3, 5, 7}; };
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    return volume;
}

TEST(ShapeKit, ShapesAreClosedAndFaceOutwards) {
    // Worked volumes: the half ring between radii 1 and 2 holds pi * (4 - 1) / 2 = 4.71; the
    // four-sided tube has a square section of area 2 over a length of 2, so 4; the unit box
    // repeated 2 times in a row, 3 times around and mirrored gives 12. In the last case the box
    // with "from" adds nothing under default options.
    const std::pair<std::string, float> cases[]{
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"block": [2, 2, 2], "bevel": 0.1})", 7.89f},
        {R"({"hull": [[0, 2, 2], [3, 2, 2, 1]], "cut": 0.5})", 6},
        {R"({"ball": 1, "sides": 64})", 4.18f},
        {R"({"lathe": [[1, 0], [2, 0], [2, 1], [1, 1]], "arc": 180, "sides": 64})", 4.71f},
        {R"({"plate": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 1, "bevel": 0})", 3},
        {R"({"fin": [[0, 1], [1, 1], [1, 0], [0, 0]], "symmetric": true, "depth": 1, "bevel": 0})", 2},
        {R"({"tube": [[0, 0, 0], [0, 0, 1], [0, 0, 2]], "radius": 1, "sides": 4, "curve": 3})", 4},
        {R"({"box": 1, "at": [2, 0, 0], "row": [2, 0, 2, 0], "around": [3], "mirror": "y"})", 12},
        {R"({"box": 1}, {"box": 2, "from": 1})", 1},
    };
    for (const auto& [part, volume] : cases) EXPECT_NEAR(volumeOf(build(part)), volume, 0.02f) << part;
}

TEST(ShapeKit, BuriedFacesAreLeftOut) {
    // The big box ends at x = 2 and the small one spans 1.5 to 2.5, so one small face lies wholly
    // inside the big box. Its two triangles go, which leaves 12 + 10.
    const Mesh mesh = build(R"({"box": 4}, {"box": 1, "at": [2, 0, 0]})", {.weathering = {.creviceReach = 0.1f}});
    EXPECT_EQ(mesh.indices.size() / 3, 12u + 10u);
}

TEST(ShapeKit, NamesTheFileAndTheFieldAtFault) {
    const std::pair<std::string, std::string> cases[]{
        {R"({"box": 1}, {"box": [1, 2]})", "parts[0].parts[1].box: expected 3 numbers"},
        {R"({"box": 1, "paint": "red blue"})", "parts[0].parts[0].paint: no paint is named blue"},
        {R"({"box": 1, "trun": [0, 0, 0]})", "parts[0].parts[0].trun: unknown field"},
        {R"({"ball": 1, "sides": 0})", "parts[0].parts[0].sides: expected a whole number"},
        {R"({"use": "loop"})", "assemblies.loop: is nested too deeply"},
        {R"({"box": 1,, })", "line 2"},
    };
    for (const auto& [part, complaint] : cases) {
        EXPECT_THAT([&part = part] { build(part); },
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(testing::StartsWith("crate.json: "), testing::HasSubstr(complaint))));
    }
}

} // namespace
} // namespace ib::art
