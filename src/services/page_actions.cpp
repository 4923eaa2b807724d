// What the configuration service does when a page reports itself, and its calls to the device.
#include "platform/core/clocks.h"
#include "platform/core/log.h"
#include "platform/core/scenes.h"
#include "platform/device/analytics.h"
#include "platform/device/plugin.h"
#include "platform/storage/preferences.h"
#include "services/config_xml.h"
#include "services/game_configs.h"
#include "services/plus_buttons.h"
#include "services/reports.h"
#include "shell/localisation.h"

namespace ib {

// Hides the recommend button whatever the page, then runs the page's list of actions before
// sending the page's event to this object's components. The level and theme are only logged, and
// an unknown page gets nothing more.
void gameConfigs::runActions(std::string_view page, int level, int theme) {
    hidePlusButtons();
    log::debug("Page {} (level {}, theme {}) in {}", page, level, theme, scenes().currentName());

    // The other pages call loadActions directly, so they run their actions without a tracked
    // event.
    const auto run = [this](const Actions& actions, std::string_view hit) {
        loadActions(actions);
        trackEvent("pagesn", hit);
    };
    if (page == MENU_page) {
        run(MENUfs, "Menu");
        checkStoreVersion();
        // A missing answer is sent as empty text, which still lets myreferrer retry a referrer
        // left pending earlier.
        object().send("myreferrer", {.text = callPlugin(Plugin::kMainClass, "getReferrernow").value_or("")});
        object().send("onMenuPageAdEvent");
    } else if (page == INGAME_page) {
        run(INGAMEfs, "INGame");
        object().send("onIngamePageEvent");
    } else if (page == LEVELCOMPLETE_page || page == LEVELFAIL_page) {
        page == LEVELCOMPLETE_page ? run(LEVELCOMPLETEfs, "LComplete") : run(LEVELFAILfs, "LFail");
        // Completed and failed levels share this event, so a receiver cannot tell them apart by
        // its name.
        object().send("onLevelCompletePageAdEvent");
    } else if (page == OTHER_page) {
        loadActions(OTHERSfs);
        object().send("onOthersPageAdEvent");
    }
}

void gameConfigs::loadActions(const Actions& actions) {
    for (const std::string& action : actions) {
        if (action == ACTION_Admob && needAdRotation && nextRotAdIs == 2) {
            // Skips the rate prompt too, since that is offered only inside showAbMobAdFinal5.
            if (!isInterstitialDue()) continue;
            nextRotAdIs = 1;
            showAbMobAdFinal5();
            // Must follow the call: stamped earlier, the time would make the interstitial look not
            // due, and the call would turn to the rate prompt. The stamp also restarts the wait
            // when the plugin had nothing to show.
            adshowenAt = frameClock().time();
        } else if (action == ACTION_Admob || action == ACTION_Chart) {
            showAbMobAdFinal5();
        }
    }
}

bool gameConfigs::isInterstitialDue() const {
    // The initial -90 makes the first interstitial due as soon as the clock passes 0 with a timer
    // of 90. After one at 100 seconds, the next is due past 190.
    return frameClock().time() > adshowenAt + AdmobTimer;
}

void gameConfigs::showAbMobAdFinal5() {
    if (!isInterstitialDue()) return offerRating();

    // The plugin's answer is shorter than this when it had nothing to show.
    constexpr std::size_t kShownLength = 3;
    const std::string answer = callPlugin(Plugin::kMainClass, "SHOWADMOB").value_or("");
    log::debug("SHOWADMOB answered {} characters", answer.size());
    // A failed call counts as an empty answer and ends here too. The time is not stamped at this
    // point.
    if (answer.size() < kShownLength) return;

    nextRotAdIs = 2;
    adshowenAt = frameClock().time();
    // The next interstitial is requested well after this one: with requestAt at 75, after 75
    // seconds, or 150 under rotation.
    startTimer("nextRequest", float(requestAt) * (needAdRotation ? 2 : 1), &gameConfigs::nextRequest);
    trackEvent("ADS2", "admob", "done");
}

void gameConfigs::nextRequest() {
    callPlugin(Plugin::kMainClass, "LOADADMOB");
}

void gameConfigs::offerRating() {
    const double now = frameClock().time();
    // With a spacing of 60 the first prompt can come once the clock has passed 61, as popUpTiming
    // starts at 1.
    if (ratingTimeInSec == 0 || now <= popUpTiming + ratingTimeInSec) return;
    // Only the exact text "false" lets the prompt through.
    if (prefs().getText(kRatedKey) != "false") return log::debug("The player has already rated the game");

    jarclass("SHOWRATING",
             localised("If you enjoy playing {}, please take a moment to rate it. Thanks for the support!", gameName));
    // The doubled spacing is added to the one in the test above, so prompts lie three spacings
    // apart: with 60, one at 70 sets 190, and the next must wait until after 250.
    popUpTiming = now + 2.0 * ratingTimeInSec;
}

void gameConfigs::checkStoreVersion() {
    log::debug("Store version {}, installed version {}", playStoreVersion, myversionCode);
    if (!isNewerVersion(playStoreVersion, myversionCode)) return;
    log::info("The store has the newer version {}", playStoreVersion);
    if (updatePopup) updatePopup->show();
}

void gameConfigs::jarclass(const std::string& method, const std::string& message) {
    callPlugin(Plugin::kMainClass, method, {message});
    log::debug("{} {}", method, message);
}

void gameConfigs::ShareNative300Dudiz() {
    // Static, so it can be called before the service exists or the document is parsed; both cases
    // share nothing.
    if (!mee || !mee->xmlDoc) return;
    try {
        // A missing link throws ConfigError, which is caught below so that a share button cannot
        // bring down its caller.
        const std::string link = requiredValue(configSection(*mee->xmlDoc, "gamedata"), "urlFB");
        callPlugin(Plugin::kMoreGamesClass, "nativeshare", {link, mee->gameName});
    } catch (const ConfigError& error) {
        log::error("There is nothing to share: {}", error.what());
    }
}

void gameConfigs::FeedBack(const std::string& page) {
    const std::string body = "\n\n\nLevels Unlocked=" + std::to_string(prefs().getInt("levelsUnlocked"));
    callPlugin(Plugin::kMainClass, "sendGmail", {gameName + " Feedback" + page, body});
}

void gameConfigs::AN_Button_Callfunction() {
    if (PlusButtonsAPIExample::mee) PlusButtonsAPIExample::mee->CallAN_button();
}

} // namespace ib
