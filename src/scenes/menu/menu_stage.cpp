// The menu scene's 3D view: two stages, the robot that stands on both, and the camera.
#include "scenes/menu/menu_scene.h"

#include "art/arenas.h"
#include "fight/robot_sounds.h"
#include "menus/main_menu.h"
#include "menus/menu_camera.h"
#include "menus/menu_helpers.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/particles.h"
#include "platform/graphics/sprites.h"
#include "platform/ui/collider.h"
#include "scenes/camera_fit.h"
#include "scenes/live_text.h"
#include "scenes/robot_display.h"
#include "services/config_companion.h"
#include "services/exit_page.h"
#include "services/icon_looks.h"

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

// Sets up the camera and the points that it moves between and looks at. The marks stand outside
// the camera's own object, so they stay put when it moves.
Menucam& addCamera() {
    Object& marks = world().add("Camera marks");
    Object& eye = world().add("Camera rig").addChild("Menu camera");
    auto& camera = eye.add<Camera>();
    camera.isMain = true;
    camera.cullingMask = gameSelection::kShownMask;
    fitToCanvas(camera, kFieldOfView);

    auto& rig = eye.add<Menucam>();
    rig.Camposcontainer = marks;
    // The one mark without a field of its own: it is reached as a child of Camposcontainer, where
    // it comes first.
    marks.addChild("Menu view", {0.5f, 0.3f, -5.1f});
    rig.upgradeobj = marks.addChild("Garage view", {0.1f, 0.45f, -5.8f});
    // The menu's target lies 1.05 to the side of the carousel, so the robot stands off centre and
    // leaves room for the cards. The garage's target has the carousel's own x of 0, which brings
    // the robot to the middle.
    rig.Lookobj = marks.addChild("Look target", {1.05f, 0.12f, 0});
    rig.Lookobjmovepos = marks.addChild("Garage look target", {0, 0.17f, 0});
    return rig;
}

Object& addChangeEffect() {
    // The lift of 0.05 keeps the flat rings out of the floor's plane.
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
    // Hidden from the start, so that building the scene does not play the burst.
    effect.hide();
    return effect;
}

// Furnishes an object that Instanceobject supplies. It is handed over as a function, so the robot
// is made when the creator calls it and not when the scene is laid out.
void buildCarousel(Object& object) {
    object.layer = kRobotLayer;
    auto& display = addRobotDisplay(object, Flourish::Intro);
    display.IsUpgradepage = true;
    // The counter lives in the closure, so it starts at 0 for each robot built. The first flourish
    // comes after 12 seconds, then the round goes punches, win pose, power up and punches again.
    display.repeatTimer("Show off", kShowOffSeconds, kShowOffSeconds, [&display, turn = 0]() mutable {
        constexpr std::array kRound{Flourish::Punches, Flourish::WinPose, Flourish::PowerUp};
        playFlourish(display, kRound[turn++ % kRound.size()]);
    });
}

/// Shows the promoted game's picture once it has arrived, and opens the other-games popup when touched.
class PromotedSign : public Component {
public:
    // Must be set right after the component is added, because lateUpdate follows it without a
    // test.
    Ref<MeshView> face;

private:
    // The exit page is looked up at the touch; while there is none, a touch does nothing.
    void created() override {
        onMessage(kClickMessage, [] {
            if (ExitPageImage::obj) ExitPageImage::obj->showMoreGames();
        });
    }
    // Asks again at each update until a picture arrives, and keeps the first one it gets.
    void lateUpdate() override {
        if (!face->material.texture) face->material.texture = ExitPageImage::promotedPicture();
    }
};

// Builds a flat rectangle round its own centre, with its normal along negative z, the side on
// which the camera stands.
MeshPtr flatCard(Vec2 size) {
    auto card = std::make_shared<Mesh>();
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        // Both texture coordinates run against the position: corner (-1, 1) gets (1, 0) and corner
        // (1, -1) gets (0, 1). Turning one of the signs would mirror the picture.
        card->vertices.push_back({.position = {corner.x * size.x / 2, corner.y * size.y / 2, 0},
                                  .normal = {0, 0, -1},
                                  .uv = {(1 - corner.x) / 2, (1 - corner.y) / 2}});
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    card->indices = {0, 1, 2, 0, 2, 3};
    return card;
}

/// While the configuration lists another game, a lit sign for it hangs at the back of the stage: it pulses, and
/// two sparks run round its edge.
void addPromotedSign() {
    // Checked once, while the scene is built: a list that fills later brings no sign until the
    // scene is built again.
    if (GameConfigs2015::allMoregamesLinkData.empty()) return;
    // The size before the sign's scale of 0.4, which makes the picture 0.84 by 0.28 in the world.
    // The rim's card is 0.14 larger both ways, so 0.07 of it shows on each side before scaling.
    constexpr Vec2 kSize{2.1f, 0.7f};
    // Just behind the robot, above its right shoulder and clear of its head, at every screen shape.
    Object& sign = addLayer("Promoted game", kMenuLayer, {1.04f, 1.45f, 1});
    sign.localScale = Vec3{0.4f};
    Object& icon = sign.addChild("MGIcon");
    auto& face = icon.add<MeshView>(flatCard(kSize), Material{.shading = Shading::Unlit, .doubleSided = true});
    // A lit rim, just behind the picture.
    icon.addChild("Rim", {0, 0, 0.02f})
        .add<MeshView>(flatCard(kSize + 0.14f),
                       Material{.shading = Shading::Unlit, .color = theme::Cyan, .doubleSided = true});
    // The collider sits on the same object as PromotedSign, whose handler answers the touch. It
    // covers the picture without the rim, and has some depth because the card itself has none.
    auto& collider = icon.add<BoxCollider>();
    collider.size = kSize;
    collider.depth = 0.1f;
    auto& promoted = icon.add<PromotedSign>();
    promoted.face = face;
    auto& looks = sign.add<type3Script>();
    looks.MGIcon = icon;
    // Goes through the two fields by address, so both sparks are made alike. They hang from the
    // sign and not from the icon, so scaling the icon leaves them alone.
    for (Ref<Object>* spark : {&looks.type3Spark1, &looks.type3Spark2}) {
        Object& light = sign.addChild("Spark");
        light.add<Billboard>(withAlpha(theme::Amber, 0.9f), 0.45f);
        *spark = light;
    }
}

} // namespace

// Must run before the pages: the garage page copies the camera and both sceneries from here.
void addMenuStage(MenuScene& scene) {
    scene.menuScenery = &addScenery("Menu scenery", Stage::Menu, kMenuLayer);
    scene.garageScenery = &addScenery("Garage scenery", Stage::Garage, kGarageLayer);
    scene.menu._menucam = addCamera();
    addPromotedSign();
}

// Makes the stand and its creator, not the robot. The stand is at floor height, so what is built
// on it starts from the floor.
Instanceobject& addCarousel() {
    Object& stand = world().add("Carousel", {0, kFloorY, 0});
    stand.localRotation = fromEuler({0, 160, 0});
    auto& creator = stand.add<Instanceobject>();
    creator._Prefab = buildCarousel;
    creator.Chareffect = addChangeEffect();
    return creator;
}

} // namespace ib
