/*
 * Starts scene loads and shows their progress as a percentage. loadScene hands a request to the
 * loader registered in mee, or straight to the scene system when there is none. The loader keeps
 * the load object it gets back, and update reads its progress until sceneLoaded hides the label.
 */
#include "shell/scene_loader.h"

#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/wallet.h"

namespace ib {

std::string Scenenames::firstPlayable() {
    return prefs().getFlag(storeManager::Showtutorial) ? Menupage : arena(1);
}

void AsyncLoading::setNLoadLevel(std::string_view scene, float limit) {
    progressLimit = limit;
    enableLoading();
    AsyncOperationObj = scenes().loadWithProgress(scene, kShortestLoadSeconds);
}

void AsyncLoading::enableLoading() {
    if (!loadingText) return;
    loadingText->object().show();
    loadingText->text.clear();
}

void AsyncLoading::hideLoading() {
    if (mee) mee->progressLimit = defaultProgressLimit;
    if (loadingText) loadingText->object().hide();
}

void AsyncLoading::update() {
    if (!AsyncOperationObj || !loadingText) return;
    // With the default factor of 1.15, a progress of 0.5 gives 57, and the clamp holds 100 from
    // about 0.87 on.
    const int percent = int(std::clamp(AsyncOperationObj->progress * progressLimit, 0.f, 1.f) * 100);
    // The label only climbs: a page that set progressVal to 30 keeps its own text until the load
    // passes 30.
    if (percent <= progressVal) return;
    progressVal = percent;
    loadingText->text = std::to_string(percent) + "%";
}

void loadScene(std::string_view scene, float progressLimit) {
    if (AsyncLoading::mee) {
        AsyncLoading::mee->setNLoadLevel(scene, progressLimit);
    } else {
        scenes().loadWithProgress(scene);
    }
}

} // namespace ib
