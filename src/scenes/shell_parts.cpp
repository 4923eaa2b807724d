/*
 * Builds the parts that scenes share: the back key's controller, the loading screen, the scene
 * loader with its percentage, and the language chooser. Each add function creates its objects,
 * attaches the shell's components and hands them references to the texts, pictures and objects
 * they drive. The two small components here keep those parts moving: one copies the loader's
 * progress into a bar, the other changes the tip and the robot whenever the loading screen is
 * shown.
 */
#include "scenes/shell_parts.h"

#include "art/arenas.h"
#include "art/logo.h"
#include "art/robots.h"
#include "platform/core/clocks.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "scenes/kit/kit.h"
#include "services/loading_bar.h"
#include "shell/language_panel.h"
#include "shell/loading_screen.h"
#include "shell/localisation.h"
#include "shell/page_animations.h"
#include "shell/page_stack.h"
#include "shell/scene_loader.h"

namespace ib {
namespace {

constexpr int kTipCount = 8;
constexpr float kProgressHeight = 6;

/// Fills the bar beside it as the loader's label counts.
class ProgressFollower : public Component {
    void lateUpdate() override {
        // The bar must be on this same object, and the loader must exist, as neither is tested for
        // here.
        object().get<GUI_MainLoadingBar>()->mf_Percentage = float(AsyncLoading::mee->progressVal);
    }
};

/// Another tip and another robot each time the screen is shown.
class Showcase : public Component {
public:
    Ref<Text> tip;
    Ref<Image> robot;

private:
    void shown() override {
        // The tip is a key and needs translating each time; the text object is created empty.
        tip->text = localised(randomTip());
        Random decoration(frameClock().frame());
        // Slots come in runs of kModeCount for each robot. Multiplying picks the start of a random
        // robot's run, and + 2 takes the third mode in it, so the screen shows robots only in that
        // mode.
        robot->picture = art::robotFigure(decoration.integer(0, art::kRobotCount) * art::kModeCount + 2);
    }
};

Image& addShade(Object& parent, Image::Gradient gradient) {
    Image& shade = kit::block(parent, "Shade", {}, theme::Night);
    shade.fillScreen();
    shade.gradient = gradient;
    return shade;
}

void addLoadingBackground(Object& set) {
    // The layers are added in order: a plain base, an arena's picture, and then two shades that
    // dim the picture so that the words and the robot stand out.
    kit::block(set, "Base", {}, theme::Night).fillScreen();
    auto& backgrounds = set.add<Loading>();
    backgrounds.Bg = kit::block(set, "Bg", {}, kWhite);
    backgrounds.Bg->fillScreen();
    backgrounds.Bg->fit = Image::Fit::Cover;
    for (int arena = 0; arena < kArenaCount; ++arena) backgrounds.Randombgs.push_back(arenaPicture(arena));
    // This shade runs sideways, from 0.92 opacity at its start to 0.15 at its end; the next one
    // has no sideways flag and goes from clear to 0.85.
    addShade(set, {.end = withAlpha(kWhite, 0.15f), .start = withAlpha(kWhite, 0.92f), .horizontal = true});
    addShade(set, {.end = withAlpha(kWhite, 0.85f), .start = withAlpha(kWhite, 0)});
}

void buildLanguageButton(Object& button, languagePanel& panel) {
    constexpr Vec2 kSize{112, 49};
    Image& plate = kit::panel(button, "Plate", {.size = kSize, .surface = kit::Surface::Inset});
    plate.color.a = 1;
    // The scale makes the 126 wide text fit the plate: 126 x 0.87 is about 110, just under the
    // plate's 112.
    kit::text(button, "Name", "", {.size = {126, 0}, .style = theme::Strong, .fontSize = 16}).object().localScale =
        Vec3{0.87f};
    kit::block(button, "Mark", {.at = {0, -18}, .size = {80, 3}}, theme::Amber);
    // The button passes itself along, so that one handler serves all languages and can tell which
    // was tapped.
    kit::tappable(button, kSize, HANDLER_WITH(panel, selectLang, &button));
}

} // namespace

std::string randomTip() {
    // Keys run from "tip 1" to "tip 8", as the upper bound is left out. The frame number is the
    // seed, so calls within one frame give the same tip.
    return "tip " + std::to_string(Random(frameClock().frame()).integer(1, kTipCount + 1));
}

void addPageStack(Object* tint) {
    world().add("BackNavController").add<BackNavController>().tintImage = tint;
}

Object& addLoadingSet(std::string name) {
    Object& set = addCanvas(std::move(name), kLoadingOrder);
    // Hidden before Showcase is added, because its shown() writes to a tip and a robot that are
    // only assigned further down.
    set.hide();
    // Its canvas takes part in drawing and touches only while it shows.
    set.add<Canvashandler>();
    set.add<TouchBlocker>();
    set.add<PanelLoading>();
    addLoadingBackground(set);

    auto& showcase = set.add<Showcase>();
    Object& hero = kit::group(set, "Hero", {330, 0});
    kit::glow(hero, {.size = {760, 760}}, withAlpha(theme::Cyan, 0.22f));
    // Has no picture yet: Showcase chooses one as the screen is shown.
    showcase.robot = kit::picture(hero, "Robot", nullptr, {.size = {468, 624}});
    showcase.robot->mirrored = true;
    kit::slideIn(hero, {80, 0});

    Object& words = kit::group(set, "Words", {-560, 0});
    kit::picture(words, "Logo", art::logoPicture(), {.at = {250, 120}, .size = {520, 104}});
    kit::tag(words, "tip", {.at = {64, 8}, .size = {120, 32}});
    showcase.tip =
        kit::text(words, "Tip", "",
                  {.at = {0, -84}, .size = {560, 120}, .style = theme::Heading, .align = Align::Left, .fontSize = 26});
    showcase.tip->verticalAlign = VerticalAlign::Top;
    kit::slideIn(words, {-60, 0});

    Object& corner = kit::anchor(set, kit::BottomLeft);
    auto& rotater = kit::icon(corner, "gear", {60, 56}, 44, theme::Amber).object().add<loadRotater>();
    // The gear's component is given the text beside it, which starts empty.
    rotater.loadingTxt = kit::text(corner, "Loading", "",
                                   {.at = {96, 56}, .size = {320, 0}, .style = theme::Heading, .align = Align::Left});
    return set;
}

void addSceneLoader() {
    Object& canvas = addCanvas("AsyncLoading", kProgressOrder);
    Object& corner = kit::anchor(canvas, kit::BottomRight);
    constexpr Vec2 kLabelAt{-theme::Margin, 56};
    Text& label =
        kit::text(corner, "loadingText", "",
                  {.at = kLabelAt, .size = {360, 0}, .style = theme::Overlay, .align = Align::Right, .fontSize = 32});
    // The track below is a child of the label, so hiding the label hides the bar too, and the
    // loader needs to show only the one object.
    label.object().hide();
    canvas.add<AsyncLoading>().loadingText = label;

    constexpr float kTrackWidth = 320;
    // Starts one track width left of the label's place, so that the bar's right end meets it: -320
    // + 320 = 0.
    Object& track = kit::group(label.object(), "Track", {-kTrackWidth, -32});
    kit::block(track, "Rail", {.size = {kTrackWidth, kProgressHeight}}, withAlpha(theme::Line, 0.6f)).pivot = {-1, -1};
    Image& fill = kit::block(track, "Fill", {.size = {kTrackWidth, kProgressHeight}}, theme::Amber);
    auto& bar = fill.object().add<GUI_MainLoadingBar>();
    bar.SetBasicRect();
    bar.SetPercentage(0);
    // On the same object as the bar, where lateUpdate() looks for it.
    fill.object().add<ProgressFollower>();
}

languagePanel& addLanguagePanel(Object& parent, Vec2 at, bool sideways) {
    // The list's places are fixed, and a little tight for a finger at their natural size.
    constexpr float kScale = 1.15f;
    // The folded buttons hide under the main button's right end, clear of the row that unfolds sideways.
    constexpr Vec2 kMainAt{-35, 0}, kMainSize{184, 50};

    // The main button stands off the root's centre, so the root is moved the other way to put the
    // button on `at`. With `at` at 0 the root goes to 35 x 1.15 = 40.25, and the button, at -35
    // scaled by 1.15, lands back on 0.
    Object& root = kit::group(parent, "Languagepanel", at - kMainAt * kScale);
    root.localScale = Vec3{kScale};
    auto& panel = root.add<languagePanel>();
    panel.Ismenustart = sideways;
    panel.langParentObj = kit::group(root, "Languages");
    // Called later to furnish a language's button. It refers to the panel that stores it, so it
    // must not be copied to anything that outlives the panel.
    panel.languageObj = [&panel](Object& button) { buildLanguageButton(button, panel); };

    Object& main = kit::group(root, "mainLanguage", kMainAt);
    kit::panel(main, "Plate", {.size = kMainSize, .accent = theme::Cyan}).color.a = 1;
    kit::icon(main, "language", {-66, 0}, 26, theme::Cyan);
    kit::text(main, "Name", "", {.at = {17, 0}, .size = {130, 0}, .style = theme::Strong, .fontSize = 18});
    kit::tappable(main, kMainSize, HANDLER(panel, langSelectionScreen));
    // The panel is given the main button as well as the list's parent, as it works with both.
    panel.mainLanguage = main;
    return panel;
}

} // namespace ib
