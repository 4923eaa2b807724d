/*
 * Shows one robot model at a time, picked by slot, for the garage, the versus page and the daily
 * challenge. In the garage, arrows and grid buttons end in changeTo, which records the new slot at
 * once and leaves the model to a timer; Makeitnow then swaps the model, rolls the stat bars and
 * has the garage page check that robot's status. The slot index is static, so all displays share
 * it.
 */
#include "menus/robot_display.h"

#include "match/match_controller.h"
#include "menus/garage.h"
#include "menus/guided_tour.h"
#include "menus/level_select.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/device/analytics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/menu_audio.h"
#include "shell/robot_slot.h"

namespace ib {
namespace {

constexpr float kJumpSeconds = 0.25f;

/// A figure is a random share of the robot's health; a random divisor scales its bar.
struct Stat {
    // A pointer to member, so that the table can be constant and is resolved against the current
    // garage page only when the bars are filled.
    Ref<Object> UpgradePage::*bar;
    float lowShare, highShare;
    int lowDivisor, highDivisor;
};
constexpr std::array<Stat, 7> kStats{{
    {&UpgradePage::strengthBars, 0.7f, 0.9f, 2, 2},
    {&UpgradePage::strikeAttackBars, 0.2f, 0.4f, 3, 4},
    {&UpgradePage::criticalDamageBars, 0.4f, 0.6f, 3, 4},
    {&UpgradePage::weightBars, 0.5f, 0.7f, 4, 5},
    {&UpgradePage::toughnessBars, 0.6f, 0.8f, 3, 3},
    {&UpgradePage::shieldBars, 0.7f, 0.8f, 2, 2},
    {&UpgradePage::speedBars, 0.7f, 0.8f, 2, 3},
}};

} // namespace

Enablecharacters::Enablecharacters() {
    for (int slot = 0; slot < kSlotCount; ++slot) str.push_back(robotOfSlot(slot));
}

void Enablecharacters::created() {
    // Other pages' displays are created when they are first shown, and must not take the carousel's place.
    if (!obj || !obj->IsUpgradepage) obj = this;
}

// The daily challenge's display shows nothing by itself: its page picks the robot through
// Dailychallengechar. The garage calls Makeitnow directly, so its first robot appears without
// effect or delay.
void Enablecharacters::firstFrame() {
    if (IsDailychallenge) return;
    if (IsUpgradepage) {
        UpgradePage::_Selectedcharnumber = Upgragdecharacterindex = selectedRobotSlot();
        Makeitnow();
    } else if (IsAIplayerset) {
        AI_Enablecharnow();
    } else {
        Enablecharnow();
    }
}

void Enablecharacters::AI_Enablecharnow() {
    showOnly(Allchars, slotOf(Selectlevel::AIindex, Selectlevel::AImodevalue));
}

void Enablecharacters::Enablecharnow() {
    showOnly(Allchars, slotOf(Leveltarget::Playerselected, Leveltarget::Playermode));
}

// A slot outside the list throws at str.at, before the opponent is touched.
void Enablecharacters::AI_charchagenow(int slot) {
    Leveltarget::AIplayerselected = str.at(slot);
    Leveltarget::AIplayermode = modeOfSlot(slot);
    showOnly(Allchars, slot);
}

void Enablecharacters::Checkpresentcharacter() {
    showOnly(Allchars, selectedRobotSlot());
}

void Enablecharacters::Previousfunc() {
    step(-1);
}

void Enablecharacters::Nextfunc() {
    step(1);
}

// The ends do not wrap: at slot 0 a step back gives -1 and is ignored.
void Enablecharacters::step(int slots) {
    const int slot = Upgragdecharacterindex + slots;
    if (!Ischanged && slot >= 0 && slot < std::ssize(Allchars)) changeTo(slot, kStepSeconds);
}

// While a change is pending, another slot still plays the sound but changes nothing. The slot
// being changed to counts as the current one.
void Enablecharacters::Selectedcharcheck(int slot) {
    if (slot == Upgragdecharacterindex) return;
    if (!Ischanged) changeTo(slot, kJumpSeconds);
    menuSound(&Menusoundmanager::Characterswapsound);
}

void Enablecharacters::changeTo(int slot, float seconds) {
    Ischanged = true;
    // Set before the timer fires, so the index already names the coming robot while the old model
    // is still on screen.
    Upgragdecharacterindex = slot;
    if (Chareffect) Chareffect->show();
    restartTimer("Makeitnow", seconds, &Enablecharacters::Makeitnow);
}

void Enablecharacters::Makeitnow() {
    Ischanged = false;
    Changecharnow();
}

void Enablecharacters::Changecharnow() {
    showOnly(Allchars, Upgragdecharacterindex);
    if (!UpgradePage::mee) return;
    showPlayerDetails();
    UpgradePage::mee->Checkcharacterstatus(Upgragdecharacterindex);
}

void Enablecharacters::showPlayerDetails() {
    for (const Stat& stat : kStats) {
        // Rolled anew at each showing, so the same robot's figures vary.
        const float figure = rng().decimal(stat.lowShare, stat.highShare) * float(healthOfSlot(Upgragdecharacterindex));
        // The upper bound is exclusive, hence the + 1. With 45 robots and a health of 1000,
        // strength is 700 to 900 and its divisor 2 * 45 * 10 = 900, which fills the bar from about
        // 0.78 to 1.
        const int divisor = rng().integer(stat.lowDivisor, stat.highDivisor + 1);
        Setdetailsnow(*(*UpgradePage::mee.*stat.bar), figure / float(divisor * std::ssize(Allchars) * 10), figure);
    }
}

// The bar's first child must be the image and its second the label. The figure loses its decimals;
// a fill of 0.15 is drawn as 0.25.
void Enablecharacters::Setdetailsnow(Object& bar, float fill, float figure) {
    fill = std::clamp(fill, 0.f, 1.f);
    if (auto* label = bar.child(1).get<Text>()) label->text = std::to_string(int(figure));
    // A weak robot's bar would otherwise be too short to see.
    if (auto* image = bar.child(0).get<Image>()) image->fillAmount = fill < 0.2f ? fill + 0.1f : fill;
}

void Selectcharacter::Buttonaction() {
    // "Robo 12" gives 12 and so slot 11. The name must hold a number after the prefix.
    const int Charindex = parseInt(object().name.substr(kNamePrefix.size())).value();
    _Enablecharref->Selectedcharcheck(Charindex - 1);
    playClick();
    if (Showcharacterhelp::advanceFrom(Showcharacterhelp::kGridButton)) {
        trackEvent("Upgradepage", "Robot2", "Clickedonit");
    }
}

} // namespace ib
