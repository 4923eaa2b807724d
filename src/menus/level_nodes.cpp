/*
 * Dresses the map's nodes as locked or unlocked and turns a tap on an open one into the selected
 * level. The tap stores the number and sends "Selectedlevel" upwards, where Selectlevel loads the
 * level's data, and then the popup is shown. The popup takes its arena picture from that data, so
 * selecting has to come before showing.
 */
#include "menus/level_nodes.h"

#include "menus/level_map.h"
#include "menus/level_select.h"
#include "menus/main_menu.h"
#include "platform/core/log.h"
#include "platform/device/analytics.h"
#include "platform/motion/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"
#include "shell/toasts.h"

namespace ib {
namespace {

constexpr float kBackdropAlpha = 0.5f;
constexpr int kPunchPowerPerHealth = 5;

} // namespace

void selectLevelFrom(Object& node, int level) {
    // Set before the message goes out, because the handler reads the level from here.
    Selectlevel::Selectedlevelbyuser = level;
    log::debug("Level is {}", level);
    node.sendUpwards("Selectedlevel");
}

void trackLevelTap() {
    const int level = Selectlevel::Selectedlevelbyuser;
    // Level 2 sends this event in addition to the general one below.
    if (level == 2) trackEvent("Levelselction", "Level2", "Level2buttonclicked");
    trackEvent("Levelselction", fmt::format("Level{}", level), "Clickedonthislevel");
}

int Leveldetails::Getstarconunt(int levlnumber) {
    // Turns the count from 0 into one from 1. Checkleveldetails passes its number less 1, so level
    // 7 goes in as 6 and is looked up as 7.
    return gameSelection::Getlevelstarsvalue(levlnumber + 1);
}

void Leveldetails::Resetdetails() {
    Lockedobj->show();
    Unlockedobj->hide();
    if (!isBosslevel) return;

    // Needs the map's Obj and this node's number, so the map sets both before it calls
    // Resetdetails.
    const PicturePtr boss = Levelshandler::Obj->_Allcharimg.at(Selectlevel::GetAIplayernow(CurrentLevelnumber));
    // A boss with 120 health shows a power of 600.
    const int power = Selectlevel::GetAIplayerHelathNow(CurrentLevelnumber) * kPunchPowerPerHealth;
    for (Image* image : Robotimg) image->picture = boss;
    for (Text* label : Powervaluetxt) label->text = std::to_string(power);
}

void Leveldetails::Checkleveldetails() {
    const int stars = Getstarconunt(CurrentLevelnumber - 1);
    Lockedobj->hide();
    Unlockedobj->show();
    Notplayerobj->setShown(stars == 0);
    Playedobj->setShown(stars > 0);
    // With 2 stars, indexes 0 and 1 are shown and the rest hidden, which also clears stars from an
    // earlier call.
    for (int star = 0; star < std::ssize(Stars); ++star) Stars[star]->setShown(star < stars);
}

void Leveldetails::ClickedonThislevel() {
    log::debug("Clicked on Level :: {}", CurrentLevelnumber);
    Checklevelpopupnow();
}

void Leveldetails::Checklevelpopupnow() {
    // Reads the stored progress at the time of the tap, not the map's Totalunlocked.
    if (CurrentLevelnumber <= Levelshandler::highestUnlocked()) {
        // The popup shows what is selected when it opens.
        selectLevelFrom(object(), CurrentLevelnumber);
        Selectlevel::Obj->Levelpopup->show();
    } else {
        showToast(localised("locked"));
    }
    trackLevelTap();
}

void Levelpopupscript::created() {
    Obj = this;
    object().hide();
}

void Levelpopupscript::shown() {
    // When the popup is reopened within 0.11 seconds of closing, the pending timer would hide it
    // again.
    cancelTimer("Disableit");
    tween::moveTo(object(), {.x = 0}, {.time = 0.25f, .ease = Ease::Linear, .local = true});
    Themeimg->picture = _Allthemes.at(Selectlevel::Themenumber);
    fadeBackdrop(0, kBackdropAlpha, 0.1f, 0.1f);
    UpdatePageStatus();
}

void Levelpopupscript::backClose() {
    // Has to come before the new tweens, so that an unfinished slide inwards does not pull against
    // the one outwards.
    tween::stop(object());
    tween::moveTo(object(), {.x = kOutsideX}, {.time = 0.1f, .ease = Ease::Linear, .local = true});
    // Slightly longer than the 0.1 second slide, so the object is hidden only once it is outside.
    restartTimer("Disableit", 0.11f, [this] { object().hide(); });
    fadeBackdrop(kBackdropAlpha, 0, 0.05f, 0);
}

void Levelpopupscript::fadeBackdrop(float from, float to, float seconds, float delay) {
    tween::value(object(), from, to, {.time = seconds, .delay = delay, .ease = Ease::OutQuad},
                 [this](float alpha) { Blackbg->color.a = alpha; });
}

} // namespace ib
