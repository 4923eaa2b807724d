/*
 * Builds a button for each language in languageSetup's table and moves them between a folded pile
 * and a grid. A press on one runs selectLang, which marks it, switches the table, stores the
 * choice and then folds the list through langSelectionScreen. The buttons' own texts serve as the
 * language names, so the comparisons depend on their being upper case.
 */
#include "shell/language_panel.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/motion/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"
#include "shell/menu_audio.h"

namespace ib {
namespace {

constexpr std::array<float, 6> Xvalues{-458, -338, -218, -98, 21, 141};
/// The first row, and every later button.
constexpr std::array<float, 2> Yvalues{-60, -105};
constexpr int kArrowChild = 1;

std::string& textOf(Object& button) {
    return Ref(button.getBelow<Text>())->text;
}

} // namespace

void languagePanel::created() {
    Obj = this;
    // The table may not exist yet, in which case the button keeps its own text.
    if (languageSetup::langObj) textOf(*mainLanguage) = toUpper(languageSetup::langObj->localLanguage);
}

void languagePanel::firstFrame() {
    const languageSetup* table = languageSetup::langObj;
    if (!table) return;
    for (const std::string& language : table->languagesList) {
        Object& button = world().spawn(language, languageObj, langParentObj);
        languageList.push_back(button);
        button.localPosition = mainLanguage->localPosition;
        button.localScale = Vec3{1};
        textOf(button) = toUpper(language);
        Object& mark = button.child(kMarkChild);
        // Read from the fresh button, before any tween has changed the mark's size.
        markScale_ = mark.localScale;
        // Works because localLanguage is held in upper case, like the button's text.
        mark.setShown(textOf(button) == table->localLanguage);
    }
    if (!languageList.empty()) log::debug("Name of it {}", languageList.back()->name);
}

void languagePanel::langSelectionScreen() {
    tween::stop(mainLanguage->child(kArrowChild));
    for (std::size_t i = 0; i < languageList.size(); ++i) {
        // langListOpen still holds the state before this press: true means that the buttons now
        // gather at their parent's origin.
        if (langListOpen) {
            tween::moveTo(*languageList[i], {.x = 0, .y = 0}, {.time = 0.15f, .local = true});
        } else {
            // Six columns: button 7 takes x from index 1, -338, and y from the second row, -105.
            tween::moveTo(*languageList[i], {.x = Xvalues[i % Xvalues.size()], .y = Yvalues[i >= Xvalues.size()]},
                          {.time = 0.5f, .local = true});
        }
    }
    if (Ismenustart) {
        const Vec2 place = langListOpen ? Vec2{} : Vec2{566, 20};
        tween::moveTo(*langParentObj, {.x = place.x, .y = place.y}, {.time = 0.1f, .local = true});
    }
    langListOpen = !langListOpen;
    playClick();
}

void languagePanel::selectLang(Object* pressed) {
    log::debug("selectLang::{}", pressed->name);
    // Copied before the loop, so later changes to any label cannot alter what the buttons are
    // compared with.
    const std::string language = textOf(*pressed);
    for (const auto& button : languageList) {
        Object& mark = button->child(kMarkChild);
        if (textOf(*button) != language) {
            mark.hide();
            continue;
        }
        mark.show();
        tween::stop(mark);
        // A grow that was cut short would leave the mark smaller each time.
        mark.localScale = markScale_;
        // Grows from zero to the scale the mark has now, which is why that scale is restored
        // first.
        tween::scaleFrom(mark, {.x = 0, .y = 0}, {.time = 0.3f});
        textOf(*mainLanguage) = toUpper(language);
        // Raises languageSetupEvent, so visible labels change at once. The lookup ignores case, so
        // the upper-case name is found.
        languageSetup::langObj->setLanguage(language);
        prefs().setText(languageSetup::kLanguageKey, language);
        languageSetup::langObj->localLanguage = language;
    }
    // Pressed while the list is open, so this toggle folds it.
    langSelectionScreen();
}

} // namespace ib
