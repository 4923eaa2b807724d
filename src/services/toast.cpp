/*
 * Runs one box of text through a timed slide in and out, and shows an update popup when the store
 * has a newer version. SaveFailureNotice feeds the same box from its per-frame update: it queues
 * the paths of damaged saves, shows them one at a time, and reports failing saves only once that
 * queue is empty.
 */
#include "services/toast.h"

#include "accounts/save_file.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/device/plugin.h"
#include "platform/motion/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "services/reports.h"
#include "shell/localisation.h"

namespace ib {

void Toast::showToastMessage(std::string_view message, float seconds, std::string_view detail) {
    cancelTimer("hideToastMessage");
    // Kept for hideToastMessage, whose early slide out takes this long.
    timeToHide = seconds - 0.2f;
    toastMsg->text = localised(message) + std::string(detail);
    // Unscaled, so that a message shown over a paused fight still arrives and leaves.
    tween::stop(*toastBox);
    tween::Options slide{.time = seconds, .ease = Ease::Spring, .local = true, .unscaled = true};
    tween::moveTo(*toastBox, {.y = 0}, slide);
    // Both slides are queued now: with seconds = 3, the box arrives by 3 s, starts back at 4 s and
    // is gone at 7 s.
    slide.delay = seconds + 1;
    tween::moveTo(*toastBox, {.y = kRestY}, slide);
    log::info("TOAST::{}{}", message, detail);
}

void Toast::hideToastMessage() {
    log::debug("hideToastMessage");
    tween::stop(*toastBox);
    tween::moveTo(*toastBox, {.y = kRestY},
                  {.time = timeToHide, .ease = Ease::InBack, .local = true, .unscaled = true});
}

void Toast::checkVersion(std::string_view storeVersion) {
    if (!isNewerVersion(storeVersion, callPlugin(Plugin::kMainClass, "getVersionName").value_or(""))) return;
    openUpdatePopup();
    if (!updateBtnText) return;
    // Showing it again localises it again.
    updateBtnText->object().hide();
    updateBtnText->object().show();
}

void Toast::openUpdatePopup() {
    isUpdatePopUpOpen = true;
    updatePopUp->show();
}

void Toast::no() {
    if (exitPanel) exitPanel->hide();
    // Once openUpdatePopup has run, a no brings the popup back into view.
    if (isUpdatePopUpOpen) updatePopUp->show();
}

void SaveFailureNotice::update() {
    constexpr float kSetAsideSeconds = 3;
    // Collected before the quiet test, so paths that turn up while a message is showing join the
    // queue.
    std::ranges::move(prefs().takeSetAside(), std::back_inserter(setAside_));
    std::ranges::copy(SaveLoadManager::takeSetAside(), std::back_inserter(setAside_));
    if (hasTimer("quiet")) return;
    if (!setAside_.empty()) {
        showToast("damaged progress was set aside as", kSetAsideSeconds, "\n" + setAside_.front().string());
        setAside_.erase(setAside_.begin());
        // Long enough to be read before another message takes the box.
        startTimer("quiet", 2 * kSetAsideSeconds + 1, [] {});
        return;
    }
    if (toldOfFailure_ || !(prefs().isFailing() || SaveLoadManager::isFailing())) return;
    toldOfFailure_ = true;
    showToast("your progress cannot be saved", 2);
}

} // namespace ib
