/*
 * Connects the plugin's messages to the game's stored state and keeps the list of other games to
 * promote. The constructor registers the handlers, created() finds out whether the player is new,
 * and firstFrame() fills in starting values. Later gameConfigs calls setMoreGames() while it
 * applies a parsed document, and the pictures arrive one by one after that.
 */
#include "services/config_companion.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/device/links.h"
#include "platform/net/web.h"
#include "services/config_xml.h"
#include "services/exit_page.h"
#include "services/game_configs.h"
#include "services/plus_buttons.h"
#include "shell/game_enums.h"
#include "shell/stored_values.h"

namespace ib {

// The texts are the names under which the plugin sends its messages, so they have to match it
// letter for letter.
GameConfigs2015::GameConfigs2015() {
    onMessage("myreferrer", &GameConfigs2015::myreferrer);
    onMessage("OnEmail", &GameConfigs2015::OnEmail);
    onMessage("webviewcallback", &GameConfigs2015::webviewcallback);
    onMessage("onMenuPageAdEvent", &GameConfigs2015::onMenuPageAdEvent);
    onMessage("OnRateClicked", [](const std::string& answer) {
        if (answer == "yes") prefs().setFlag(gameConfigs::kRatedKey, true);
    });
    // The message carries an error text; an empty one means the sharing succeeded.
    onMessage("finishedSharingEvent", [](const std::string& error) {
        if (error.empty()) prefs().setInt("gplussharedone", 1);
    });

    onMessage("authenticationSucceededEvent",
              [](const std::string& text) { prefs().setText(PGS_KEY, text + "sucess"); });
    onMessage("HandleauthenticationFailedEvent", &GameConfigs2015::HandleauthenticationFailedEvent);
    onMessage("userSignedOutEvent", [] { prefs().remove(PGS_KEY); });
    for (const char* event : {"loadSnapshotFailedEvent", "saveSnapshotFailedEvent", "saveSnapshotSucceededEvent"}) {
        // Captures the pointer by value. It points to a string literal, which outlives the loop.
        onMessage(event, [event](const std::string& error) { log::info("{} {}", event, error); });
    }
}

void GameConfigs2015::created() {
    constexpr const char* kKnownUserKey = "newuser";
    object().keepAcrossScenes();
    // Has to come before the store below, which creates the key; afterwards each player would look
    // like a known one.
    isNewUser = !prefs().has(kKnownUserKey);
    storeIfAbsent(kKnownUserKey, "false");
}

void GameConfigs2015::firstFrame() {
    // These four only fill gaps, so saved progress stays: a new player starts with 10 coins and 3
    // keys, a returning one keeps theirs.
    storeIfAbsent(GameEnums::Distance, 0);
    storeIfAbsent(GameEnums::Coins, 10);
    storeIfAbsent(GameEnums::Keys, 3);
    storeIfAbsent(GameEnums::missionsUnlocked, 1);
    addToStored("gameOpenCount");
    addToStored("fbloginandinvite");
}

// Needs gameConfigs::mee with its xmlDoc set. The two lists run in parallel, the same index being
// the same game, and are cleared first so that a second document does not add to them. A missing
// value throws ConfigError, which leaves the games read so far in the lists.
void GameConfigs2015::setMoreGames() {
    const pugi::xml_document& document = *gameConfigs::mee->xmlDoc;
    const std::string folder = requiredValue(configSection(document, "gamedata"), "FolderLocation");
    allMoregamesImgData.clear();
    allMoregamesLinkData.clear();
    for (const pugi::xml_node game : document.child("gameconfigs").children("moregame")) {
        const std::string package = requiredValue(game, "packageID");
        const auto parts = split(package, '.');
        // The third part names the picture: "com.studio.runner" gives the folder followed by
        // "runner.jpg". Two parts would leave parts[2] out of range.
        if (parts.size() < 3) throw ConfigError("the package id \"" + package + "\" has fewer than three parts");
        allMoregamesImgData.push_back(folder + parts[2] + ".jpg");
        allMoregamesLinkData.push_back(storeLink(package));
        loadMgImage(allMoregamesImgData.size() - 1);
        log::debug("More games: {} {}", allMoregamesImgData.back(), allMoregamesLinkData.back());
    }
}

void GameConfigs2015::loadMgImage(std::size_t entry) {
    const std::string& url = allMoregamesImgData.at(entry);
    // The callback holds its own copy of the address, because the list may have been cleared by
    // the time the picture arrives. If the address already has a picture, emplace() keeps that
    // one.
    web().getPicture(url, [url](PicturePtr picture) {
        if (picture) MoreGameImages.emplace(url, std::move(picture));
    });
}

void GameConfigs2015::shareFBWithRef(const std::string& message) {
    gameConfigs::jarclass("shareFB", message);
}

void GameConfigs2015::webviewcallback(const std::string& showing) {
    // Only the answer "false" says that the web page is gone; other answers leave the flags alone.
    if (showing != "false" || !QeldoMoreGames::mee) return;
    QeldoMoreGames::mee->IsExitShowing = false;
    QeldoMoreGames::mee->IsMoreGamesShowing = false;
}

void GameConfigs2015::HandleauthenticationFailedEvent(const std::string& reason) {
    log::info("The games service refused the sign-in: {}", reason);
    ShowAchievementsOnSignIn = false;
    ShowLeaderBoardsOnSignIn = false;
    prefs().remove(PGS_KEY);
}

void GameConfigs2015::onMenuPageAdEvent() {
    if (PlusButtonsAPIExample::mee) PlusButtonsAPIExample::mee->CreatePlusButtons();
    hidePlusButtons();
}

} // namespace ib
