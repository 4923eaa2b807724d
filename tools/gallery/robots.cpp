// The cast: robots.png, silhouettes.png, portraits.png, trophies.png, and close-ups of each robot.
#include "art/robots.h"
#include "gallery/gallery.h"
#include "platform/graphics/camera.h"

#include <fmt/core.h>

namespace ib::tools {
namespace {

using namespace art;

// Yaws for the robot itself: view turns the model by them and leaves the camera where it is.
constexpr float kFrontYaw = 142, kFightYaw = 100, kBackYaw = 40;

/// Under the light of a fight, from about the height of its camera.
PicturePtr view(int slot, float yaw, int height) {
    // Width follows height in whole numbers, rounding down: 640 gives 560, and 420 gives 367
    // rather than 367.5.
    return stagedPicture(height * 7 / 8, height, [=](Object& stage) {
        Object& eye = stage.addChild("Camera", {0, 1.75f, -5.6f});
        eye.lookAt({0, 1.28f, 0});
        auto& camera = eye.add<Camera>();
        camera.fieldOfView = 29;
        camera.background = Color{};
        Object& model = stage.addChild("Robot");
        model.localRotation = fromEuler({0, yaw, 0});
        poseOnGuard(buildRobot(model, slot));
    });
}

// Works on a copy, since the picture behind a PicturePtr may have other holders.
PicturePtr blackened(const PicturePtr& picture) {
    auto shadow = std::make_shared<Picture>(*picture);
    // Each pixel takes four bytes. The first three go to zero and the fourth stays, so 200, 120,
    // 40, 255 becomes 0, 0, 0, 255.
    for (std::size_t i = 0; i < shadow->pixels.size(); i += 4) std::fill_n(&shadow->pixels[i], 3, 0);
    return shadow;
}

std::vector<Gallery::Cell> everySlot(PicturePtr (*picture)(int)) {
    std::vector<Gallery::Cell> cells;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Slots run robot by robot, with the modes of one robot side by side: if kModeCount is 3,
        // slot 7 is robot 2 in mode 1.
        cells.push_back({picture(slot), fmt::format("{} {}", kRobotNames[slot / kModeCount], slot % kModeCount)});
    }
    return cells;
}

const Sheet kRobots("robots", [](Gallery& gallery) { gallery.saveSheet("robots", 9, everySlot(robotFigure)); });

const Sheet kPortraits("portraits",
                       [](Gallery& gallery) { gallery.saveSheet("portraits", 9, everySlot(robotPortrait)); });

const Sheet kSilhouettes("silhouettes", [](Gallery& gallery) {
    std::vector<Gallery::Cell> cells;
    for (int robot = 0; robot < kRobotCount; ++robot) {
        // Mode 1 of each robot, developed first because blackened needs finished pixels to change.
        const PicturePtr armoured = gallery.renderer().develop(view(robot * kModeCount + 1, 118, 420));
        cells.push_back({blackened(armoured), std::string(kRobotNames[robot])});
    }
    gallery.saveSheet("silhouettes", 5, cells, rgb(0x8894a6));
});

const Sheet kCloseUps("close-ups", [](Gallery& gallery) {
    for (int robot = 0; robot < kRobotCount; ++robot) {
        // The robot's first slot. The views below add up to 2 to it, so with fewer than three
        // modes they would run into the next robot.
        const int slot = robot * kModeCount;
        gallery.saveSheet(fmt::format("robot_{:02}", robot), 5,
                          {{view(slot, kFrontYaw, 640), "stripped"},
                           {view(slot + 1, kFrontYaw, 640), "armoured"},
                           {view(slot + 2, kFrontYaw, 640), "champion"},
                           {view(slot + 2, kFightYaw, 640), "side"},
                           {view(slot + 1, kBackYaw, 640), "back"}});
    }
});

const Sheet kTrophies("trophies", [](Gallery& gallery) {
    std::vector<Gallery::Cell> cells;
    for (int rank = 0; rank < kBadgeCount; ++rank) cells.push_back({badgePicture(rank), fmt::format("badge {}", rank)});
    for (int cup = 0; cup < kCupCount; ++cup) cells.push_back({cupPicture(cup), fmt::format("cup {}", cup)});
    gallery.saveSheet("trophies", kBadgeCount, cells);
});

} // namespace
} // namespace ib::tools
