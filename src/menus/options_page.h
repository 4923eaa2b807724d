// optionsPage: sound, music, language, sharing, credits, and the reset of all progress.
#pragma once

#include "shell/page_stack.h"

namespace ib {

class languagePanel;
class Text;

class optionsPage : public Page {
public:
    /// The first panel's local x while the page is closed.
    static constexpr float kOutsideX = -1500;
    /// The first panel's local y. Hiding puts it back there, so that the page always opens in its place.
    static constexpr float kRestY = -750;

    static inline Ref<optionsPage> mee;

    /// The address of the maker's other games; it may lead nowhere (see canOpenLink).
    static std::string moreGamesLink();

    /// The first panel slides; their number sets how long closing takes.
    ObjectRefs Allobjs;
    /// A channel's "on" control switches it on, and so is the one shown while it is muted.
    Ref<Object> soundOn, soundOff, musicOn, musicOff;
    /// The menu's top bars, hidden while the page is open.
    Ref<Object> goldbar, energybar, tropies;
    Ref<Text> goldCount, diamondsCount;
    Ref<languagePanel> _Languagepanelref;
    Ref<Object> credits;

    void openPage();
    void closePage();
    void backClose() override { closePage(); }

    // The page's controls.

    void soundOnClick();
    void soundOffClick();
    void musicOnClick();
    void musicOffClick();
    void languageClick();
    void moreGamesClick();
    void creditsClick();
    void Shareclick();
    /// Deletes all progress and starts again at the name entry.
    void restoreClick();
    void backBtnClicknew();

private:
    void created() override;
    void shown() override;

    void Shownow();
    void Hidenow();
    void setGoldNDiamondCount();
    void showSwitches();
    void muteSound(bool mute);
    void muteMusic(bool mute);
};

} // namespace ib
