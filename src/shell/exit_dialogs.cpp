/*
 * Two separate ways to confirm leaving. Exitset is a page that announces its opening and its
 * answers through static events and leaves the rest to its listeners. QuitPage handles its
 * question itself: it shows a panel over a fading tint, holds game time in one scene, and quits.
 * onMousePress passes its answers on through the static QuitPage::obj.
 */
#include "shell/exit_dialogs.h"

#include "platform/core/application.h"
#include "platform/core/clocks.h"
#include "platform/core/log.h"
#include "platform/core/scenes.h"
#include "platform/motion/tween.h"
#include "platform/ui/collider.h"
#include "shell/ads.h"

namespace ib {
namespace {

// Scenes that stand still behind the quit dialog, or run again when it closes.
constexpr std::string_view kPausedScene = "Loopscene1";
// Only closing treats this scene specially; ShowQuitPage does not stop time here.
constexpr std::string_view kResumedScene = "Upgradecar";
constexpr float kTintFadeSeconds = 0.5f;

} // namespace

void Exitset::shown() {
    UpdatePageStatus();
    askedEvent.raise();
    showInterstitial();
}

void Exitset::backClose() {
    object().hide();
    resumeEvent.raise();
    closedEvent.raise();
}

void Exitset::Yesbtnclicked() {
    Close();
    resumeEvent.raise();
}

void QuitPage::created() {
    obj = this;
    // The full size must be read before the scale is zeroed below, as ShowQuitPage restores it
    // from here.
    TintScaleVal = Tint->localScale;
    Tint->tint.a = 0;
    Tint->localScale = {};
    Quit_Page->hide();
}

void QuitPage::ShowQuitPage() {
    Quit_Page->show();
    if (scenes().currentName() == kPausedScene) frameClock().timeScale = 0;
    // A recent HideQuitPage may still have its delayed shrink pending, which would collapse the
    // tint of the reopened dialog.
    tween::stop(*Tint);
    Tint->localScale = TintScaleVal;
    // Unscaled, since the time scale may just have been set to 0.
    tween::fadeTo(*Tint, 0.6f, {.time = kTintFadeSeconds, .unscaled = true});
}

void QuitPage::HideQuitPage() {
    const std::string& scene = scenes().currentName();
    // In other scenes the time scale is left as it was found.
    if (scene == kPausedScene || scene == kResumedScene) frameClock().timeScale = 1;
    tween::fadeTo(*Tint, 0, {.time = kTintFadeSeconds, .unscaled = true});
    // Outside the paused scene the tint collapses after 0.2 s, cutting the 0.5 s fade short.
    tween::scaleTo(*Tint, tween::axes({}), {.time = 0, .delay = scene == kPausedScene ? 0 : 0.2f, .unscaled = true});
    Quit_Page->hide();
}

void QuitPage::sceneLoaded() {
    if (!Quit_Page->isShown()) return;
    tween::stop(*Tint);
    Tint->tint.a = 0;
    Tint->localScale = {};
    Quit_Page->hide();
}

void QuitPage::QuitGame() {
    // Hiding first puts the time scale back where ShowQuitPage had stopped it.
    HideQuitPage();
    application().quit();
}

void onMousePress::created() {
    onMessage(kPointerDownMessage, &onMousePress::OnMouseDown);
}

void onMousePress::OnMouseDown() {
    const std::string& name = object().name;
    if (name == "Exit_Yes") {
        log::debug("Exit_Yes...");
        QuitPage::obj->QuitGame();
    } else if (name == "Exit_No") {
        log::debug("Exit_No...");
        QuitPage::obj->HideQuitPage();
    }
}

void QuitOnEscapeOrBack::update() {
    if (input().keyDown(Key::Escape)) application().quit();
}

} // namespace ib
