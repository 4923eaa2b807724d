// The first scene: it creates everything that lives for the whole run, behind a progress bar.
#include "menus/main_menu.h"
#include "platform/core/world.h"
#include "platform/device/links.h"
#include "platform/storage/settings.h"
#include "scenes/accounts/name_entry_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/shell_parts.h"
#include "scenes/start/start_scenes.h"
#include "services/ad_facade.h"
#include "services/ad_wrapper.h"
#include "services/config_companion.h"
#include "services/exit_page.h"
#include "services/first_scene_loader.h"
#include "services/game_configs.h"
#include "services/plus_buttons.h"
#include "shell/exit_dialogs.h"
#include "shell/localisation.h"
#include "shell/menu_audio.h"
#include "shell/page_animations.h"
#include "shell/scene_effects.h"
#include "shell/wallet.h"

namespace ib {
namespace {

// Sets up the menus' sounds: an audio source for each entry of _Allaudiosources, and the clips
// under their enum values.
void addMenuAudio() {
    using enum Menusoundmanager::Clip;
    // Each name is a clip under "menu/". The enum value picks the place in _Allclips, so the order
    // of this table doesn't matter, but a clip left out of it is not loaded here.
    constexpr std::pair<Menusoundmanager::Clip, const char*> kClips[]{
        {MenuMusic, "music"},   {PageUp, "page_up"},           {ButtonsAppear, "buttons_appear"},
        {Click, "click"},       {SwitchOn, "switch_on"},       {SwitchOff, "switch_off"},
        {Popup, "popup"},       {MapMusic, "map_music"},       {Versus, "versus"},
        {Ambience, "ambience"}, {FightButton, "fight_button"}, {RobotSwap, "robot_swap"}};

    Object& object = world().add("Menusoundmanager");
    auto& sounds = object.add<Menusoundmanager>();
    // Each source gets a child object of its own.
    for (auto& source : sounds._Allaudiosources) source = object.addChild("Source").add<AudioSource>();
    for (const auto& [clip, name] : kClips) sounds._Allclips[clip] = audio().clip(std::string("menu/") + name);
    // The levels' data is read once, on the kept sound manager, the frame after the first scene.
    sounds.startRoutine(gameSelection::loadMissionData());
}

void addAds() {
    world().add("AdmobAds").add<AdmobAds>();
    // The facade and the three components after it share one object, while AdmobAds has its own.
    Object& object = world().add("admanager");
    auto& facade = object.add<admanager>();
    facade.AdmobPriorityInter = true;
    facade.AdmobPriorityRewarded = true;
    object.add<purchasingCalls>();
    object.add<GoogleMobileAdsDemoScript>();
    object.add<AdsManager>();
}

// Returns the canvas, which carries the animation component, and not the wheel that it turns.
Object& addLoadingWheel() {
    Object& canvas = addCanvas("AsyncLoader", kLoadingOrder);
    Object& wheel = kit::icon(canvas, "gear", {0, 40}, 96, theme::Amber).object();
    wheel.add<Rotateobj>();
    canvas.add<AsyncLevelLoadingAnim>().wheel = wheel;
    return canvas;
}

void addProgressScreen() {
    constexpr Vec2 kBarSize{320, 6};
    Object& canvas = addCanvas("ImageLoader");
    kit::backdrop(canvas);
    canvas.add<QuitOnEscapeOrBack>();

    auto& loader = canvas.add<ImageLoader>();
    // The scene that follows this one.
    loader.menuLevelName = kSplashScene;
    loader.gamePackageName = settings().text("packageId");
    kit::block(canvas, "Rail", {.at = {0, -48}, .size = kBarSize}, withAlpha(theme::Line, 0.6f));
    // Placed by its left end, at -320 / 2 = -160, so that it grows rightwards from the rail's
    // start; at full scale it ends at 160 and covers the rail exactly.
    Image& fill = kit::block(canvas, "ProgressBar", {.at = {-kBarSize.x / 2, -48}, .size = kBarSize}, theme::Amber);
    fill.pivot = {-1, 0};
    // The bar starts empty. Its length is the object's x scale, which is why the loader gets the
    // object and not the image.
    fill.object().localScale.x = 0;
    loader.ProgressBar = fill.object();
    loader.ProgressStatus = kit::label(canvas, "loading", {.at = {0, -80}, .style = theme::Caption});
}

// Gathers the settings of the run and makes the objects they refer to: the loading wheel, the exit
// page and the toast.
void addConfiguration() {
    constexpr int kRatePromptSeconds = 600;
    Object& object = world().add("GameConfigs2015");
    auto& configs = object.add<gameConfigs>();
    configs.gameName = "Ironbout";
    configs.adMobID = "house";
    configs.testingBuild = false;
    configs.gameXML_ID = 1;
    // Ten minutes where the store link can be opened, and 0 where it cannot.
    configs.ratingTimeInSec = canOpenLink(ownStoreLink()) ? kRatePromptSeconds : 0;
    configs.AsyncLoaderObj = addLoadingWheel();
    configs.newExitObjectU5 = addExitPage();
    // addToast() builds the whole toast canvas but returns the update popup inside it, which is
    // what belongs here.
    configs.updatePopup = addToast();
    object.add<GameConfigs2015>();
    object.add<PlusButtonsAPIExample>();
    object.add<QeldoMoreGames>();
}

// Creates the long-lived objects in a set order. addConfiguration() makes the toast before
// addDeviceScreen() makes the screen that sends its notices there.
void build() {
    // First, so that no text is shown before there is a table.
    world().add("languageSetup").add<languageSetup>();
    world().add("storeManager").add<storeManager>();
    addMenuAudio();
    addBackendConnection();
    addProgressScreen();
    addConfiguration();
    addAds();
    addDeviceScreen();
    addQuitPage();
}

} // namespace

SceneDefinition firstScene() {
    return {.build = build};
}

} // namespace ib
