#include "menus/level_map.h"

#include "match/match_controller.h"
#include "match/result_screen.h"
#include "menus/level_nodes.h"
#include "menus/level_select.h"
#include "menus/paged_levels.h"
#include "menus/unlock_popup.h"
#include "platform/core/clocks.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/motion/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/menu_audio.h"
#include "shell/robot_slot.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"

namespace ib {
namespace {

constexpr float kSwipePixels = 25;
constexpr float kSwipeStep = 562;
/// The share of the remaining way that the column covers in a second.
constexpr float kGlideRate = 10;

/// Each bar after the first starts at the size of the one before it.
constexpr std::array kXpBarSizes{300, 375, 450, 525, 600, 675};

} // namespace

void Levelshandler::created() {
    Obj = this;
}

void Levelshandler::firstFrame() {
    gatherNodes();
    CheckAllLevelsStatus();
    Selectlevel::Selectedlevelbyuser = currentLevel();
    Selectlevel::Getdatavalues();
    _Charimg->picture = _Allcharimg.at(slotOf(Leveltarget::Playerselected, Leveltarget::Playermode));
    menuSound(&Menusoundmanager::Startlevelselectionsound);
    scheduleArrival();

    if (const int chapter = chapterOf(currentLevel()); chapter > 0) Chapterset->localPosition.y = columnY(chapter);
    Levelsetpos = Chapterset->localPosition;
    startTimer("CheckModes", 1.5f, &Levelshandler::CheckModes);
    CheckXpstatus();
}

void Levelshandler::gatherNodes() {
    for (Object* chapter : Newlevelsets) {
        const auto* container = chapter->get<Levelsdetailscontainer>();
        if (!container) continue;
        for (Object* level : container->AllLevelobjs) _Alllevels.push_back(level->get<Leveldetails>());
    }
}

void Levelshandler::CheckAllLevelsStatus() {
    Totalunlocked = highestUnlocked();
    int number = 0;
    for (Leveldetails* level : _Alllevels) {
        level->CurrentLevelnumber = ++number;
        level->Resetdetails();
        if (number <= Totalunlocked) level->Checkleveldetails();
    }
}

int Levelshandler::currentLevel() const {
    return std::min(Totalunlocked, int(_Alllevels.size()));
}

Object& Levelshandler::node(int level) const {
    return _Alllevels.at(level - 1)->object();
}

void Levelshandler::scheduleArrival() {
    const bool afterWin = Checklevelstatus::Isfromlevelcomplete;
    // A boss's node shows the boss, and has no room for the icon.
    if (!isBossLevel(currentLevel())) {
        if (afterWin && currentLevel() > 1) {
            startTimer("Movecharnow", 0.2f, &Levelshandler::Movecharnow);
        } else {
            startTimer("MovecharnowImmediate", 0.5f, &Levelshandler::MovecharnowImmediate);
        }
    }
    startTimer("Selectedlevel", afterWin ? 1.5f : 0.75f, [this] { object().send("Selectedlevel"); });
}

void Levelshandler::Movecharnow() {
    _Roboiconimg->setPosition(node(currentLevel() - 1).position());
    moveIcon(0.5f, 0.25f);
}

void Levelshandler::MovecharnowImmediate() {
    if (currentLevel() < 2) {
        Makeparenow();
    } else {
        moveIcon(0.1f, 0);
    }
}

void Levelshandler::moveIcon(float seconds, float delay) {
    // In the column's space, so that a swipe on the way does not carry the node off from under the icon.
    const Vec3 goal = _Roboiconimg->parent()->toLocal(node(currentLevel()).position());
    tween::moveTo(*_Roboiconimg, tween::axes(goal),
                  {.time = seconds, .delay = delay, .ease = Ease::Linear, .local = true});
    startTimer("Makeparenow", 1, &Levelshandler::Makeparenow);
}

void Levelshandler::Makeparenow() {
    _Roboiconimg->setParent(&node(currentLevel()));
    _Roboiconimg->localPosition = {};
}

void Levelshandler::update() {
    followWheelAndKeys();
    followSwipe();
    Levelsetpos.y = std::clamp(Levelsetpos.y, 0.f, columnY(kChapters - 1));
    const float share = std::min(1.f, frameClock().delta() * kGlideRate);
    Chapterset->localPosition = glm::mix(Chapterset->localPosition, Levelsetpos, share);
}

void Levelshandler::followWheelAndKeys() {
    if (!BackNavController::pageNavigationStr.empty()) {
        wheelNotches_ = 0;
        return;
    }
    // Towards the player, or down the page, leads on to the later chapters, as a swipe upwards does. A touchpad
    // gives parts of a notch, which add up.
    wheelNotches_ -= input().wheel().y;
    int steps = int(std::trunc(wheelNotches_));
    wheelNotches_ -= float(steps);
    for (const Key key : {Key::Down, Key::PageDown}) steps += input().keyDown(key);
    for (const Key key : {Key::Up, Key::PageUp}) steps -= input().keyDown(key);
    if (steps == 0) return;
    // From where the column is heading, so that quick steps add up as quick swipes do.
    Levelsetpos.y += float(steps) * kSwipeStep;
}

void Levelshandler::followSwipe() {
    if (input().touches().empty()) return;
    const Touch& touch = input().touches().front();
    const bool pageOpen = !BackNavController::pageNavigationStr.empty();
    if (touch.phase == Touch::Phase::Began) {
        swipepos1 = touch.position;
        // A touch that starts on an open page, such as its close control, belongs to that page until it ends.
        isSwipednow = pageOpen;
        if (!pageOpen) Levelsetpos = Chapterset->localPosition;
    }
    if (pageOpen) return;
    const Vec2 travel = touch.position - swipepos1;
    if (isSwipednow || std::abs(travel.y) <= std::max(std::abs(travel.x), kSwipePixels)) return;

    const bool upwards = travel.y < 0;
    log::debug("{} swipe", upwards ? "Up" : "Down");
    Levelsetpos.y += upwards ? kSwipeStep : -kSwipeStep;
    isSwipednow = true;
}

void Levelshandler::MoveLevelsetnow(int Value) {
    Levelsetpos.y = float(Value);
}

void Levelshandler::CheckXpstatus() {
    const int experience = std::max(0, prefs().getInt(storeManager::Totalxpvalue));
    int start = 0;
    for (std::size_t bar = 0; bar < kXpBarSizes.size(); ++bar) {
        const int size = kXpBarSizes[bar];
        const int value = std::clamp(experience - start, 0, size);
        Xpstatustexts.at(bar)->text = fmt::format("{} / {}", value, size);
        GetXpvaluesnow.at(bar)->fillAmount = float(value) / float(size);
        start = size;
    }
}

void Levelshandler::CheckModes() {
    // Behind a loading screen the announcement would be spent unseen.
    if (!_Loadingset->isShown()) _Enablebuttonpopupref->announceNewModes();
}

void Levelshandler::openMenuWith(bool& request) {
    request = true;
    _Loadingset->show();
    loadScene(Scenenames::Menupage);
    Buttonsound();
}

void Levelshandler::Tournamentclick() {
    openMenuWith(Istournamentopen);
}

void Levelshandler::Multiplayerclick() {
    openMenuWith(IsMultiplayeropen);
}

void Levelshandler::Duelwarclick() {
    openMenuWith(Isduelwaropen);
}

void Levelshandler::Buttonsound() {
    playClick();
}

void Levelshandler::Checknext() {
    if (Presentindex < Limitswipe) turnPage(1);
}

void Levelshandler::Checkprevious() {
    if (Presentindex > 0) turnPage(-1);
}

void Levelshandler::turnPage(int step) {
    pages.at(Presentindex)->Hidenow();
    Presentindex += step;
    pages.at(Presentindex)->Shownow();
}

void Levelshandler::tweenOnUpdateCallBack2(float value) {
    _scrollbarhorizontal->fillAmount = value;
}

} // namespace ib
