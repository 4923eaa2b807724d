#include "menus/menu_helpers.h"

#include "menus/robot_display.h"
#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"

namespace ib {

void Textmeshsize::shown() {
    if (auto* own = object().get<Text3D>()) _Thistext = own;
    if (designedSize_ == 0) designedSize_ = _Thistext->fontSize;

    const float excess = std::max(0.f, float(decodeUtf8(_Thistext->text).size()) - Maxlength);
    const float smallest = std::min(designedSize_, std::ceil(designedSize_ * 3 / 5));
    _Thistext->fontSize = std::max(smallest, designedSize_ - std::ceil(excess / 4));

    if (!contains(prefs().getText(languageSetup::kLanguageKey), "english")) CheckNextline();
    if (NextlineCheckforalllanguages) restartTimer("CheckNextline", 0.1f, &Textmeshsize::CheckNextline);
}

void Textmeshsize::CheckNextline() {
    if (!Requrienextline) return;
    std::u32string text = decodeUtf8(_Thistext->text);
    const std::size_t gap = text.find_first_of(U" \t\n", (text.size() + 1) / 2);
    if (gap == text.npos) return;
    text[gap] = U'\n';
    _Thistext->text = encodeUtf8(text);
}

void Instanceobject::created() {
    obj = world().spawn(object().name + " display", _Prefab);
    obj->setPosition(object().position());
    obj->setRotation(object().rotation());
}

void Instanceobject::firstFrame() {
    auto* display = obj->get<Enablecharacters>();
    if (Ingame || Ischild || Isdailychallenge) obj->setParent(&object());

    if (Ingame) {
        object().setParent(nullptr);
        if (display) display->IsUpgradepage = false;
    } else if (Ischild) {
        object().hide();
    } else if (Isdailychallenge) {
        for (Object* model : obj->children()) model->localScale = Vec3(1);
        if (display && _Dailychallengobj) _Dailychallengobj(*display);
    } else if (display) {
        wireCarousel(*display);
    }
}

void Instanceobject::wireCarousel(Enablecharacters& carousel) {
    carousel.Chareffect = Chareffect;
    for (Object* child : _Assigntoall->children()) {
        if (auto* button = child->get<Selectcharacter>()) button->_Enablecharref = carousel;
    }
}

} // namespace ib
