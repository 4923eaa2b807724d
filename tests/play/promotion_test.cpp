// With another game in the configuration, the exit questions and the other-games popup show it, by touch.
#include "match/hud.h"
#include "platform/device/links.h"
#include "platform/graphics/picture.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "play/menu_play.h"
#include "shell/page_stack.h"
#include "support/loopback_site.h"

#include <nlohmann/json.hpp>

namespace ib::test {
namespace {

class Promotion : public MenuPlay {
protected:
    Promotion() {
        // A sky over a field, so that a look at the screenshots tells the picture from a blank.
        auto picture = blankPicture(32, 18);
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Four bytes a pixel, row after row: x = 5, y = 2 starts at 4 * (2 * 32 + 5) =
                // 276.
                const std::size_t at = 4 * std::size_t(y * 32 + x);
                const bool sky = y < 11;
                picture->pixels[at] = std::uint8_t(sky ? 90 + 4 * y : 60);
                // The slopes stay within a byte: the sky's green ends at 160 + 4 * 10 = 200, the
                // field's at 150 + 31 = 181.
                picture->pixels[at + 1] = std::uint8_t(sky ? 160 + 4 * y : 150 + x);
                picture->pixels[at + 2] = std::uint8_t(sky ? 240 : 70);
                picture->pixels[at + 3] = 255;
            }
        }
        site.serve("/kite.jpg", encodePng(*picture));
        // The folder address is only known once the loopback site exists, so the configuration is
        // formatted here, before any test starts the game.
        options.game.engine.replacedAssets["data/allcommon.xml"] = fmt::format(
            R"(<gameconfigs><mpad need="false"/><gamedata st="0_0_34" gameversion="1.0" lcaddelay="1" lfaddelay="1"
               urlFB="" FolderLocation="{}/"/><exitpopupimg linkto="" img=""/>
               <moregame packageID="org.maker.kite"/></gameconfigs>)",
            site.url());
        // `storeSite` is the front of the link that expectKiteShown() compares, so the two have to
        // change together.
        replaceFile(folder.path() / "settings.json", nlohmann::json{{"storeSite", "https://store.example.org"}}.dump());
        options.game.networkReachable = true;
    }
    void startAndListen() {
        startInMenu();
        // From here on a link that the game opens is only noted in `opened`, where
        // expectKiteShown() looks for the latest one.
        Links::current().open = [this](const std::string& address) { opened.push_back(address); };
    }
    /// The promoted game as the open popup shows it.
    void expectKiteShown(const std::string& shot) {
        wait(0.5f);
        inspect(shot);
        EXPECT_TRUE(shows("Kite"));
        const auto pictures = world().root().allBelow<Image>();
        // The frame alone is not enough: an active image directly under PromotedPicture must also
        // hold a picture, which fails while nothing has been loaded into it.
        EXPECT_TRUE(std::ranges::any_of(pictures, [](const Image* image) {
            const Object* frame = image->object().parent();
            return image->object().isActive() && frame && frame->name == "PromotedPicture" && image->picture;
        }));
        tap("moregamesTarget");
        EXPECT_EQ(opened.back(), "https://store.example.org/details?id=org.maker.kite");
    }

    LoopbackSite site;
    std::vector<std::string> opened;
};

TEST_F(Promotion, TheMenuAsksToQuitBesideTheGameAndTheBackKeyClosesTheQuestion) {
    startAndListen();
    press(Key::Escape);
    waitFor("ExitNo");
    EXPECT_THAT(pages(), testing::ElementsAre("exitPop"));
    expectKiteShown("promotion_exit");
    press(Key::Escape);
    wait(0.5f);
    EXPECT_FALSE(canTap("ExitNo"));
    EXPECT_THAT(pages(), testing::IsEmpty());

    // The first question was closed by the back key, so it has to be opened afresh before its
    // other answer can be tried.
    press(Key::Escape);
    tapWhenReady("ExitYes");
    EXPECT_TRUE(application().isQuitting());
}

TEST_F(Promotion, TheOtherGamesPopupShowsTheGameFromTheShortcutAndTheSignOnTheStage) {
    startAndListen();
    // Both openers lead to the same popup. Each pass has to close it again, or the next opener
    // would be tried with a page still open.
    for (const char* opener : {"showMoreGames", "MGIcon"}) {
        wait(1);
        inspect(std::string("promotion_menu_") + opener);
        tapWhenReady(opener);
        expectKiteShown(std::string("promotion_more_games_") + opener);
        tap("Close");
        wait(0.5f);
        EXPECT_THAT(pages(), testing::IsEmpty()) << opener;
    }
}

TEST_F(Promotion, ThePausedFightOffersToQuitTheGameBesideIt) {
    startAndListen();
    openMap();
    tap("Level1");
    tapWhenReady("GotoUpgrade");
    tapWhenReady("Gotoingame");
    waitFor("Pausebtn");
    tap("Pausebtn");
    waitFor("Show");
    inspect("promotion_pause");
    tap("Show");
    waitFor("ExitNo");
    // The question stands alone over the paused fight.
    for (const char* behind : {"Pauseresumebtn", "Show", "Pausebtn", "Heavy"}) EXPECT_FALSE(canTap(behind)) << behind;
    expectKiteShown("promotion_in_fight");
    tap("ExitNo");
    wait(0.5f);
    EXPECT_FALSE(canTap("ExitNo"));
    // Answering no goes back one step only: the pause page can be touched again, and the fight has
    // not been resumed.
    EXPECT_TRUE(canTap("Pauseresumebtn"));
}

} // namespace
} // namespace ib::test
