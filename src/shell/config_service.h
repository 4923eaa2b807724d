// ConfigService: the configuration service as the pages see it: the offers that its document sets, and the pages
// that report to it. The configuration service (gameConfigs) is the one; without it pages report to nobody and make
// none of these offers.
#pragma once

#include "platform/core/per_run.h"
#include "platform/graphics/picture.h"

namespace ib {

class ConfigService : public Component {
public:
    /// The configuration service, while there is one.
    static inline Ref<ConfigService> current;

    static constexpr const char* MENU_page = "menupage";
    static constexpr const char* INGAME_page = "ingamepage";
    static constexpr const char* LEVELCOMPLETE_page = "levelcompletpage";
    static constexpr const char* LEVELFAIL_page = "levelfailpage";
    static constexpr const char* OTHER_page = "otherspage";

    // Seconds from a won and from a lost result to its page report.
    static inline float& LcAdDelay = perRun(1.f);
    static inline float& LfAdDelay = perRun(0.9f);

    /// Pictures that take the place of the gallery's own, and a link for each of the gallery's pictures.
    std::vector<PicturePtr> Alldownloadimages;
    std::vector<std::string> Allgalleryimagelinks;
    std::vector<int> ratingPopupInThisLevels{1, 7, 13, 27, 39, 45, 63};
    std::string rateText = "Would you like to give us Five Star rating..?";
    int Rateamount = 0;
    std::vector<int> sharePopupInThisLevels{10, 18, 33, 49};
    std::string shareText = "Please Share To become populor in User Levels..";
    int Shareamountinlevelcomplete = 0;
    // "true" or "false".
    std::string Gallerypagestatus = "true";
    std::string Showvideostatus = "true";

    virtual void runActions(std::string_view page, int level = 0, int theme = 0) = 0;
    /// Opens the device's share sheet with the game's link.
    virtual void shareGame() = 0;
};

/// A page tells the configuration service, when that exists, that it has opened.
inline void reportPage(std::string_view page) {
    if (ConfigService::current) ConfigService::current->runActions(page);
}

/// The device's share sheet with the game's link, when the configuration service has one.
inline void shareGame() {
    if (ConfigService::current) ConfigService::current->shareGame();
}

} // namespace ib
