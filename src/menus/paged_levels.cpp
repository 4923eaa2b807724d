#include "menus/paged_levels.h"

#include "menus/level_map.h"
#include "menus/level_nodes.h"
#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/motion/tween.h"
#include "platform/ui/collider.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ib {
namespace {

constexpr float kMissingStarAlpha = 0.2f;
constexpr float kPopStagger = 0.05f;

void pop(Object& node, float scale, float delay) {
    tween::scaleTo(node, tween::axes(Vec3(scale)), {.time = 0.1f, .delay = delay, .ease = Ease::OutBack});
}

} // namespace

void Setleveldetails::Resetvalues() {
    showLook(false);
}

void Setleveldetails::Setvalues() {
    showLook(true);
    _thisbutton->onClick = HANDLER(*this, Checklevelpopupnow);
}

void Setleveldetails::showLook(bool unlocked) {
    for (int star = 0; star < std::ssize(Stars); ++star) {
        Stars[star]->object().show();
        Stars[star]->color.a = unlocked && star < Starcount ? 1 : kMissingStarAlpha;
    }
    for (Text* number : Levelnumbers) {
        number->text = std::to_string(Levelnumber);
        number->object().setShown(unlocked);
    }
    Lockobj->setShown(!unlocked);
    Currenticon->setShown(unlocked && Levelnumber == Levelshandler::Totalunlocked);
    _thisbutton->interactable = unlocked;
}

void Setleveldetails::Checklevelpopupnow() {
    selectLevelFrom(object(), Levelnumber);
    trackLevelTap();
}

void Assingleveldetails::Setleveldetailsnow() {
    for (Object* level : Levelobjs) {
        auto* node = level->get<Setleveldetails>();
        if (!node) continue;
        node->Levelnumber = Assignlevlnum;
        if (Assignlevlnum > Levelshandler::Totalunlocked) {
            node->Currenticon->hide();
            node->_thisbutton->setEnabled(false);
            ++Disablecount;
        } else {
            node->Starcount = Leveldetails::Getstarconunt(Assignlevlnum - 1);
            node->Setvalues();
            ++Assignlevlnum;
        }
    }
    Shownow();
}

void Assingleveldetails::Shownow() {
    float delay = 0.15f;
    for (auto node = Levelobjs.rbegin(); node != Levelobjs.rend(); ++node, delay += kPopStagger) pop(**node, 1, delay);
}

void Assingleveldetails::Hidenow() {
    float delay = 0;
    for (Object* node : Levelobjs) {
        if (auto* button = node->get<Button>()) button->interactable = false;
        pop(*node, 0, delay);
        delay += kPopStagger;
    }
}

void Assingleveldetails::setScale(float scale) {
    for (Object* node : Levelobjs) node->localScale = Vec3(scale);
    Fillcallback(scale);
}

void Assingleveldetails::Fillcallback(float amount) {
    Levelbg->fillAmount = amount;
}

Clickedlevel::Clickedlevel() {
    onMessage(kPointerUpMessage, &Clickedlevel::OnPointerUp);
}

void Clickedlevel::OnPointerUp() {
    constexpr std::string_view kPrefix = "Level";
    if (const auto level = parseInt(object().name.substr(kPrefix.size()))) selectLevelFrom(object(), *level);
}

void Instancelevelobj::created() {
    if (Isdelay) {
        restartTimer("Instancenow", Delayvalue, &Instancelevelobj::Instancenow);
    } else {
        Instancenow();
    }
}

void Instancelevelobj::Instancenow() {
    world().spawn(object().name + " piece", piece);
}

} // namespace ib
