// The splash and the title.
#include "art/arenas.h"
#include "art/fighter.h"
#include "art/logo.h"
#include "art/robots.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "scenes/kit/kit.h"
#include "scenes/shell_parts.h"
#include "scenes/start/start_scenes.h"
#include "shell/exit_dialogs.h"
#include "shell/page_animations.h"
#include "shell/robot_slot.h"
#include "shell/scene_effects.h"
#include "shell/title.h"

namespace ib {
namespace {

struct Contender {
    int slot;
    Vec3 at;
    float yaw;
    int flourish; ///< See buildShowRobot.
};

const std::array<Contender, 2> kContenders{{
    {slotOf(0, 2), {-1.25f, -1, 0}, 125, 3},
    {slotOf(3, 2), {1.3f, -1, 0.1f}, -125, 4},
}};

/// Shows the sign when the camera has come round to it, and drops it into place.
class SignDrop : public Component {
public:
    Ref<Object> sign;

private:
    void firstFrame() override {
        startTimer("drop", 1.5f, [this] {
            sign->show();
            tween::moveFrom(*sign, {.z = -2.5f}, {.time = 0.7f, .ease = Ease::OutBack});
        });
    }
};

/// Opens from black.
class FadeFromBlack : public Component {
    void firstFrame() override { tween::fadeTo(object(), 0, {.time = 0.6f, .ease = Ease::OutQuad}); }
};

void addFadeIn(Object& canvas) {
    Image& cover = kit::block(canvas, "Cover", {}, theme::Night);
    cover.fillScreen();
    cover.object().add<FadeFromBlack>();
}

void buildSplash() {
    Object& canvas = addCanvas("Splash");
    canvas.add<Premenu>();
    kit::backdrop(canvas);
    kit::icon(canvas, "gear", {0, 30}, 560, withAlpha(theme::Line, 0.22f)).object().add<Rotate>();
    kit::glow(canvas, {.at = {0, 30}, .size = {1200, 520}}, withAlpha(theme::Amber, 0.16f));
    kit::slideIn(kit::picture(canvas, "Logo", art::logoPicture(), {.at = {0, 30}, .size = {840, 168}}).object(),
                 {0, 40});
    Text& motto = kit::label(canvas, "title motto",
                             {.at = {0, -92}, .size = {900, 0}, .style = theme::Heading, .color = theme::Muted});
    motto.tracking = 0.16f;
    kit::slideIn(motto.object(), {0, -24}, 0.6f);
}

void addContenders() {
    for (const Contender& contender : kContenders) {
        Object& model = world().add("Contender", contender.at);
        model.localRotation = fromEuler({0, contender.yaw, 0});
        buildShowRobot(model, contender.slot);
        model.add<Menuanimplay>()._Animcount = contender.flourish;
    }
}

void addSign(Object& scene) {
    Object& sign = scene.addChild("Logo", {0, 2.05f, -0.4f});
    sign.hide();
    sign.localScale = Vec3{4.4f};
    sign.localRotation = fromEuler({-6, 0, 0});
    art::buildLogo(sign);
    sign.add<Attachbody>();
    scene.add<SignDrop>().sign = sign;
}

void buildTitle() {
    addPageStack();
    Object& scene = world().add("Title");
    auto& title = scene.add<titleScreen>();
    Object* gear = buildStage(scene, Stage::Title).find("Gear");
    title.Gearobj = gear ? *gear : scene.addChild("Gear");
    addContenders();
    addSign(scene);

    // From the floor beside one fighter, back and round until both stand under the sign.
    title.Camparentobj = scene.addChild("Rig", {-2.6f, -0.6f, -1.9f});
    title.Movepoint = scene.addChild("Movepoint", {0, 0.15f, -4.9f});
    title.Lookpoint = scene.addChild("Lookpoint", {0, 0.7f, 0});
    title.Camobj = title.Camparentobj->addChild("Camera");
    title.Camobj->lookAt(title.Lookpoint->position());
    Camera& camera = title.Camobj->add<Camera>();
    camera.isMain = true;
    camera.fieldOfView = 50;

    Object& canvas = addCanvas("TitleCanvas");
    kit::vignette(canvas);
    Text& motto = kit::label(kit::anchor(canvas, kit::Bottom), "title motto",
                             {.at = {0, 52}, .size = {560, 0}, .style = theme::Overlay});
    motto.tracking = 0.16f;
    kit::slideIn(motto.object(), {0, -24}, 2.4f);
    if (QuitPage::obj) {
        kit::iconButton(kit::anchor(canvas, kit::TopRight), "exit", {.at = {-60, -60}, .size = 56, .look = kit::Quiet},
                        HANDLER(*QuitPage::obj, ShowQuitPage));
    }
    addFadeIn(canvas);
}

/// The splash loads the title at once, so the title's slow work is done on the way to the splash.
SceneDefinition::Steps prepareTitle() {
    SceneDefinition::Steps steps{[] { prepareStage(Stage::Title); }};
    for (const Contender& contender : kContenders) steps.push_back([&] { art::prepareRobot(contender.slot); });
    return steps;
}

} // namespace

SceneDefinition splashScene() {
    return {.build = buildSplash, .prepare = prepareTitle};
}

SceneDefinition titleScene() {
    return {.build = buildTitle};
}

} // namespace ib
