// The cross-promotion pages: the kept exit page, the more-games popup, and the bridge to the more-games plugin.
#pragma once

#include "platform/core/per_run.h"
#include "platform/graphics/picture.h"
#include "shell/exit_dialogs.h"
#include "shell/page_stack.h"

namespace ib {

class Image;

/// Show and Hide route by the names of the scene and of its objects: see exit_page.cpp.
class ExitPageImage : public ExitPromotion {
public:
    static inline Ref<ExitPageImage> obj;
    static inline std::string& linkToTryMe = perRun<std::string>();
    static inline std::string& linkToTryMeImageLink = perRun<std::string>();
    static inline bool& isLevelCompleted = perRun(false);
    static inline bool& isLevelFailed = perRun(false);

    Ref<Object> exitPop, ingameExitPop, moregamesPop;
    Ref<Image> Exitpageimage;

    /// Takes the links from the configuration once that is parsed. Throws ConfigError when they are missing.
    void init();
    /// While the configuration lists another game.
    bool offered() const override;
    void Show() override;
    void Hide();
    void ExitNo() { Hide(); }
    void ExitYes();
    void showMoreGames();
    void AfterClick();
    void moregamesTarget();
    /// The name of the game that a store link leads to.
    static std::string gameName(const std::string& storeLink);
    /// The picture of the first game that the configuration lists, once it has arrived.
    static PicturePtr promotedPicture();
    void FeedBack(const std::string& page);
    void LoadImage();

private:
    void created() override;
    void firstFrame() override;
};

class Moregamespopup : public Page {
public:
    void Yesbtnclicked() { Close(); }
};

class QeldoMoreGames : public Component {
public:
    static inline Ref<QeldoMoreGames> mee;
    static inline std::string& ExitPageURL = perRun<std::string>();

    bool IsMoreGamesShowing = false;
    bool IsExitShowing = false;

    void WhatsappShare(const std::string& info, const std::string& url) { call("WhatsAppShare", info + "\n" + url); }
    void TwitterShare(const std::string& info, const std::string& url) { call("shareTwitter", info + "\n" + url); }
    void FBMessangerShare(const std::string& info, const std::string& url) {
        call("shareFBMessenger", info + "\n" + url);
    }
    void ShowRatePopup(const std::string& gameName);
    void ShowToast(const std::string& message);
    /// The store's page of the maker's games; empty while no developer id is set.
    static std::string developerLink();
    void ShowMoreGames();

private:
    void created() override { mee = this; }
    static void call(std::string_view method, std::string argument);
};

} // namespace ib
