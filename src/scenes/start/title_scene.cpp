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

/// The player's side, and then the opponent's.
constexpr std::array kContenders{slotOf(0, 2), slotOf(11, 2)};

/// The robots trade blows while the camera comes round, and then the sign drops into place.
class TitleShow : public Component {
public:
    std::array<Ref<Animator>, 2> robots;
    Ref<Object> sign;

private:
    void firstFrame() override { startRoutine(perform()); }

    Routine perform() {
        strike(0, 1);
        co_await waitSeconds(0.6f);
        strike(0, 3);
        co_await waitSeconds(0.8f);
        strike(1, 2);
        co_await waitSeconds(0.8f);
        for (const auto& robot : robots) robot->setBool("Block", false);
        sign->show();
        tween::moveFrom(*sign, {.z = -2.6f}, {.time = 0.6f, .ease = Ease::OutBack});
    }

    void strike(int side, int blow) {
        robots[side]->setBool("Block", false);
        robots[side]->trigger("Attacktrigger" + std::to_string(blow));
        robots[1 - side]->setBool("Block", true);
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
    auto& entrance = canvas.add<Pageanimnew>();
    entrance.Allobjs = {kit::picture(canvas, "Logo", art::logoPicture(), {.at = {0, 30}, .size = {840, 168}}).object()};
    entrance._Direction = Pageanimnew::Direction::Up;
    entrance.YVal = kDesignSize.y;
    entrance.Initialzepage();
    entrance.Open();
    Text& motto = kit::label(canvas, "title motto",
                             {.at = {0, -92}, .size = {900, 0}, .style = theme::Heading, .color = theme::Muted});
    motto.tracking = 0.16f;
    kit::slideIn(motto.object(), {0, -24}, 0.6f);
}

void addShow(Object& scene) {
    auto& show = scene.add<TitleShow>();
    for (const Side side : {Side::Player, Side::Opponent}) {
        const float facing = side == Side::Player ? 1 : -1;
        Object& model = scene.addChild("Contender", {-1.2f * facing, -1, 0});
        model.localRotation = fromEuler({0, 90 * facing, 0});
        show.robots[int(side)] = buildDuelRobot(model, kContenders[int(side)], side).animator;
    }

    Object& sign = scene.addChild("Logo", {0, -0.1f, -1.4f});
    sign.hide();
    sign.localScale = Vec3{1.95f};
    art::buildLogo(sign);
    sign.add<Attachbody>();
    show.sign = sign;
}

void buildTitle() {
    addPageStack();
    Object& scene = world().add("Title");
    auto& title = scene.add<titleScreen>();
    Object* gear = buildStage(scene, Stage::Title).find("Gear");
    title.Gearobj = gear ? *gear : scene.addChild("Gear");
    addShow(scene);

    // From the floor beside one fighter, back and round until both stand behind the sign.
    title.Camparentobj = scene.addChild("Rig", {-2.4f, -0.5f, -2.1f});
    title.Movepoint = scene.addChild("Movepoint", {0, 0.2f, -3.3f});
    title.Lookpoint = scene.addChild("Lookpoint", {0, 0.5f, 0});
    title.Camobj = title.Camparentobj->addChild("Camera");
    title.Camobj->lookAt(title.Lookpoint->position());
    Camera& camera = title.Camobj->add<Camera>();
    camera.isMain = true;
    camera.fieldOfView = 46;

    Object& canvas = addCanvas("TitleCanvas");
    Object& strip = kit::group(kit::anchor(canvas, kit::Bottom), "Motto", {0, 36});
    kit::banner(strip, "Banner", {.size = {900, 44}});
    kit::label(strip, "title motto", {.size = {560, 0}, .style = theme::Overlay}).tracking = 0.16f;
    kit::slideIn(strip, {0, -24}, 2.9f);
    if (QuitPage::obj) {
        kit::iconButton(kit::anchor(canvas, kit::TopRight), "exit", {.at = {-60, -60}, .size = 56, .look = kit::Quiet},
                        HANDLER(*QuitPage::obj, ShowQuitPage));
    }
    addFadeIn(canvas);
}

/// The splash loads the title at once, so the title's slow work is done on the way to the splash.
SceneDefinition::Steps prepareTitle() {
    SceneDefinition::Steps steps{[] { prepareStage(Stage::Title); }};
    for (const int slot : kContenders) steps.push_back([slot] { art::prepareRobot(slot); });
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
