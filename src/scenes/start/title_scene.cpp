// The splash and the title.
#include "accounts/title.h"
#include "art/arenas.h"
#include "art/fighter.h"
#include "art/icons.h"
#include "art/logo.h"
#include "art/robots.h"
#include "menus/menu_helpers.h"
#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/trail.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "scenes/kit/kit.h"
#include "scenes/shell_parts.h"
#include "scenes/start/start_scenes.h"
#include "shell/exit_dialogs.h"
#include "shell/object_helpers.h"
#include "shell/page_animations.h"
#include "shell/robot_slot.h"
#include "shell/scene_effects.h"
#include "shell/screen_fitting.h"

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

/// Light that drifts slowly across the title's canvas, in three overlapping streaks that wrap round.
void addHaze(Object& canvas) {
    constexpr float kPitch = 474, kFirstX = -300, kSpeed = -0.4f; // Pixels a frame, towards +x.
    Object& strip = kit::group(canvas, "Haze", {0, 96});
    std::array<Object*, 3> streaks{};
    for (int i = 0; i < 3; ++i) {
        streaks[i] =
            &kit::glow(strip, {{kFirstX + kPitch * float(i), 0}, {1640, 150}}, withAlpha(theme::Cyan, 0.07f)).object();
    }
    auto& path = streaks[0]->add<LoopingPath>();
    path.speed = kSpeed;
    path.path2 = *streaks[1];
    path.path3 = *streaks[2];

    // The streaks were drawn for 16:9: on another shape of screen they keep their share of its width.
    auto& fitting = canvas.add<UIResolutionSet>();
    fitting.UICamera = addUiCamera(canvas);
    fitting.UIObjects = {{.MainObject = strip,
                          .transformPropery = UIResolutionSet::TransformProperty::SCALE,
                          .direction = UIResolutionSet::Direction::X}};
}

/// A band of arrows on the floor before the fighters, running towards the fight.
void addArrowBand(Object& scene) {
    constexpr Vec2 kSize{7, 0.42f};
    constexpr int kArrows = 16;
    auto band = std::make_shared<Mesh>();
    const Vec2 half = kSize / 2.f;
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        band->vertices.push_back(
            {.position = {corner.x * half.x, 0, corner.y * half.y}, .uv = {(corner.x + 1) / 2, (1 - corner.y) / 2}});
    }
    band->indices = {0, 2, 1, 0, 3, 2};
    // It scrolls, so its picture wraps round.
    auto arrows = std::make_shared<Picture>(*art::iconRow("forward", kArrows));
    arrows->repeats = true;
    Object& floor = scene.addChild("ArrowBand", {0, -0.985f, -0.95f});
    floor.add<MeshView>(band, Material{.shading = Shading::Unlit,
                                       .blend = Blend::Additive,
                                       .color = withAlpha(theme::Amber, 0.5f),
                                       .texture = arrows,
                                       .doubleSided = true});
    floor.add<ArrowPanelAnimation>().AnimationSpeed = 0.25f;
    // Its light drifts between the theme's three colours.
    auto& drift = floor.add<BgColorChanger>();
    drift.MatToChange = *floor.get<MeshView>();
    drift.Colors = {withAlpha(theme::Amber, 0.5f), withAlpha(theme::Cyan, 0.45f), withAlpha(theme::Red, 0.45f)};
}

/// Keeps a name in lights inside the screen while the camera comes round: what would stick out at the top or a side
/// moves it down or in, across the camera's view, and it goes back above its fighter as the camera leaves room.
class KeptInView : public Component {
    static constexpr float kMargin = 24; ///< Pixels.

