/*
 * Runs the garage, where a robot slot goes from offered, through a wait, to ready to select.
 * Checkcharacterstatus() is the hub: it reads the owned and ready flags and shows the controls
 * that fit, and buying and sharing lead back to it. Opening and closing are animated through the
 * "Shownow" and "Hidenow" timers, each of which cancels the other. Selectclick() stores the choice
 * and uses flags left by the versus and result screens to decide where the player goes next.
 */
#include "menus/garage.h"

#include "match/match_controller.h"
#include "match/result_screen.h"
#include "match/versus_page.h"
#include "menus/guided_tour.h"
#include "menus/level_select.h"
#include "menus/main_menu.h"
#include "menus/menu_camera.h"
#include "menus/menu_entries.h"
#include "menus/robot_display.h"
#include "menus/wait_timer.h"
#include "platform/device/analytics.h"
#include "platform/motion/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/ads.h"
#include "shell/config_service.h"
#include "shell/menu_audio.h"
#include "shell/robot_slot.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"

namespace ib {
namespace {

constexpr float kShareUnlockSeconds = 3;

int shownSlot() {
    return Enablecharacters::Upgragdecharacterindex;
}

/// The controls on show are still those of the slot that the carousel is leaving.
bool isCarouselChanging() {
    return Enablecharacters::obj->Ischanged;
}

void forgetLastResult() {
    Checklevelstatus::Isfromlevelcomplete = false;
    Checklevelstatus::Isfromlevelfail = false;
}

} // namespace

int UpgradePage::GetCharacterWaitstatusNow(int slot) {
    return kReadyRobots.has(slot);
}

void UpgradePage::SetCharacterWaitStatus(int slot) {
    kReadyRobots.set(slot, true);
}

int UpgradePage::Upgradecharacterstatus(int slot) {
    return kOwnedRobots.has(slot);
}

// The owned flags are read as text with one character a slot, so the last '1' marks the highest
// owned slot: "1101" gives 4. Gaps below it do not count.
int UpgradePage::GetHighestUpgradeUnlocked() {
    const std::size_t last = kOwnedRobots.read().rfind('1');
    return last == std::string::npos ? 0 : int(last) + 1;
}

std::vector<int> UpgradePage::builtInPrices() {
    std::vector prices{0, 2000, 4000, 10000, 18000, 25000, 40000, 50000, 60000, 75000, 85000, 100000};
    while (prices.size() < kSlotCount) prices.push_back(prices.back() + 50000);
    return prices;
}

void UpgradePage::created() {
    mee = this;
    nameGridButtons();
    Glowpatchobj->hide();
    CheckShareunlocklist();
    // Makes sure that the first selected slot is owned, whatever has been bought.
    storeManager::UnlockRoboChar(kFirstSelectedSlot);
    // The carousel's first frame moves on to the chosen robot, which this then shows once more.
    Enablecharacters::Upgragdecharacterindex = 3;
    Enablecharacters::obj->restartTimer("Makeitnow", Enablecharacters::kStepSeconds, &Enablecharacters::Makeitnow);
    object().hide();
}

// Gives the grid's buttons their slot names and portraits. Children are taken in robot order, each
// standing for its robot's highest mode, and names carry slot + 1. A button without an "Image"
// child keeps its look.
void UpgradePage::nameGridButtons() {
    int robot = 0;
    for (Object* button : _Roboparentobj->children()) {
        const int slot = slotOf(robot++, kModeCount - 1);
        button->name = fmt::format("{}{}", Selectcharacter::kNamePrefix, slot + 1);
        const Object* portrait = button->find("Image");
        if (Image* image = portrait ? portrait->get<Image>() : nullptr) image->picture = _Allcharimgs.at(slot);
    }
}

void UpgradePage::openPage() {
    if (object().isShown()) shown(); // It was still closing.
    object().show();
    setGoldNDiamondCount();
    playPopupSound();
    hideAll({_Alreadyselectedobj, Sharebtnobj, _Watchvideobtn});
    if (prefs().getText(storeManager::IsRewardVideoWatched) == "false" && prefs().getFlag(storeManager::Showcharhelp) &&
        ConfigService::current && ConfigService::current->Showvideostatus == "true") {
        Assignrewardtext->text = std::to_string(Videorewardamount.at(VideorewardCount));
    }
    Glowpatchobj->show();
    Bgobj->hide();
    gameSelection::mee->Hidecamera();
    UpdatePageStatus();
}

// Cancelling "Hidenow" matters when the page is reopened within 0.2 s of closing: the old timer
// would otherwise hide it again.
void UpgradePage::shown() {
    cancelTimer("Hidenow");
    restartTimer("Shownow", 0.15f, &UpgradePage::Shownow);
}

void UpgradePage::Shownow() {
    const tween::Options slide{.time = 0.25f, .delay = 0.1f, .local = true};
    tween::moveTo(*Allobjs.at(0), {.x = kPanelX}, slide);
    tween::moveTo(*Allobjs.at(1), {.x = 0}, slide);
    showIdentity(shownSlot());
}

// Running slides are stopped first, so a page closed while still opening does not have two tweens
// pulling at one panel. The slide out ends after 0.15 s, just before Hidenow() hides the page at
// 0.2 s. "Shownow" is cancelled because it would bring the panels back in.
void UpgradePage::closePage() {
    const tween::Options slide{.time = 0.1f, .delay = 0.05f, .local = true};
    for (Object* panel : Allobjs) tween::stop(*panel);
    tween::moveTo(*Allobjs.at(0), {.x = -kOutsideX}, slide);
    tween::moveTo(*Allobjs.at(1), {.x = kOutsideX}, slide);
    cancelTimer("Shownow");
    restartTimer("Hidenow", 0.2f, &UpgradePage::Hidenow);
    leaveStack();
    Bgobj->show();
    // Rebuilt on closing, so robots obtained during this visit drop off the list.
    CheckShareunlocklist();
}

void UpgradePage::Hidenow() {
    object().hide();
    Glowpatchobj->hide();
    gameSelection::mee->Showcamera();
}

void UpgradePage::setGoldNDiamondCount() {
    goldCount->text = std::to_string(storeManager::getGold());
    diamondsCount->text = std::to_string(storeManager::getDiamond());
}

// Hides every state's controls, then shows those of one state: not owned, owned but waiting, or
// ready. Showing a ready slot has a lasting effect: it becomes the robot that fights, even before
// Select is pressed. An offered or waiting slot leaves the fighter and _Charnum alone.
void UpgradePage::Checkcharacterstatus(int slot) {
    hideAll({Buybtn, Buy_Gembtn, Selectbtn, Skipbtn, Skiptimerobj, Sharebtnobj, _Alreadyselectedobj});
    showIdentity(slot);
    if (!Upgradecharacterstatus(slot)) {
        showOffer(slot);
    } else if (!GetCharacterWaitstatusNow(slot)) {
        showWait(slot);
    } else {
        Selectbtn->show();
        Leveltarget::Playerselected = robotOfSlot(slot);
        Leveltarget::Playermode = modeOfSlot(slot);
        _Charnum = slot;
        CheckAlreadySelectedItem();
    }
    slotChecked.raise(slot);
}

// Each pass is a full check, so slotChecked is raised for every slot and the page is left showing
// the last one.
void UpgradePage::CheckAllRobotsStatus() {
    for (int slot = 0; slot < kSlotCount; ++slot) Checkcharacterstatus(slot);
}

void UpgradePage::showIdentity(int slot) {
    Selectedclickedcharimg->picture = _Allcharimgs.at(slot);
    _Roboname->text = Nameofrobots.at(slot);
}

void UpgradePage::showOffer(int slot) {
    Buybtn->show();
    Buy_Gembtn->setShown(RoboCost_Diamond.at(slot) > 0);
    Sharebtnobj->setShown(Sharestatus.at(slot) > 0);
    RoboPriceTxt->text = std::to_string(RoboCost.at(slot));
    Robogempricetext->text = std::to_string(RoboCost_Diamond.at(slot));
}

void UpgradePage::showWait(int slot) {
    if (auto* timer = Skiptimerobj->get<Skiptimer>()) {
        timer->Assignvalue = slot;
        timer->TimerinMins = Skiptimervalues.at(slot);
    }
    Instanceskippricetext->text = std::to_string(Instanceupgradecost.at(slot));
    showAll({Skipbtn, Skiptimerobj});
    _Watchvideobtn->hide();
}

// Called only for a ready slot, once _Charnum has been set to it; the mark shows that this slot is
// already the stored choice.
void UpgradePage::CheckAlreadySelectedItem() {
    _Alreadyselectedobj->setShown(_Charnum == _Selectedcharnumber);
}

bool UpgradePage::isShareUnlockRunning() const {
    return hasTimer("Unlocknow");
}

// Both prices are checked before either is taken, so a purchase short of gems costs no gold.
// Exactly the price is enough. at() in that check also proves the index for the plain [] below.
void UpgradePage::Purchasecharacter() {
    playClick();
    const int slot = shownSlot();
    // The share may be about to give it, or another robot, for nothing.
    if (isCarouselChanging() || isShareUnlockRunning() || Upgradecharacterstatus(slot)) return;
    if (storeManager::getGold() < RoboCost.at(slot) || storeManager::getDiamond() < RoboCost_Diamond.at(slot)) return;

    storeManager::Deductgold(RoboCost[slot]);
    storeManager::Deductdiamond(RoboCost_Diamond[slot]);
    storeManager::UnlockRoboChar(slot);
    setGoldNDiamondCount();
    Checkcharacterstatus(slot);
    // A robot that still has a wait ends here: the guided tour moves on, and the purchase is
    // reported, only for one that is ready at once.
    if (!GetCharacterWaitstatusNow(slot)) return;

    if (Showcharacterhelp::advanceFrom(Showcharacterhelp::kBuy)) trackEvent("Upgradepage", "Buybuttonclicked");
    trackEvent("Upgradepage", fmt::format("Robotnumber{}", slot + 1), "Successfullypurchased");
}

// Pays gold to end the wait. A slot whose wait is already over is refused, so a late press does
// not charge for nothing.
void UpgradePage::InstanceskipBuybtn() {
    playClick();
    const int slot = shownSlot();
    if (isCarouselChanging() || isShareUnlockRunning() || GetCharacterWaitstatusNow(slot)) return;
    if (storeManager::getGold() < Instanceupgradecost.at(slot)) return;

    Skiptimerobj->get<Skiptimer>()->CheckUnlockNow();
    storeManager::Deductgold(Instanceupgradecost[slot]);
    setGoldNDiamondCount();
}

void UpgradePage::Unlockcharacterthroughshare() {
    if (isCarouselChanging()) return;
    shareGame();
    // The slot is remembered because the carousel can move during the three seconds before
    // Unlocknow().
    tempindex = shownSlot();
    Sharebtnobj->hide();
    restartTimer("Unlocknow", kShareUnlockSeconds, &UpgradePage::Unlocknow);
}

// Sets both flags, so a shared robot has no wait. Ready is set before owned, so the slot is at no
// point owned and still waiting.
void UpgradePage::Unlocknow() {
    SetCharacterWaitStatus(tempindex);
    storeManager::UnlockRoboChar(tempindex);
    // The player may have moved on to another robot.
    if (tempindex == shownSlot()) Checkcharacterstatus(tempindex);
}

// Fills two parallel lists: entry i of Robonames names the slot in entry i of
// Shareandunlockrobotslist. Slots already owned are left out.
void UpgradePage::CheckShareunlocklist() {
    Shareandunlockrobotslist.clear();
    Robonames.clear();
    for (int slot = 0; slot < std::ssize(Sharestatus); ++slot) {
        if (Sharestatus[slot] != 1 || Upgradecharacterstatus(slot)) continue;
        Shareandunlockrobotslist.push_back(slot);
        Robonames.push_back(Nameofrobots.at(slot));
    }
}

// Stores the choice for this run and in the preferences, then picks the way on. A visit from the
// versus page comes first, then one from a finished level, and otherwise the menu opens. The
// guided tour moves on only in that last case.
void UpgradePage::Selectclick() {
    // A second press while the page slides out would take the way back to the menu after the first took another.
    if (isCarouselChanging() || hasTimer("Hidenow")) return;
    _Selectedcharnumber = _Charnum;
    prefs().setInt(storeManager::Selectedcharacterbyuser, _Charnum);
    closePage();

    if (Versuspage::Showupgradenow) return returnToVersusPage();
    if (Checklevelstatus::Isfromlevelcomplete || Checklevelstatus::Isfromlevelfail) {
        returnToCampaign();
    } else {
        returnToMenu();
        if (Showcharacterhelp::advanceFrom(Showcharacterhelp::kSelect)) {
            trackEvent("Upgradepage", "Selectbuttonclicked");
        }
    }
    playClick();
}

// Goes back to the fight that sent the player here: a tournament reopens through its menu entry,
// any other fight reloads its arena. The flag is then cleared, so a later Select does not come
// this way.
void UpgradePage::returnToVersusPage() {
    gameSelection::mee->_Loadingset->show();
    if (!Selectlevel::Istournamentmatch) {
        loadScene(Selectlevel::arenaScene());
    } else {
        MenuEntries::open(MenuEntries::TournamentMatch);
    }
    Versuspage::Showupgradenow = false;
}

// After a result, Gotoupgradenow leads to the level list; without it the arena loads again.
void UpgradePage::returnToCampaign() {
    forgetLastResult();
    gameSelection::mee->_Loadingset->show();
    loadScene(Checklevelstatus::Gotoupgradenow ? Scenenames::Levelselection : Selectlevel::arenaScene());
}

void UpgradePage::returnToMenu() {
    gameSelection::mee->openPage();
    _menucam->Resetposition();
}

void UpgradePage::backBtnClick() {
    showInterstitial();
    closePage();
    returnToMenu();
    // Showing the chosen robot again also makes it the one that fights.
    Enablecharacters::obj->changeTo(_Selectedcharnumber, Enablecharacters::kStepSeconds);
    playClick();
    forgetLastResult();
    // Whichever fight sent the player here is given up: left set, these would pass for the next one's.
    Versuspage::Showupgradenow = false;
    Selectlevel::Istournamentmatch = false;
    Selectlevel::Isdailychallenge = false;
}

// The reward type is set before the video starts, so it is in place by the time the video pays.
// With no ads object the press does nothing.
void UpgradePage::Watchvideclickedevent() {
    GoogleMobileAdsDemoScript* videos = GoogleMobileAdsDemoScript::mee;
    if (!videos) return;
    videos->_rewardtype = Rewardtype::Reward;
    videos->ShowRewardBasedVideo();
    trackEvent("Upgradepage", "Videobtnclicked", "Showingvideo.");
}

// Pays only while the stored text is "false", then sets the flag, so a second call pays nothing
// until it is reset. The index wraps: with three amounts, 2 is followed by 0. An empty list throws
// at at(), before the remainder could divide by zero.
void UpgradePage::AssignVideoReward() {
    if (prefs().getText(storeManager::IsRewardVideoWatched) != "false") return;
    storeManager::AddGold(Videorewardamount.at(VideorewardCount));
    prefs().setFlag(storeManager::IsRewardVideoWatched, true);
    VideorewardCount = (VideorewardCount + 1) % int(Videorewardamount.size());
    _Watchvideobtn->hide();
}

} // namespace ib
