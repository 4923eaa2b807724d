#include "shell/loading_screen.h"

#include "accounts/save_file.h"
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
        loadingprogress();
        repeatTimer("loadingprogress", 1, 0.5f, &loadRotater::loadingprogress);
    }
    if (bg) tween::fadeFrom(*bg, 0, {.time = 2, .delay = 1});
}

void loadRotater::loadingprogress() {
    constexpr int kMostDots = 3;
    dots_ = dots_ % kMostDots + 1;
    loadingTxt->text = localised("Loading") + std::string(dots_, '.');
}

void PanelLoading::hidden() {
    SaveLoadManager::SaveGame();
    SaveLoadManager::LoadGame();
}

bool isSceneLoading() {
    return scenes().isLoading() || world().find<PanelLoading>();
}

} // namespace ib
