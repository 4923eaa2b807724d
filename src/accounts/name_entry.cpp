/*
 * Takes the player's name, asks the backend for it and moves on to the first playable scene. A
 * press of the next button arms a timer and pings the server; the ping's answer sets the timer
 * anew and, when connected, claims the name and runs a progress display. The timer ends in
 * tapToContinue(), whatever the claim brings, unless stay() calls the move off first. A name is
 * stored when the claim succeeds, or at the latest on moving on. The compact form at the end makes
 * the same claim without timers or a change of scene.
 */
#include "accounts/name_entry.h"

#include "accounts/backend_connection.h"
#include "accounts/country_page.h"
#include "accounts/social_sign_in.h"
#include "menus/main_menu.h"
#include "online/connection.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/device/analytics.h"
#include "platform/motion/tween.h"
#include "platform/net/web.h"
#include "platform/net/wire/api.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text_field.h"
#include "shell/localisation.h"
#include "shell/menu_audio.h"
#include "shell/scene_loader.h"
#include "shell/toasts.h"
#include "shell/wallet.h"

namespace ib {
namespace {

constexpr const char* kMoveTimer = "gotoNextSceneNoNetCondition";
constexpr float kOfflineMoveSeconds = 5;
constexpr float kOnlineMoveSeconds = 10;
constexpr std::size_t kShortestName = 4;
constexpr const char* kTooShort = "Name should contain min 4 characters";
constexpr const char* kNameRefused = "Name not availble, Please try different name..!";

bool isLongEnough(const std::string& name) {
    // Counts characters and not bytes: "Zoë" takes four bytes in UTF-8 but has three characters,
    // so it is too short.
    return decodeUtf8(name).size() >= kShortestName;
}

} // namespace

void setPlayerName(const std::string& name) {
    prefs().setText(storeManager::UserName, name);
    MemoryGui::nickNameText = name;
    if (gameSelection::mee) gameSelection::mee->Playername->text = name;
}

void nameEntryScreen::created() {
    mee = this;
    MemoryGui::nameRefusedEvent.subscribe(*this, [this] { showNameRefused(); });
    connectingTxt->object().hide();
    if (AsyncLoading::mee) AsyncLoading::mee->hideLoading();
    if (FBLoginScreen::mee) FBLoginScreen::mee->FBInit();
    closePage();
}

void nameEntryScreen::openPage() {
    object().show();
    welcomePage->hide();
    // A stored name is submitted straight away, so a returning player need not press anything.
    // Only a player without one gets a suggested guest name to edit.
    if (prefs().has(storeManager::UserName)) {
        loadingImg->show();
        playerName(prefs().getText(storeManager::UserName));
    } else {
        inputObj->setText("Guest " + playfab_obj::Generaterandomstr());
    }
}

void nameEntryScreen::backBtnClick() {
    // The pending move has to be called off before the page closes, or its timer would still
    // change the scene while the player is choosing a country.
    stay();
    connectingTxt->object().hide();
    closePage();
    countrySelection::mee->openPage();
}

void nameEntryScreen::playerName(const std::string& name) {
    inputObj->setText(name);
    nextBtnClick();
}

void nameEntryScreen::nextBtnClick() {
    playClick();
    // The move is armed before the ping is sent, so the page goes on after 5 seconds even if no
    // answer has come by then.
    if (acceptName()) moveOnAfter(kOfflineMoveSeconds);
    web().get(serverUrl(wire::kPing), whileAlive([this](const WebResponse& answer) { probeAnswered(answer.ok()); }));
    trackEvent("Countryselection", "Nextbuttonclicked");
}

/// Whether the typed name may be asked for, or says what is wrong with it.
bool nameEntryScreen::acceptName() {
    const std::string name = inputObj->text();
    if (!isLongEnough(name)) {
        stay();
        // An empty name also fails the length check, and gets a message of its own here.
        showStatus(name.empty() ? "Name can't be empty" : kTooShort);
        return false;
    }
    connectingTxt->object().hide();
    return true;
}

void nameEntryScreen::probeAnswered(bool connected) {
    // The player may have gone back, or the timer may have started the next scene, before the ping
    // was answered. Going on would then arm a second move.
    if (!object().isActive() || scenes().isLoading()) return;
    if (!connected) showNoNetworkToast();
    // The field may have been edited since the press.
    if (!acceptName()) return;
    // Replaces the move armed by the press and counts from now. If the ping succeeds after 1
    // second, the scene changes 11 seconds after the press; if it fails then, after 6.
    moveOnAfter(connected ? kOnlineMoveSeconds : kOfflineMoveSeconds);
    if (connected) connect();
}

void nameEntryScreen::connect() {
    const std::string name = inputObj->text();
    welcomeTxt->text = localised("Welcome {}", name);
    showConnecting(true);
    showStatus("Connecting...");

    // Ends the progress of an earlier attempt, so that two sets of tweens do not write to the same
    // label.
    tween::stop(object());
    if (AsyncLoading* loader = AsyncLoading::mee; loader && loader->loadingText) {
        // callback() accepts only rising values, so a new attempt has to start again from 0.
        loader->progressVal = 0;
        loader->loadingText->text = localised("Loading...") + "0";
    }
    float from = 0;
    for (const float delay : {0.f, 1.2f, 2.5f}) {
        // Each tween lasts one second and adds a quarter: 0 to 25% from 0 s, 25 to 50% from 1.2 s,
        // and 50 to 75% from 2.5 s. The display pauses in between and stops at 75%.
        tween::value(object(), from, from + 0.25f, {.time = 1, .delay = delay, .ease = Ease::Linear},
                     [this](float progress) { callback(progress); });
        from += 0.25f;
    }

    if (MemoryGui::logedinSuccessJustSetName) log::debug("AlreadyConnected Just SetName");
    // The first run asks for its name as a rename does: a taken one is refused, and nothing is stored.
    playfab_obj::mee->claimName(name, whileAlive([this, name](const ServerError* error) {
                                    // Success stores the name, and a refusal gives the page back
                                    // to the player. Another error is only logged: the timer keeps
                                    // running and tapToContinue() stores the name.
                                    if (!error) return setPlayerName(name);
                                    if (error->isRefusal()) return showNameRefused();
                                    log::warn("The name could not be asked for: {}", error->message);
                                }));
}

void nameEntryScreen::callback(float progress) {
    AsyncLoading* loader = AsyncLoading::mee;
    const int percent = int(std::clamp(progress, 0.f, 1.f) * 100);
    // Drops steps that would not raise the whole percentage, so the label never runs backwards. A
    // progress of 0.005 is still 0% and does not bring up the loader.
    if (!loader || !loader->loadingText || percent <= loader->progressVal) return;
    loader->enableLoading();
    loader->progressVal = percent;
    loader->loadingText->text = fmt::format("{}{}%", localised("Loading..."), percent);
}

void nameEntryScreen::showNameRefused() {
    // Once the next scene is loading there is no page left on which to enter another name.
    if (scenes().isLoading()) return;
    stay();
    showStatus(kNameRefused);
}

void nameEntryScreen::showStatus(std::string_view text) {
    connectingTxt->object().show();
    connectingTxt->text = localised(text);
}

void nameEntryScreen::showConnecting(bool connecting) {
    nextBtn->interactable = !connecting;
    inputObj->interactable = !connecting;
    inputObj->blur();
    connectingTxt->object().parent()->get<Image>()->setEnabled(connecting);
}

void nameEntryScreen::moveOnAfter(float seconds) {
    // Restarting under the same timer name replaces a pending move, so at most one is waiting.
    restartTimer(kMoveTimer, seconds, &nameEntryScreen::gotoNextSceneNoNetCondition);
    waitingSet->show();
    // The name is on its way; skipping is what is left to do.
    nextBtn->interactable = false;
}

/// Calls off a pending move, and hands the page back to the player.
void nameEntryScreen::stay() {
    cancelTimer(kMoveTimer);
    tween::stop(object());
    showConnecting(false);
    waitingSet->hide();
    welcomePage->hide();
    loadingImg->hide();
    if (AsyncLoading::mee) AsyncLoading::mee->hideLoading();
}

void nameEntryScreen::showRegistrationComplete(bool greet) {
    // Without a greeting the move is made at once; with one, the welcome page is shown and the
    // move waits for a tap or the timer.
    if (!greet) return tapToContinue();
    welcomeTxt->text = localised("Welcome {}", inputObj->text());
    welcomePage->show();
}

void nameEntryScreen::tapToContinue() {
    log::debug("Tutorial :::: {}", prefs().getText(storeManager::Showtutorial));
    // Without an answer from the backend the name is kept here, and asked for again at a later login.
    if (const std::string name = inputObj->text();
        isLongEnough(name) && prefs().getText(storeManager::UserName) != name)
        setPlayerName(name);
    // A tap can come while the timer is still pending, which would otherwise start the load a
    // second time.
    cancelTimer(kMoveTimer);
    // From here on the loader shows the real load, and the tweens must not write over its label.
    tween::stop(object());
    loadingImg->show();
    auto load = scenes().loadWithProgress(Scenenames::firstPlayable());
    if (AsyncLoading* loader = AsyncLoading::mee) {
        loader->enableLoading();
        loader->AsyncOperationObj = std::move(load);
    }
}

void loginScreen::shown() {
    inputObj->setText(prefs().getText(storeManager::UserName));
    loginButton->interactable = true;
}

void loginScreen::connectToPlayFab() {
    const std::string name = inputObj->text();
    log::error("connecttoplayfab={}", name);
    if (!isLongEnough(name)) return showToast(kTooShort);
    // The name already held needs no claim, so the player is greeted without a request.
    if (name == prefs().getText(storeManager::UserName)) return showToast(localised("Welcome {}", name));
    // Keeps a second press from sending another claim while this one is open; the answer enables
    // the button again.
    loginButton->interactable = false;
    playfab_obj::mee->claimName(name, whileAlive([this, name](const ServerError* error) {
                                    loginButton->interactable = true;
                                    // Only a refusal puts the old name back. Success and other
                                    // errors both fall through and store the new name.
                                    if (error && error->isRefusal()) {
                                        inputObj->setText(prefs().getText(storeManager::UserName));
                                        return showToast(kNameRefused);
                                    }
                                    // A backend that did not answer is asked again at the next login.
                                    setPlayerName(name);
                                    showToast(localised("Welcome {}", name));
                                }));
}

} // namespace ib