    void firstFrame() override { home_ = object().position(); }
    void lateUpdate() override {
        const Camera* camera = Camera::main();
        const auto* name = object().get<Text3D>();
        if (!camera || !name) return;
        // The name's corners where it stands above its fighter, turned as it is.
        const Vec2 half = TextLayout({.text = name->text, .font = name->font, .fontSize = name->fontSize}).size *
                          object().localScale.x / 2.f;
        const Quat own = object().rotation();
        Vec2 least{std::numeric_limits<float>::max()}, most{std::numeric_limits<float>::lowest()};
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            const auto point = camera->toScreen(home_ + own * Vec3{corner * half, 0});
            if (!point) return;
            least = glm::min(least, *point);
            most = glm::max(most, *point);
        }
        // Pixels to a unit across the camera's view, at the name's distance.
        const Quat turn = camera->object().rotation();
        const Vec3 right = turn * Vec3{1, 0, 0}, up = turn * Vec3{0, 1, 0};
        const auto middle = camera->toScreen(home_), above = camera->toScreen(home_ + up);
        if (!middle || !above) return;
        const float scale = glm::distance(*middle, *above);
        const float width = camera->pixelSize().x;
        const float down = std::max(0.f, kMargin - least.y);
        const float in = std::max(0.f, kMargin - least.x) - std::max(0.f, most.x + kMargin - width);
        object().setPosition(home_ + (right * in - up * down) / scale);
    }

    Vec3 home_{};
};

/// Each fighter's name in lights above it, turned to the camera as it comes round; long names get smaller.
void addNames(Object& scene, const std::array<Object*, 2>& fighters) {
    auto& facing = scene.add<LookAtCam>();
    for (std::size_t side = 0; side < fighters.size(); ++side) {
        Object& sign = scene.addChild("Name", fighters[side]->localPosition + Vec3{0, 2.5f, 0.2f});
        auto& name = sign.add<Text3D>();
        name.text = toUpper(nameOfSlot(kContenders[side]));
        // In points, as the fitting counts them, and scaled to the scene.
        name.fontSize = 40;
        sign.localScale = Vec3{0.0045f};
        name.color = side == 0 ? theme::Cyan : theme::Red;
        auto& fit = sign.add<Textmeshsize>();
        fit.Maxlength = 8;
        sign.add<KeptInView>();
        facing.objects.emplace_back(sign);
    }
}

void addShow(Object& scene) {
    auto& show = scene.add<TitleShow>();
    std::array<Object*, 2> fighters{};
    for (const Side side : {Side::Player, Side::Opponent}) {
        const float facing = side == Side::Player ? 1 : -1;
        Object& model = scene.addChild("Contender", {-1.2f * facing, -1, 0});
        model.localRotation = fromEuler({0, 90 * facing, 0});
        show.robots[int(side)] = buildDuelRobot(model, kContenders[int(side)], side).animator;
        fighters[int(side)] = &model;
    }
    addNames(scene, fighters);

    Object& sign = scene.addChild("Logo", {0, -0.1f, -1.4f});
    sign.hide();
    sign.localScale = Vec3{1.95f};
    art::buildLogo(sign);
    sign.add<Attachbody>();
    show.sign = sign;
    // Its drop leaves a streak of light, which comes and goes with it.
    Object& streak = sign.addChild("Streak", {0, -0.2f, 0});
    streak.add<Trail>(withAlpha(theme::Amber, 0.6f), 0.5f, 0.35f);
    streak.hide();
    sign.add<Trailenablenow>().Trailobj = streak;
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

    addArrowBand(scene);

    Object& canvas = addCanvas("TitleCanvas");
    addHaze(canvas);
    Object& strip = kit::group(kit::anchor(canvas, kit::Bottom), "Motto", {0, 36});
    // The banner spans the same share of any screen's width.
    kit::banner(strip, "Banner", {.size = {900, 44}}).add<adjustToScreen>().ShouldScale = true;
    kit::label(strip, "title motto", {.size = {560, 0}, .style = theme::Overlay}).tracking = 0.16f;
    kit::slideIn(strip, {0, -24}, 2.9f);
    if (QuitPage::obj) {
        kit::iconButton(kit::anchor(canvas, kit::TopRight), "exit", {.at = {-60, -60}, .size = 56, .look = kit::Quiet},
                        HANDLER(*QuitPage::obj, ShowQuitPage));
    }
    addFadeIn(canvas);
    // Covers the frame in which the scene is built, before the fitting above has moved anything.
    Image& firstFrame = kit::block(canvas, "BuildCover", {}, theme::Night);
    firstFrame.fillScreen();
    firstFrame.object().add<DeleteOnStart>();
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
