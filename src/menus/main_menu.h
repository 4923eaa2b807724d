// gameSelection: the main menu page. Its statics store the first-run progress and keep the stars of each level.
#pragma once

#include "platform/graphics/picture.h"

namespace ib {

class Button;
class Enablebuttonpopup;
class Image;
class Lockedpopup;
class Menucam;
class Text;

class gameSelection : public Component {
public:
    /// What the menu camera sees on the menu page: layers 0, 8, 9, 10, 13 and 14.
    static constexpr LayerMask kShownMask = 26369;
    /// And behind a page that hides the menu's scenery: all but layers 0, 10 and 11.
    static constexpr LayerMask kHiddenMask = ~LayerMask{3073};

    /// Only in the menu scene.
    static inline Ref<gameSelection> mee;

    /// Stores the first value of each missing progress key, and repairs the ones that are out of shape.
    static void Initializedata();
    static void Setlevelstarvalue(int levelnumber, int Noofstars);
    static int Getlevelstarsvalue(int Levelnumber);
    static Routine loadMissionData();

    Ref<Text> Playername;
    Ref<Image> Playerflagimg;
    /// By country index.
    std::vector<PicturePtr> AllCountryFlags;
    Ref<Text> goldCount;
    Ref<Text> diamondsCount;
    Ref<Text> candiesCount;
    /// The page's animated pieces; their number sets how long closing takes.
    ObjectRefs Allobjs;
    Ref<Menucam> _menucam;
    Ref<Object> _Loadingset;
    Ref<Object> ProfilepageView;
    Ref<Object> _Dailychallengeset;
    Ref<Object> _Dialychallengecharset;
    Ref<Object> _Gameexitset;
    Ref<Enablebuttonpopup> _Unlockbtnpopup;
    Ref<Lockedpopup> _Lockedpopup;
    Ref<Object> _Multiplayerlock;
    Ref<Object> _Tournamentlock;
    Ref<Button> Multiplayerbtn;
    Ref<Button> Tournamentbtn;
    Ref<Text> _Multiplayertext;
    Ref<Text> _Tournnmenttext;

    void openPage();
    void closePage();
    void Showcamera();
    void Hidecamera();
    /// Toggles the quit dialog.
    void ShowGameexitset();
    /// Shows the gold, the diamonds and the coins as they are now.
    void setGoldNDiamondCount();

    // The page's controls.

    void Campain_Click();
    void Multiplayerclick();
    void MultiplayerBtnClick();
    void tournmentClick();
    void Duelwarpageopen();
    void dailyChallengeClick();
    void upgradeBtnClick();
    void optionsBtnClick();
    void dailyRewardClick();
    void Showprofilepage();
    void Hideprofilepage();
    void Showmultiplayer();
    void Showtournament();
    void ShowDuelwarLocked();
    void QuitYesbtnclicked();
    void QuitNobtnclicked();

private:
    void created() override;
    void shown() override;
    void firstFrame() override;

    void Shownow();
    void Hidenow();
    void CheckAllSounds();
    bool serveMapRequest();
    void openFirstPage();
    void openGarage();
    void Checkbuttons();
    void CheckDaily();
    void CheckAutogemconversion();
    Routine campaignClick();
};

} // namespace ib
