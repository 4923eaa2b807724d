/*
 * Builds the sign's meshes from the asset on first use and keeps them, so that later signs share
 * them. The picture stages the same sign with its own light and camera, so a change to the pieces
 * shows there too.
 */
#include "art/logo.h"

#include "art/shape_kit.h"
#include "platform/graphics/camera.h"

namespace ib::art {
namespace {

constexpr float kFileWidth = 76;
constexpr float kSlant = 0.2f;

std::vector<MeshPtr> readPieces() {
    std::vector<MeshPtr> pieces;
    readAsset("data/logo.json", [&](const AssetField& file) {
        ShapeKit kit;
        kit.learn(file);
        for (const AssetField& parts : file["pieces"].items()) {
            Mesh mesh = kit.build(parts, {.unit = 1 / kFileWidth});
            // Leans a piece by its height: y = 0.1 moves 0.02 along x, while y = 0 stays put.
            for (Vertex& vertex : mesh.vertices) vertex.position.x += vertex.position.y * kSlant;
            pieces.push_back(std::make_shared<Mesh>(std::move(mesh)));
        }
    });
    return pieces;
}

} // namespace

void buildLogo(Object& sign) {
    static const std::vector<MeshPtr> pieces = readPieces();
    for (const MeshPtr& piece : pieces) sign.addChild("Piece").add<MeshView>(piece, Material{.fogged = false});
}

PicturePtr logoPicture() {
    static const PicturePtr picture = stagedPicture(1200, 240, [](Object& stage) {
        stage.add<Lighting>();
        buildLogo(stage);
        Object& eye = stage.addChild("Camera", {0, -0.12f, -1.2f});
        eye.lookAt({});
        Camera& camera = eye.add<Camera>();
        // From about 1.2 away this spans some 0.21 units, or 1.03 across at 5 : 1, just wider than
        // the sign.
        camera.fieldOfView = 9.8f;
        camera.background = Color{0};
    });
    return picture;
}

} // namespace ib::art
