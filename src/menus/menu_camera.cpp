#include "menus/menu_camera.h"

#include "platform/motion/tween.h"

namespace ib {

void Menucam::created() {
    object().localPosition = {};
    object().parent()->setPosition(Camposcontainer->child(0).position());
    initiallookpos = Lookobj->position();
    lateUpdate();
}

void Menucam::Setupgradeposition() {
    Isinupgrade = true;
    const tween::Options swing{.time = 0.15f, .ease = Ease::Linear};
    tween::moveTo(*object().parent(), tween::axes(upgradeobj->position()), swing);
    tween::moveTo(*Lookobj, tween::axes(Lookobjmovepos->position()), swing);
}

void Menucam::Resetposition() {
    Isinupgrade = false;
    tween::moveTo(*Lookobj, tween::axes(initiallookpos), {.time = 1.5f, .ease = Ease::Linear});
}

} // namespace ib
