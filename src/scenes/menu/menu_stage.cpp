// The menu scene's 3D view: two stages, the robot that stands on both, and the camera.
#include "scenes/menu/menu_scene.h"

#include "art/arenas.h"
#include "fight/robot_sounds.h"
#include "menus/main_menu.h"
#include "menus/menu_camera.h"
#include "menus/menu_helpers.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/particles.h"
#include "scenes/camera_fit.h"
#include "scenes/live_text.h"
#include "scenes/robot_display.h"

namespace ib {
namespace {

// The camera's two masks see one stage each, and the robot in both.
constexpr LayerMask kRobotLayer = 1 << 8;
constexpr LayerMask kMenuLayer = 1 << 10;
constexpr LayerMask kGarageLayer = 1 << 12;

constexpr float kFloorY = -1;
constexpr float kFieldOfView = 40;
constexpr float kShowOffSeconds = 12;

Object& addLayer(std::string name, LayerMask layer, Vec3 at = {}) {
    Object& object = world().add(std::move(name), at);
    object.layer = layer;
    return object;
}

Object& addScenery(std::string name, Stage stage, LayerMask layer) {
    Object& scenery = addLayer(std::move(name), layer);
    buildStage(scenery, stage);
    return scenery;
}

Menucam& addCamera() {
    Object& marks = world().add("Camera marks");
    Object& eye = world().add("Camera rig").addChild("Menu camera");
    auto& camera = eye.add<Camera>();
    camera.isMain = true;
    camera.cullingMask = gameSelection::kShownMask;
    fitToCanvas(camera, kFieldOfView);

    auto& rig = eye.add<Menucam>();
    rig.Camposcontainer = marks;
    marks.addChild("Menu view", {0.5f, 0.3f, -5.1f});
    rig.upgradeobj = marks.addChild("Garage view", {0.1f, 0.45f, -5.8f});
    rig.Lookobj = marks.addChild("Look target", {1.05f, 0.12f, 0});
    rig.Lookobjmovepos = marks.addChild("Garage look target", {0, 0.17f, 0});
    return rig;
}

Object& addChangeEffect() {
    Object& effect = addLayer("Robot change", kRobotLayer, {0, kFloorY + 0.05f, 0});
    effect.add<Particles>(std::vector<Emitter>{
        {.sprite = Sprite::Ring,
         .count = 7,
         .duration = 0.45f,
         .life = {0.55f, 0.55f},
         .spread = 0,
         .speed = {4.6f, 4.6f},
         .size = {2.4f, 2.4f},
         .flat = true,
         .color = theme::Cyan},
        {.sprite = Sprite::Dot,
         .count = 70,
         .duration = 0.5f,
         .life = {0.3f, 0.55f},
         .box = {0.8f, 0.2f, 0.6f},
         .spread = 0,
         .speed = {3, 6},
         .size = {0.04f, 0.08f},
         .streak = 0.08f,
         .color = theme::Cyan},
    });
    effect.add<Disableit>(1.f);
    effect.hide();
    return effect;
}

void buildCarousel(Object& object) {
    object.layer = kRobotLayer;
    auto& display = addRobotDisplay(object, Flourish::Intro);
    display.IsUpgradepage = true;
    display.repeatTimer("Show off", kShowOffSeconds, kShowOffSeconds, [&display, turn = 0]() mutable {
        constexpr std::array kRound{Flourish::Punches, Flourish::WinPose, Flourish::PowerUp};
        playFlourish(display, kRound[turn++ % kRound.size()]);
    });
}

} // namespace

void addMenuStage(MenuScene& scene) {
    scene.menuScenery = &addScenery("Menu scenery", Stage::Menu, kMenuLayer);
    scene.garageScenery = &addScenery("Garage scenery", Stage::Garage, kGarageLayer);
    scene.menu._menucam = addCamera();
}

Instanceobject& addCarousel() {
    Object& stand = world().add("Carousel", {0, kFloorY, 0});
    stand.localRotation = fromEuler({0, 160, 0});
    auto& creator = stand.add<Instanceobject>();
    creator._Prefab = buildCarousel;
    creator.Chareffect = addChangeEffect();
    return creator;
}

} // namespace ib
