/*
 * Varies the background of a loading screen and animates its text. isSceneLoading also counts a
 * PanelLoading in the world, so callers see loading before the scene system itself has begun.
 */
#include "shell/loading_screen.h"

#include "platform/core/random.h"
#include "platform/core/scenes.h"
#include "platform/core/world.h"
#include "platform/motion/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"

namespace ib {

void Loading::shown() {
    if (!Randombgs.empty()) Bg->picture = rng().pick(Randombgs);
}

void loadRotater::created() {
    if (loadingTxt) {
        // first_ keeps the translated text as the point to which the dots return.
        loadingTxt->text = first_ = localised("Loading.");
        repeatTimer("loadingprogress", 1, 0.5f, &loadRotater::loadingprogress);
    }
    if (bg) tween::fadeFrom(*bg, 0, {.time = 2, .delay = 1});
}

void loadRotater::loadingprogress() {
    // Up to two dots more than the first text has, in whatever language it is.
    constexpr std::size_t kDotsAdded = 2;
    std::string& text = loadingTxt->text;
    text += '.';
    // "Loading." has 8 characters, so it grows to 9 and 10, and the step to 11 resets it. Counting
    // bytes works in any language, because each added dot is one byte.
    if (text.size() > first_.size() + kDotsAdded) text = first_;
}

bool isSceneLoading() {
    return scenes().isLoading() || world().find<PanelLoading>();
}

} // namespace ib
