/*
 * Answers the game's plugin calls on a device that has neither class. `call` picks the class by
 * name, and a chain of comparisons picks the method: an empty text means done with nothing to
 * return, none means unknown. Later answers are queued with HouseAds and sent to the receiver
 * object in a later frame. Arguments are read with `at`, so a call that brings too few throws.
 */
#include "platform/device/local_plugin.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/device/house_ads.h"
#include "platform/device/links.h"
#include "platform/storage/settings.h"

namespace ib {
namespace {

/// Compared with the store's as a decimal number.
constexpr const char* kVersionName = "1.0";

// The receiver is looked up when the message is due, since the scene may have changed after the
// call. Without an active one the answer is dropped: the task returns true either way and is not
// tried again.
void answerLater(std::string method, std::string text) {
    HouseAds::current().poll([method = std::move(method), text = std::move(text)] {
        if (Object* receiver = world().find(Plugin::kReceiver)) receiver->send(method, {.text = text});
        return true;
    });
}

void notify(const std::string& message) {
    log::debug("Notice: {}", message);
    if (DeviceScreen::current) DeviceScreen::current->showNotice(message);
}

void share(const std::string& text) {
    if (Links::current().copy) Links::current().copy(text);
    notify("copied to the clipboard");
}

void askForRating(const std::string& question) {
    // The player is asked only if a yes can lead to the store page. Otherwise no OnRateClicked
    // message follows.
    if (!DeviceScreen::current || !canOpenLink(ownStoreLink())) return;
    DeviceScreen::current->askForRating(question, [](bool agreed) {
        if (agreed) openLink(ownStoreLink());
        answerLater("OnRateClicked", agreed ? "yes" : "no");
    });
}

void composeMail(const std::string& subject, const std::string& body) {
    const std::string address = settings().text("feedbackAddress");
    if (address.empty()) return;
    // Subject and body must be encoded: a raw space would make isAllowed refuse the whole address,
    // and an "&" would start a new field.
    openLink(fmt::format("mailto:{}?subject={}&body={}", address, percentEncode(subject), percentEncode(body)));
}

// Matches by prefix, for both classes. "nativeshare" does not start with "share", so it reaches
// its own branch, which takes a link and a text.
bool isShare(std::string_view method) {
    return method.starts_with("share") || method == "WhatsAppShare";
}

std::optional<std::string> callMoreGames(std::string_view method, const Plugin::Arguments& arguments) {
    if (isShare(method)) {
        share(arguments.at(0));
    } else if (method == "nativeshare") {
        // A store link leads nowhere on a device with no store configured: the game's own page stands in.
        auto address = resolveLink(arguments.at(0));
        if (!address) address = resolveLink(settings().text("shareLink"));
        if (!address)
            log::warn("Sharing copies no link: neither \"{}\" nor the setting shareLink leads anywhere",
                      arguments.at(0));
        // The text "Play" is copied with a space and the address after it, or alone when no link
        // resolves.
        share(address ? arguments.at(1) + " " + *address : arguments.at(1));
    } else if (method == "showWebView") {
        // The browser is a program of its own: there is nothing to preload, and the game is never covered.
        if (arguments.at(2) != "justloaddontshow") openLink(arguments.at(0));
        // Sent for a preload as well as for a page that was opened.
        answerLater("webviewcallback", "false");
    } else if (method == "showRatePopup") {
        askForRating(arguments.at(0));
    } else if (method == "showToastMessage") {
        notify(arguments.at(0));
    } else {
        return std::nullopt;
    }
    return "";
}

} // namespace

std::optional<std::string> LocalPlugin::call(std::string_view type, std::string_view method,
                                             const Arguments& arguments) {
    if (type == kMainClass) return callMain(method, arguments);
    return type == kMoreGamesClass ? callMoreGames(method, arguments) : std::nullopt;
}

std::optional<std::string> LocalPlugin::callMain(std::string_view method, const Arguments& arguments) {
    if (method == "getVersionName") return kVersionName;
    if (method == "getReferrernow") return settings().text("installReferrer");
    if (method == "SHOWADMOB") {
        // Needs a LOADADMOB or SetIDsToJar since the last showing, and a card in stock. If only
        // the stock is lacking, the flag stays set and a later call can succeed without another
        // load.
        if (!interstitialLoaded_ || !HouseAds::current().isReady(false)) return "no";
        interstitialLoaded_ = false;
        HouseAds::current().show(false);
        return "shown";
    }

    if (method == "LOADADMOB") {
        interstitialLoaded_ = true;
    } else if (method == "SetIDsToJar") {
        interstitialLoaded_ = true;
        const std::string address = settings().text("contactEmail");
        answerLater("OnEmail", address.empty() ? "no" : address);
    } else if (method == "SHOWRATING") {
        askForRating(arguments.at(0));
    } else if (method == "showUnityMsg") {
        notify(arguments.at(0));
    } else if (method == "sendGmail") {
        composeMail(arguments.at(0), arguments.at(1));
    } else if (isShare(method)) {
        share(arguments.at(0));
    } else {
        return std::nullopt;
    }
    // Reached by each branch above that knew the method but has no text to return at once.
    return "";
}

} // namespace ib
