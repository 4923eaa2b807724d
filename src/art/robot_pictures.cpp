/*
 * Sets up a stage for a picture of a robot, cup or badge, with a model, lights and a camera, and
 * keeps the result by index. The public functions go through pictureOf, which has a stage built
 * when the cache has no picture yet. For robots the model is built and posed first, because the
 * framing is measured from it.
 */
#include "art/robots.h"

#include "art/shape_kit.h"
#include "platform/core/per_run.h"
#include "platform/graphics/camera.h"

#include <algorithm>

namespace ib::art {
namespace {

constexpr glm::ivec2 kFigureSize{384, 512};
constexpr float kFieldOfView = 24;
/// Facing the camera, and turned towards the picture's right.
constexpr float kThreeQuarterYaw = 144;

const LightRig kPortraitLights{.key = {{0.25f, 0.6f, -0.76f}, rgb(0xfff0dc), 2.5f}, .fogStart = 50};
/// A bright sky over a dark floor gives polished metal something to mirror.
const LightRig kTrophyLights{.key = {{-0.5f, 0.5f, -0.7f}, rgb(0xfff4e0), 3},
                             .sky = rgb(0xfff4e4),
                             .horizon = rgb(0x8c8478),
                             .ground = rgb(0x14100c),
                             .fogStart = 50};

auto& portraits = perRun<std::array<PicturePtr, kSlotCount>>();
auto& figures = perRun<std::array<PicturePtr, kSlotCount>>();
auto& cups = perRun<std::array<PicturePtr, kCupCount>>();
auto& badges = perRun<std::array<PicturePtr, kBadgeCount>>();

/// Lights the stage and frames `height` world units around `centre`, looking down by `pitch`.
void photograph(Object& stage, const LightRig& lights, Vec3 centre, float height, float pitch) {
    stage.add<Lighting>(lights);
    const Quat aim = fromEuler({pitch, 0, 0});
    // Half the height over the tangent of half the angle: a height of 2.95 at 24 degrees puts the
    // camera about 6.9 away.
    const float distance = height / 2 / std::tan(glm::radians(kFieldOfView / 2));
    // Stepping back along the camera's own line of sight keeps `centre` in the middle of the
    // picture at whatever pitch.
    Object& eye = stage.addChild("Camera", centre - aim * Vec3{0, 0, distance});
    eye.localRotation = aim;
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.background = Color{};
}

RobotBody standRobot(Object& stage, int slot) {
    Object& model = stage.addChild("Robot");
    // The camera looks along +z, which is also a robot's forward, so 180 would face it squarely
    // and 144 turns the robot 36 degrees aside.
    model.localRotation = fromEuler({0, kThreeQuarterYaw, 0});
    const RobotBody body = buildRobot(model, slot);
    poseOnGuard(body);
    return body;
}

void stagePortrait(Object& stage, int slot) {
    const RobotBody body = standRobot(stage, slot);
    const float head = body.proportions.head;
    // The head bone is turned by the pose and the model by its yaw, so the point goes through
    // world space to reach the stage's.
    const Vec3 face = stage.toLocal(body.bones[Head]->toWorld({0, head * 0.5f, 0.03f}));
    photograph(stage, kPortraitLights, face, 0.3f + head * 1.5f, 4);
}

/// Figures share one scale and one floor line; only a robot too broad for that is drawn smaller.
void stageFigure(Object& stage, int slot) {
    constexpr float kUsualHeight = 2.95f, kFloorShare = 0.075f, kSideMargin = 1.12f;
    // Starting at 0 keeps the stage's middle within the measured span.
    float left = 0, right = 0;
    // The loop's reference to `bones` keeps the temporary body alive until the loop ends.
    for (const Object* bone : standRobot(stage, slot).bones) {
        const MeshPtr& mesh = bone->get<MeshView>()->mesh;
        if (!mesh) continue;
        const Mat4 toStage = glm::inverse(stage.worldMatrix()) * bone->worldMatrix();
        for (const Vertex& vertex : mesh->vertices) {
            // Measured after posing and in the stage's axes. The camera is pitched but not turned,
            // so x runs along the picture's width.
            const float x = (toStage * Vec4{vertex.position, 1}).x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // The second term is the height at which the width fits with its margin. In a 384 by 512
    // picture that is about 1.49 times the width, so a robot 2.4 wide needs 3.58, and one under
    // about 1.97 keeps the usual 2.95.
    const float height = std::max(kUsualHeight, (right - left) * kSideMargin * kFigureSize.y / kFigureSize.x);
    // Centring at 0.425 of the height puts the lower edge 0.075 of it below the floor, so the
    // floor line stays at the same share of the picture even when a broad robot enlarges the
    // frame.
    photograph(stage, kPortraitLights, {(left + right) / 2, height * (0.5f - kFloorShare), 0}, height, 2);
}

/// Trophies are drawn to fill a square 100 across, about its centre.
void stageTrophy(Object& stage, std::string_view kind, int index, float pitch) {
    readAsset("robots/trophies.json", [&](const AssetField& file) {
        const AssetField trophy = file[kind].items(index + 1)[index];
        ShapeKit kit;
        kit.learn(file);
        kit.learn(trophy);
        Object& model = stage.addChild("Trophy");
        model.localRotation = fromEuler({0, 172, 0});
        // A unit of 0.01 makes the 100 units of a drawing 1 world unit, which the 1.08 framed
        // below surrounds with a narrow margin.
        model.add<MeshView>(std::make_shared<const Mesh>(
            kit.build(trophy["parts"], {.unit = 0.01f, .weathering = {.creviceReach = 0.02f, .gradient = 0.15f}})));
    });
    photograph(stage, kTrophyLights, {}, 1.08f, pitch);
}

template <std::size_t N>
PicturePtr pictureOf(std::array<PicturePtr, N>& cache, int index, glm::ivec2 size, void (*build)(Object&, int)) {
    // Clamped before the cache is touched, so an index out of range gets the nearest picture: -1
    // gives the first.
    index = std::clamp(index, 0, int(N) - 1);
    // The lambda holds copies of `build` and the clamped index, so it does not lean on this call's
    // locals.
    if (!cache[index]) cache[index] = stagedPicture(size.x, size.y, [=](Object& stage) { build(stage, index); });
    return cache[index];
}

} // namespace

PicturePtr robotPortrait(int slot) {
    return pictureOf(portraits, slot, {256, 256}, stagePortrait);
}

PicturePtr robotFigure(int slot) {
    return pictureOf(figures, slot, kFigureSize, stageFigure);
}

PicturePtr cupPicture(int tournament) {
    // pictureOf takes a plain function pointer, to which a lambda converts as long as it captures
    // nothing; the kind and the pitch are therefore written inside it.
    return pictureOf(cups, tournament, {256, 256}, [](Object& stage, int cup) { stageTrophy(stage, "cups", cup, 10); });
}

PicturePtr badgePicture(int rank) {
    return pictureOf(badges, rank, {192, 192},
                     [](Object& stage, int badge) { stageTrophy(stage, "badges", badge, 4); });
}

} // namespace ib::art
