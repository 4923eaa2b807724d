#include "menus/options_page.h"

#include "menus/main_menu.h"
#include "platform/device/links.h"
#include "platform/motion/tween.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "shell/ads.h"
#include "shell/config_service.h"
#include "shell/fight_audio.h"
#include "shell/language_panel.h"
#include "shell/menu_audio.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"

namespace ib {
namespace {

constexpr float kSlideOutSeconds = 0.2f;

void playSwitchOn() {
    menuSound(&Menusoundmanager::ButtonsoundOn);
}

void playSwitchOff() {
    menuSound(&Menusoundmanager::Buttonsoundoff);
}

void storeMute(const char* key, bool mute) {
    prefs().setText(key, mute ? "True" : "False");
}

} // namespace

std::string optionsPage::moreGamesLink() {
    return "market://dev?id=" + percentEncode(settings().text("storeDeveloperId"));
}

void optionsPage::created() {
    mee = this;
    object().hide();
    Soundmanager::InitSounds();
}

void optionsPage::openPage() {
    hideAll({goldbar, energybar, tropies});
    if (object().isShown()) shown(); // It was still closing.
    object().show();
    setGoldNDiamondCount();
    showSwitches();
}

void optionsPage::shown() {
    cancelTimer("Hidenow");
    restartTimer("Shownow", 0.1f, &optionsPage::Shownow);
    UpdatePageStatus();
}

void optionsPage::Shownow() {
    tween::moveTo(*Allobjs.at(0), {.x = 0}, {.time = 0.25f, .delay = 0.1f, .ease = Ease::Linear, .local = true});
    playPopupSound();
}

void optionsPage::closePage() {
    showAll({goldbar, energybar, tropies});
    Object& panel = *Allobjs.at(0);
    tween::stop(panel);
    tween::moveTo(panel, {.x = kOutsideX}, {.time = kSlideOutSeconds, .ease = Ease::Linear, .local = true});
    cancelTimer("Shownow");
    restartTimer("Hidenow", kSlideOutSeconds * float(Allobjs.size()), &optionsPage::Hidenow);
    playClick();
    gameSelection::mee->openPage();
}

void optionsPage::Hidenow() {
    Allobjs.at(0)->localPosition.y = kRestY;
    if (_Languagepanelref && _Languagepanelref->langListOpen) _Languagepanelref->langSelectionScreen();
    object().hide();
}

void optionsPage::backBtnClicknew() {
    Close();
    showInterstitial();
}

void optionsPage::setGoldNDiamondCount() {
    goldCount->text = std::to_string(storeManager::getGold());
    diamondsCount->text = std::to_string(storeManager::getDiamond());
}

void optionsPage::showSwitches() {
    showOnly({soundOff, soundOn}, Menusoundmanager::Issoundmute);
    showOnly({musicOff, musicOn}, Menusoundmanager::Ismusicmute);
}

void optionsPage::muteSound(bool mute) {
    Menusoundmanager::Issoundmute = mute;
    menuSound(&Menusoundmanager::Checkmutesound);
    storeMute(storeManager::Soundsstatus, mute);
    showSwitches();
}

void optionsPage::muteMusic(bool mute) {
    Menusoundmanager::Ismusicmute = mute;
    menuSound(&Menusoundmanager::Checkmutemusic);
    storeMute(storeManager::Musicstatus, mute);
    showSwitches();
}

void optionsPage::soundOnClick() {
    muteSound(false);
    playSwitchOn();
}

void optionsPage::soundOffClick() {
    playSwitchOff();
    muteSound(true);
}

void optionsPage::musicOnClick() {
    playSwitchOn();
    muteMusic(false);
}

void optionsPage::musicOffClick() {
    playSwitchOff();
    muteMusic(true);
}

void optionsPage::languageClick() {
    playSwitchOn();
}

void optionsPage::moreGamesClick() {
    playSwitchOn();
    openLink(moreGamesLink());
}

void optionsPage::creditsClick() {
    playSwitchOn();
    credits->show();
}

void optionsPage::Shareclick() {
    shareGame();
    playSwitchOn();
}

void optionsPage::restoreClick() {
    prefs().removeAll({storeManager::RandID});
    gameSelection::Initializedata();
    playSwitchOn();
    gameSelection::mee->_Loadingset->show();
    loadScene(Scenenames::NameEntry);
}

} // namespace ib
