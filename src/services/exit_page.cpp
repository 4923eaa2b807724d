/*
 * Decides what going back means in each scene and runs the exit popups, the more-games panel and
 * the promoted game's link and picture. Show() and Hide() look at the current scene's name and at
 * objects found in the world, then switch a popup or pass a message on to the scene's own
 * controller. The promotion comes from the configuration document, so init() has an effect only
 * once that is parsed. The more-games links and pictures are those GameConfigs2015 collected, and
 * QeldoMoreGames hands its requests to the plugin.
 */
#include "services/exit_page.h"

#include "platform/core/log.h"
#include "platform/core/scenes.h"
#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/device/links.h"
#include "platform/device/plugin.h"
#include "platform/net/web.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "services/config_companion.h"
#include "services/config_xml.h"
#include "services/game_configs.h"
#include "shell/scene_loader.h"

namespace ib {
namespace {

// The routing knows the scenes of the maker's other games by parts of their names, and this game's by its own.

bool inPlayScene() {
    const std::string& scene = scenes().currentName();
    return contains(scene, "Game_") || scene.starts_with(Scenenames::ArenaPrefix);
}

bool inMenuScene() {
    const std::string& scene = scenes().currentName();
    return contains(scene, "MENU") || scene == Scenenames::Menupage;
}

/// The menu's own page, with none of its other pages over it.
bool atMenuRoot() {
    // This game's menu keeps a stack of open pages, which has to be empty. Other menu scenes are
    // judged by their objects: "Menu" present and "StorePage" absent.
    if (scenes().currentName() == Scenenames::Menupage) return BackNavController::openPages().empty();
    return world().find("Menu") && !world().find("StorePage");
}

void sendTo(std::string_view name, std::string_view message) {
    // With no object of that name the message is dropped.
    if (Object* receiver = world().find(name)) receiver->send(message);
}

void setShown(Object* popup, bool shown) {
    // A popup that was not assigned is passed over, so callers need no test of their own.
    if (popup) popup->setShown(shown);
}

/// None until the configuration is parsed.
std::optional<pugi::xml_node> exitSection() {
    if (!gameConfigs::mee || !gameConfigs::mee->xmlDoc) return std::nullopt;
    // A parsed document without this section gives an empty node, not nullopt, so callers still
    // have to check its attributes.
    return configSection(*gameConfigs::mee->xmlDoc, "exitpopupimg");
}

} // namespace

void ExitPageImage::created() {
    object().keepAcrossScenes();
    obj = this;
    current = this;
    setShown(exitPop, false);
    setShown(ingameExitPop, false);
}

void ExitPageImage::firstFrame() {
    startTimer("init", 0, &ExitPageImage::init);
}

// Called from the first frame and again by applyDocument(), so it does not matter which of page
// and document is ready first. With a document, a missing "linkto" or "img" throws ConfigError.
void ExitPageImage::init() {
    const auto section = exitSection();
    if (!section) return;
    linkToTryMe = requiredValue(*section, "linkto");
    linkToTryMeImageLink = requiredValue(*section, "img");
    log::debug("Exit image loading in start....");
}

bool ExitPageImage::offered() const {
    return !GameConfigs2015::allMoregamesLinkData.empty();
}

void ExitPageImage::Show() {
    // An open more-games panel takes the whole call: it closes and nothing else happens.
    if (moregamesPop && moregamesPop->isShown()) return moregamesPop->hide();
    object().show();
    // Only a running level gets the in-game popup. In a scene such as "Game_Desert" with
    // isLevelCompleted set, the next branch sends "GoHome" instead.
    if (inPlayScene() && !isLevelCompleted && !isLevelFailed) {
        setShown(ingameExitPop, true);
    } else if (!inMenuScene()) {
        sendTo("GAMECONTROLLER", "GoHome");
    } else if (atMenuRoot() && !world().find("DailBonus")) {
        setShown(exitPop, true);
    } else {
        // Another menu page or the "DailBonus" object is open, so the menu is asked to step back
        // rather than offer the exit.
        sendTo("Canvas_Menu", "CheckBack");
    }
}

void ExitPageImage::Hide() {
    object().hide();
    setShown(moregamesPop, false);
    // Unlike Show(), this ignores whether the level has ended, so a popup opened during play is
    // still closed afterwards.
    if (inPlayScene()) {
        setShown(ingameExitPop, false);
    } else if (inMenuScene() && !atMenuRoot()) {
        sendTo("Canvas_Menu", "CheckBack");
    } else {
        setShown(exitPop, false);
    }
}

void ExitPageImage::ExitYes() {
    application().quit();
}

void ExitPageImage::showMoreGames() {
    object().show();
    setShown(moregamesPop, true);
}

void ExitPageImage::AfterClick() {
    const auto section = exitSection();
    // Needs init() to have stored a link of more than two characters, though the link opened is
    // read afresh from the document.
    if (!section || !section->attribute("linkto") || linkToTryMe.size() <= 2) return;
    const std::string link = section->attribute("linkto").value();
    log::info("Opening the promoted game {}", link);
    openLink(link);
}

// A link ending in "com.studio.runner" gives "Runner".
std::string ExitPageImage::gameName(const std::string& storeLink) {
    // A store link ends in the package id, whose last part names the game.
    std::string name = split(storeLink, '.').back();
    // The test matters because substr(1) throws on an empty string.
    if (!name.empty()) name = toUpper(name.substr(0, 1)) + name.substr(1);
    return name;
}

// Belongs to the first game in the list, the one moregamesTarget() opens. Null while the list is
// empty or the picture has not arrived.
PicturePtr ExitPageImage::promotedPicture() {
    const auto& pictures = GameConfigs2015::allMoregamesImgData;
    if (pictures.empty()) return nullptr;
    const auto found = GameConfigs2015::MoreGameImages.find(pictures.front());
    return found == GameConfigs2015::MoreGameImages.end() ? nullptr : found->second;
}

void ExitPageImage::moregamesTarget() {
    if (const auto& links = GameConfigs2015::allMoregamesLinkData; !links.empty()) openLink(links.front());
}

void ExitPageImage::FeedBack(const std::string& page) {
    if (gameConfigs::mee) gameConfigs::mee->FeedBack(page);
}

void ExitPageImage::LoadImage() {
    log::debug("Exit image loading....");
    // Uses the address stored by init(), so that has to have run. The answer comes later: a failed
    // load keeps the present picture, and Exitpageimage is tested on arrival.
    web().getPicture(linkToTryMeImageLink, whileAlive([this](PicturePtr picture) {
                         if (!picture) return;
                         log::debug("Exit image loaded....");
                         if (Exitpageimage) Exitpageimage->picture = std::move(picture);
                     }));
}

void QeldoMoreGames::call(std::string_view method, std::string argument) {
    callPlugin(Plugin::kMoreGamesClass, method, {std::move(argument)});
}

void QeldoMoreGames::ShowRatePopup(const std::string& gameName) {
    log::debug("Showing Rate popup");
    call("showRatePopup", gameName);
}

void QeldoMoreGames::ShowToast(const std::string& message) {
    log::debug("Showing Rate popup");
    call("showToastMessage", message);
}

// Gives empty text when no developer id is set. The id is encoded because it becomes part of a
// query.
std::string QeldoMoreGames::developerLink() {
    const std::string developer = settings().text("storeDeveloperId");
    return developer.empty() ? "" : "market://search?q=pub:" + percentEncode(developer);
}

void QeldoMoreGames::ShowMoreGames() {
    openLink(developerLink());
}

} // namespace ib
