// Parsing the configuration document and applying its values.
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/device/plugin.h"
#include "services/config_companion.h"
#include "services/config_xml.h"
#include "services/exit_page.h"
#include "services/first_scene_loader.h"
#include "services/game_configs.h"
#include "shell/localisation.h"
#include "shell/stored_values.h"

namespace ib {
namespace {

// Throws for a missing attribute as well as for text that is no number, so either one ends
// applyDocument() at that point.
float requiredDecimal(pugi::xml_node section, const char* attribute) {
    const auto value = parseFloat(trim(requiredValue(section, attribute)));
    if (!value) throw ConfigError(fmt::format("\"{}\" is not a number", attribute));
    return *value;
}

// The assign() overloads let readOptional() handle each type alike. They return false when the
// text cannot be read; plain text always can.
bool assign(std::string& target, std::string_view text) {
    target = text;
    return true;
}

// Text that is no number leaves the target at its old value.
bool assign(int& target, std::string_view text) {
    const auto number = parseInt(trim(text));
    target = number.value_or(target);
    return number.has_value();
}

// Reads "3_7_12" as 3, 7 and 12. The numbers gather in a separate list, so that one bad part, as
// in "3_x", leaves the target whole.
bool assign(std::vector<int>& target, std::string_view text) {
    std::vector<int> levels;
    for (const std::string& level : split(text, '_')) {
        if (!assign(levels.emplace_back(), level)) return false;
    }
    target = std::move(levels);
    return true;
}

/// A value of one character counts as absent.
template <class T>
void readOptional(pugi::xml_node section, const char* attribute, T& target) {
    const std::string_view text = section.attribute(attribute).value();
    // So a Rateamount of "5" is passed over and the default stays, while "50" is read. A missing
    // attribute or section gives empty text and is passed over too.
    if (text.size() > 1 && !assign(target, text)) log::error("Configuration: \"{}\" is not a number", attribute);
}

bool isPortrait() {
    return ImageLoader::mee && ImageLoader::mee->isPortraitGame;
}

void preloadExitPage(const pugi::xml_document& document) {
    // The link in "mg1" decides for both orientations whether there is an exit page. Once it is
    // there, a landscape game must have its own in "mg2", or requiredValue() throws.
    if (!configSection(document, "mg1").attribute("exitlinkto")) return;
    QeldoMoreGames::ExitPageURL = requiredValue(configSection(document, isPortrait() ? "mg1" : "mg2"), "exitlinkto");
    callPlugin(Plugin::kMoreGamesClass, "showWebView",
               {QeldoMoreGames::ExitPageURL, gameConfigs::gamePackageID, "justloaddontshow"});
}

} // namespace

void gameConfigs::forlocalXML() {
    // Skips a missing asset and one of two characters or fewer.
    if (textAsset && textAsset->size() > 2) xmlparseNSetData(*textAsset);
}

void gameConfigs::xmlparseNSetData(std::string_view text) {
    try {
        const auto document = std::make_shared<pugi::xml_document>();
        const pugi::xml_parse_result parsed = document->load_buffer(text.data(), text.size());
        if (!parsed) throw ConfigError(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
        // Replaced only after a successful parse, so a syntax error leaves the earlier document in
        // use. A ConfigError from applyDocument() comes later and leaves the new one in place.
        xmlDoc = document;
        applyDocument();
    } catch (const ConfigError& error) {
        log::error("The configuration document is broken: {}", error.what());
    }
}

// The order matters: a required value that is missing throws and skips all that follows. The
// optional offers come last, as they cannot fail that way.
void gameConfigs::applyDocument() {
    const auto menuAd = configSection(*xmlDoc, "mpad");
    // "need" is read before testingBuild is looked at, so the document must have it even in a
    // testing build.
    const bool needMenuAd = requiredValue(menuAd, "need") == "true" || testingBuild;
    if (needMenuAd) {
        // No picture is shown for it, but a document that asks for one has to name it.
        requiredValue(menuAd, isPortrait() ? "img1" : "img2");
        requiredValue(menuAd, "linkto");
    }

    const auto game = configSection(*xmlDoc, "gamedata");
    // With "0_12a_3", the second part puts ACTION_Chart in the menu and in-game lists and turns
    // rotation on, and the third puts ACTION_Admob in the level-complete list. The first part is
    // not used here.
    const auto pages = split(requiredValue(game, "st"), '_');
    if (pages.size() < 3) throw ConfigError("\"st\" has fewer than three parts");
    applyPacing();
    ImageLoader* loader = ImageLoader::mee;
    if (loader && needMenuAd) loader->loadImageForMenuAd();
    // A testing build turns "0", no pages, into "1", so that the menu list still gets an entry.
    applyPageString(pages[1] == "0" && testingBuild ? "1" : pages[1], ACTION_Chart);
    applyPageString(pages[2], ACTION_Admob);
    storeIfAbsent(kRatedKey, "false");
    if (loader && !needMenuAd) startTimer("loadmenusomedelay", float(loader->menuLevelLoadTime), loadmenusomedelay);

    playStoreVersion = requiredValue(game, "gameversion");
    LcAdDelay = requiredDecimal(game, "lcaddelay");
    LfAdDelay = requiredDecimal(game, "lfaddelay");
    // init() reads its links from xmlDoc, which is already the new document. A missing link throws
    // and ends the apply here.
    if (ExitPageImage::obj) ExitPageImage::obj->init();
    shareDynamicLink = requiredValue(game, "urlFB");
    Ref(object().get<GameConfigs2015>())->setMoreGames();
    preloadExitPage(*xmlDoc);
    // Listeners run before applyOffers(), so they cannot count on this document's rating and
    // sharing values.
    languageSetup::configurationReadEvent.raise();
    applyOffers();
}

void gameConfigs::applyPacing() {
    // The next interstitial is asked for this long before it is due.
    constexpr int kLeadSeconds = 15;
    const std::string_view delay = configSection(*xmlDoc, "gamedata").attribute("adtoaddelay").value();
    if (!delay.empty() && !assign(AdmobTimer, delay)) log::error("Configuration: \"adtoaddelay\" is not a number");
    const bool brief = AdmobTimer < kLeadSeconds;
    // An AdmobTimer of 60 gives requestAt 45 and adshowenAt -60. One of 10 is shorter than the
    // lead and gives 1 and -1. Both are worked out even when the document has no delay, from the
    // timer's present value.
    requestAt = brief ? 1 : AdmobTimer - kLeadSeconds;
    adshowenAt = brief ? -1 : -AdmobTimer;
}

void gameConfigs::applyPageString(std::string_view pages, const char* action) {
    const std::array lists{&MENUfs, &INGAMEfs, &LEVELCOMPLETEfs, &LEVELFAILfs, &OTHERSfs};
    for (const char page : pages) {
        // The digits 1 to 5 pick a list by position, so '3' means LEVELCOMPLETEfs. Other
        // characters, 'a' aside, are ignored, and a repeated digit adds the action again.
        if (page >= '1' && page <= '5') lists[page - '1']->emplace_back(action);
        if (page == 'a') needAdRotation = true;
    }
}

void gameConfigs::applyOffers() {
    const auto rate = configSection(*xmlDoc, "rate");
    readOptional(rate, "ratingPopupInThisLevels", ratingPopupInThisLevels);
    readOptional(rate, "rateText", rateText);
    readOptional(rate, "Rateamount", Rateamount);

    const auto share = configSection(*xmlDoc, "share");
    readOptional(share, "sharePopupInThisLevels", sharePopupInThisLevels);
    readOptional(share, "shareText", shareText);
    readOptional(share, "shareamountinlevelcomplete", Shareamountinlevelcomplete);

    readOptional(configSection(*xmlDoc, "galarypopup"), "show", Gallerypagestatus);
    readOptional(configSection(*xmlDoc, "duelwar"), "Showvideobutton", Showvideostatus);
}

} // namespace ib
