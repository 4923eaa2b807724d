// UpgradePage: the garage, where robots are bought, waited for and chosen. The carousel (robot_display.h) decides
// which slot it shows.
#pragma once

#include "platform/core/per_run.h"
#include "platform/graphics/picture.h"

namespace ib {

class Image;
class Menucam;
class Text;

class UpgradePage : public Component {
public:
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

    /// Two panels: both slide out, and the first slides in.
    ObjectRefs Allobjs;
    Ref<Object> Buybtn, Buy_Gembtn, Selectbtn, Skipbtn, Sharebtnobj, _Watchvideobtn;
    Ref<Object> Skiptimerobj, _Alreadyselectedobj, Chapterunlockobj;
    /// The scenery of the garage, and of the menu.
    Ref<Object> Glowpatchobj, Bgobj;
    Ref<Text> goldCount, diamondsCount;
    Ref<Text> RoboPriceTxt, Robogempricetext, Instanceskippricetext, Assignrewardtext, _Roboname;
    Ref<Image> Selectedclickedcharimg;
    /// The parent of the grid's buttons, one a robot.
    Ref<Object> _Roboparentobj;
    Ref<Menucam> _menucam;
    Ref<Object> _gameselectionobj;
    /// Child 0 of a bar is its fill, child 1 its figure.
    Ref<Object> strengthBars, strikeAttackBars, criticalDamageBars, weightBars, toughnessBars, shieldBars, speedBars;

    void openPage();
    void closePage();
    /// Shows the slot's name and picture, and the controls that fit its state.
    void Checkcharacterstatus(int slot);
    void CheckAllRobotsStatus();
    void setGoldNDiamondCount();

    // The page's controls.

    void backBtnClick();
    void Selectclick();
    void Purchasecharacter();
    void InstanceskipBuybtn();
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

    /// The last slot shown that is owned and ready.
    int _Charnum = 0;
    /// The slot that waits for its share unlock.
    int tempindex = 0;
};

} // namespace ib
