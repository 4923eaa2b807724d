// finishes.png: paint and metal from dull to polished, and glow, under the studio light.
#include "gallery/gallery.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh.h"

namespace ib::tools {
namespace {

// Builds a sphere of radius 0.45 from a grid of 25 by 25 vertices, with the same finish at each
// vertex. The column at 360 degrees repeats the one at 0, so the grid closes without wrapping its
// indices.
MeshPtr ball(glm::u8vec4 finish) {
    constexpr std::uint32_t kSteps = 24;
    Mesh mesh;
    for (std::uint32_t i = 0; i < (kSteps + 1) * (kSteps + 1); ++i) {
        const std::uint32_t row = i / (kSteps + 1), column = i % (kSteps + 1);
        // The unit vector up, tilted by the row and turned by the column. It serves as the normal
        // as it is, and scaled as the position.
        const Vec3 at = fromEuler({float(row) * 180.f / kSteps, float(column) * 360.f / kSteps, 0}) * Vec3{0, 1, 0};
        mesh.vertices.push_back({.position = at * 0.45f, .normal = at, .finish = finish});
        // The last row and column only close the grid; no square starts there. Vertex 0 starts
        // one, with the triangles 0, 25, 1 and 1, 25, 26.
        if (row == kSteps || column == kSteps) continue;
        mesh.indices.insert(mesh.indices.end(), {i, i + kSteps + 1, i + 1, i + 1, i + kSteps + 1, i + kSteps + 2});
    }
    return std::make_shared<Mesh>(mesh);
}

void buildRange(Object& stage) {
    Object& eye = stage.addChild("Camera", {0, 2.2f, -7});
    eye.lookAt({0, 1.3f, 0});
    eye.add<Camera>().fieldOfView = 32;
    const Mesh floor{{{{-9, 0, -9}}, {{-9, 0, 9}}, {{9, 0, -9}}, {{9, 0, 9}}}, {0, 1, 2, 2, 1, 3}};
    stage.add<MeshView>(std::make_shared<Mesh>(floor),
                        Material{.shading = Shading::Matte, .color = rgb(0x606870), .receivesShadow = true});

    const std::array colors{0x1d4fd8, 0xd02a20, 0xf0c020, 0xe8e8e8, 0x24262b, 0x9aa3ad};
    for (int column = 0; column < std::ssize(colors); ++column) {
        // Falls from 255 in the first column to 105 in the sixth, and so stays within a byte.
        const int gloss = 255 - column * 30;
        const std::array<glm::u8vec4, 3> finishes{
            {{0, gloss, 0, 255}, {255, gloss, 0, 255}, {0, 60, column % 2 * 255, 255}}};
        for (int row = 0; row < std::ssize(finishes); ++row) {
            // Six columns are centred on x = 0, from -2.5 to 2.5. The 0.45 is the ball's radius,
            // so the bottom row rests on the floor.
            stage.addChild("Ball", {column - 2.5f, row + 0.45f, 0})
                .add<MeshView>(ball(finishes[row]), Material{.color = rgb(colors[column]), .castsShadow = true});
        }
    }
}

const Sheet kFinishes("finishes",
                      [](Gallery& gallery) { gallery.save("finishes", stagedPicture(1280, 720, buildRange)); });

} // namespace
} // namespace ib::tools
