// UpgradePage: the garage, where robots are bought, waited for and chosen. The carousel (robot_display.h) decides
// which slot it shows.
#pragma once

#include "platform/core/signal.h"
#include "platform/graphics/picture.h"
#include "shell/page_stack.h"

namespace ib {

class Image;
class Menucam;
class Text;

class UpgradePage : public Page {
public:
    /// The first panel's local x while the page is open, and how far out both stand while it is closed.
    static constexpr float kPanelX = -50;
    static constexpr float kOutsideX = 1200;

    /// Only in the menu scene.
    static inline Ref<UpgradePage> mee;
    /// The slot chosen with Select.
    static inline int& _Selectedcharnumber = perRun(0);
    /// Which of `Videorewardamount` the next video pays.
    static inline int& VideorewardCount = perRun(0);
    /// The slots that sharing could still unlock, and their names.
    static inline auto& Shareandunlockrobotslist = perRun<std::vector<int>>();
    static inline auto& Robonames = perRun<std::vector<std::string>>();

    /// 1 when the slot's wait is over.
    static int GetCharacterWaitstatusNow(int slot);
    static void SetCharacterWaitStatus(int slot);
    /// 1 when the slot is owned.
    static int Upgradecharacterstatus(int slot);
    /// The last owned slot + 1; 0 for none.
    static int GetHighestUpgradeUnlocked();

    // By robot slot.
    std::vector<int> RoboCost = builtInPrices();
    std::vector<int> RoboCost_Diamond = builtInPrices();
    std::vector<int> Instanceupgradecost; ///< The gold that skips the wait.
    std::vector<int> Skiptimervalues;     ///< The wait, in minutes.
    std::vector<int> Sharestatus;         ///< 1: sharing the game unlocks it.
    std::vector<std::string> Nameofrobots;
    std::vector<PicturePtr> _Allcharimgs;

    std::vector<int> Videorewardamount;

    /// The left panel and the right.
    ObjectRefs Allobjs;
    Ref<Object> Buybtn, Buy_Gembtn, Selectbtn, Skipbtn, Sharebtnobj, _Watchvideobtn;
    Ref<Object> Skiptimerobj, _Alreadyselectedobj;
    /// The scenery of the garage, and of the menu.
    Ref<Object> Glowpatchobj, Bgobj;
    Ref<Text> goldCount, diamondsCount;
    Ref<Text> RoboPriceTxt, Robogempricetext, Instanceskippricetext, Assignrewardtext, _Roboname;
    Ref<Image> Selectedclickedcharimg;
    /// The parent of the grid's buttons, one a robot.
    Ref<Object> _Roboparentobj;
    Ref<Menucam> _menucam;
    /// Child 0 of a bar is its fill, child 1 its figure.
    Ref<Object> strengthBars, strikeAttackBars, criticalDamageBars, weightBars, toughnessBars, shieldBars, speedBars;

    /// Raised after each Checkcharacterstatus.
    Signal<int> slotChecked;

    void openPage();
    void closePage();
    void backClose() override { backBtnClick(); }
    /// Shows the slot's name and picture, and the controls that fit its state.
    void Checkcharacterstatus(int slot);
    void CheckAllRobotsStatus();
    void setGoldNDiamondCount();

    // The page's controls.

    void backBtnClick();
    void Selectclick();
    void Purchasecharacter();
    void InstanceskipBuybtn();
    /// Buy and Skip rest meanwhile: the share may be about to give the robot for nothing.
    bool isShareUnlockRunning() const;
    void Unlockcharacterthroughshare();
    void Watchvideclickedevent();
    void AssignVideoReward();

private:
    static std::vector<int> builtInPrices();

    void created() override;
    void shown() override;

    void Shownow();
    void Hidenow();
    void nameGridButtons();
    void showIdentity(int slot);
    void showWait(int slot);
    void showOffer(int slot);
    void CheckAlreadySelectedItem();
    void CheckShareunlocklist();
    void Unlocknow();
    void returnToVersusPage();
    void returnToCampaign();
    void returnToMenu();

    /// The last slot shown that is owned and ready.
    int _Charnum = 0;
    /// The slot that waits for its share unlock.
    int tempindex = 0;
};

} // namespace ib
