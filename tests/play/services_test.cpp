// Ads, reports and the game list, on the real device stand-ins and a web server on loopback.
#include "platform/net/web.h"
#include "platform/storage/files.h"
#include "platform/ui/inspection.h"
#include "scenes/kit/kit.h"
#include "scenes/more_games.h"
#include "scenes/shell_parts.h"
#include "scenes/start/start_scenes.h"
#include "services/ad_facade.h"
#include "services/ad_wrapper.h"
#include "services/exit_page.h"
#include "services/game_configs.h"
#include "services/game_list.h"
#include "services/plus_buttons.h"
#include "shell/page_stack.h"
#include "support/loopback_site.h"
#include "support/play_test.h"

namespace ib::test {
namespace {

using testing::UnorderedElementsAre;

// One site, one list of opened links and one count of rewards last for a whole test, while
// startWith may run several times in it. So site.requests() adds up over the starts, and a test
// that starts again must clear or reset what it means to count afresh.
class Services : public PlayTest {
protected:
    /// Starts with these settings, and stops in a scene that holds only the more-games button.
    void startWith(const nlohmann::json& values = nlohmann::json::object()) {
        // Written before start(), so that the run begins with these settings. Each call replaces
        // the whole file, so a key given to an earlier start in the same test is gone in the next.
        // The default argument is an empty object because a null value would be written as "null".
        replaceFile(folder.path() / "settings.json", values.dump());
        options.game.networkReachable = true;
        options.sitsOutAds = false;
        start();
        // Records the address in place of opening it, which lets a test compare the exact links.
        // It is set again after each start.
        Links::current().open = [this](const std::string& address) { opened.push_back(address); };
        waitForScene(kSplashScene);
        scenes().define("Empty", {[] {
                            addPageStack();
                            // Asked while the scene is built, so the settings of this start decide
                            // whether the button exists at all.
                            if (hasMoreGames()) addMoreGames(addCanvas("Canvas"));
                        }});
        driver->loadScene("Empty");
        frames(0.1f);
        // The subscription is tied to the manager of this run. The first test below starts twice
        // and still expects one reward per paid video; a subscription left over from the first
        // start would count it twice.
        admanager::duelwarRewardEvent.subscribe(*admanager::instance, [this] { ++rewards; });
    }
    /// Leaves any ad where it is.
    void frames(float seconds) {
        // Rounded to the nearest whole frame, since the division may land just below the intended
        // count and truncation would then lose a frame.
        for (long frame = std::lround(seconds / Driver::kFrame); frame > 0; --frame) driver->frame();
    }
    // Asks for a video, lets it run for the given time and closes it by hand. The last 0.1 s gives
    // a reward time to arrive before the caller looks at the count.
    void watchVideo(float seconds) {
        admanager::instance->ShowRewardedVideAdGeneric(int(Rewardtype::Duelwar));
        frames(seconds);
        inspect(fmt::format("ad_rewarded_{:.0f}", seconds));
        tap("closeAd");
        frames(0.1f);
    }
    // Each round lets the open requests finish and then runs one frame, in which the game can take
    // up the answers. More than one round is needed because answers lead to further requests: the
    // addresses of the pictures are known only once the list of games has been read.
    void awaitAnswers() {
        for (int round = 0; round < 3; ++round) {
            web().settle(std::chrono::seconds(5));
            driver->frame();
        }
    }
    // Two games that share one picture. "Kite" is well formed; "Trap" has a star count that is no
    // number and a link that is not a web address, so a test can see what becomes of a bad row
    // beside a good one.
    void serveGames(const std::string& picture) {
        const auto game = [&](std::string_view name, std::string_view stars, std::string_view link) {
            return fmt::format("<game><a>{}</a><b>{}</b><c>{}/p</c><d>{}/p</d><e>{}</e></game>", name, stars,
                               site.url(), site.url(), link);
        };
        site.serve("/games", "<root>" + game("Kite", "2.5", "https://example.org/kite") +
                                 game("Trap", "many", "file:///bin/sh") + "</root>");
        site.serve("/p", picture);
    }

    LoopbackSite site;
    std::vector<std::string> opened;
    int rewards = 0;
};

TEST_F(Services, ARewardedCardPaysOnceAfterFiveSecondsFromEitherNetwork) {
    for (const bool secondNetworkFirst : {false, true}) {
        rewards = 0;
        startWith();
        admanager::instance->UnityPriorityRewarded = secondNetworkFirst;
        watchVideo(4);
        EXPECT_EQ(rewards, 0);
        // A video closed after 4 seconds pays nothing but is spent all the same. With network 1
        // first its video is gone by now; with network 2 first it is still loaded.
        EXPECT_EQ(AdmobAds::instance->isRewardedLoaded(), secondNetworkFirst);
        // Network 1's one video is spent by now, or else it is network 2's turn anyway.
        watchVideo(6);
        EXPECT_EQ(rewards, 1);
    }

    // With a placement that network 2 does not serve, only network 1 is left.
    AdmobAds::instance->mySurfacingId = "unknown";
    admanager::instance->UnityPriorityRewarded = false;
    // The last pass of the loop had network 2 first, so network 1 still holds its video. That one
    // pays here and takes the count from 1 to 2; after it neither network has anything to show.
    watchVideo(6);
    EXPECT_EQ(rewards, 2);
    EXPECT_FALSE(admanager::isRewardedVideoReady());
}

TEST_F(Services, AnInterstitialComesEveryThreeMinutesAtMostAndTheGameStandsStillUnderIt) {
    startWith();
    // Asks in both ways, directly and by reporting a page, and looks for the close button without
    // pressing it. When it returns true the ad is therefore still on screen.
    const auto showsOne = [&] {
        showInterstitial();
        reportPage(gameConfigs::LEVELFAIL_page);
        frames(0.1f);
        return canTap("closeAd");
    };
    frames(170);
    // Refused 170 seconds in and granted 10 seconds later, which makes the three minutes. A
    // refused request must not start the wait again, or the second one would fail too.
    EXPECT_FALSE(showsOne());
    frames(10);
    ASSERT_TRUE(showsOne());
    inspect("ad_interstitial");

    const double stoppedAt = frameClock().time();
    // Added while the ad is up, to catch a key press that goes through it. The 3 seconds of frames
    // that follow must leave the game's clock where it stopped, and the Escape that closes the ad
    // must not also close this page.
    Object& page = world().add("Underneath").add<Page>().object();
    frames(3);
    press(Key::Escape);
    EXPECT_EQ(frameClock().time(), stoppedAt);
    frames(0.1f);
    EXPECT_TRUE(page.isShown()) << "the key that closed the ad reached the game";
    EXPECT_FALSE(showsOne());

    frames(180);
    reportPage(gameConfigs::LEVELCOMPLETE_page);
    driver->hold({100, 600}, 0);
    EXPECT_FALSE(application().standsStill);
    EXPECT_THAT(readFile(folder.path() / AnalyticsFile::kName).value(),
                testing::HasSubstr(R"("ADS2","action":"admob")"));
    EXPECT_EQ(rewards, 0);
}

TEST_F(Services, BannersComeAndGoWithTheirPage) {
    startWith();
    Object& page = world().spawn("Page", [](Object& object) {
        auto& banners = object.add<NewBannerHandler>();
        banners.bannerBottomLeft = banners.BannerBox = true;
        banners.bannerBoxPos = 7;
    });
    frames(0.1f);
    inspect("ad_banners");
    // One child for each of the two banners switched on above. Hiding the page is enough to remove
    // them; nothing tells the banners to go.
    EXPECT_EQ(world().find("Banners")->children().size(), 2u);
    page.hide();
    frames(0.1f);
    EXPECT_FALSE(world().find("AdBanner"));
}

TEST_F(Services, TheThreeReportsArriveEncodedAndOnlyAFailedReferrerIsSentAgain) {
    const std::string referrer =
        "/gamedownload/download.php?download_from=a%26b&download_to=org.ironbout.game&d_type=icon";
    // Both reports go to the loopback site, and reporting the menu page sets them off. Called with
    // {}, values is a null json, which the first operator[] turns into an object.
    const auto run = [&](nlohmann::json values) {
        values["reportHost"] = values["emailReportHost"] = site.url();
        startWith(values);
        reportPage(gameConfigs::MENU_page);
        awaitAnswers();
    };
    // The referrer is split at its underscore: "a&b" becomes download_from and "icon" becomes
    // d_type. The "&" has to arrive as %26, or it would end the value and begin a new parameter;
    // likewise "+" and "@" in the mail address arrive as %2B and %40.
    run({{"installReferrer", "a&b_icon"}, {"contactEmail", "ann+1@example.org"}});
    EXPECT_THAT(site.requests(),
                UnorderedElementsAre("/gamedownload/installcount.php?gamesid=org.ironbout.game", referrer,
                                     "/apps/qeldo_emailid.php?emailid=ann%2B1%40example.org&gameno=1"));
    // The site's own address is on loopback, so "example.org" could come into the log only from
    // the player's mail address.
    EXPECT_FALSE(logged.contains("example.org"));

    // From here on the referrer's address answers. The first of the two runs sends the stored
    // referrer again, although its settings no longer name one, and the second sends nothing: 3
    // requests become 4. The other two reports are not repeated.
    site.serve("/gamedownload/download.php", "");
    run({});
    run({});
    ASSERT_EQ(site.requests().size(), 4u);
    EXPECT_EQ(site.requests().back(), referrer);
}

TEST_F(Services, WithoutSettingsThereIsNoWayToOtherGamesOrTheStore) {
    startWith();
    reportPage(gameConfigs::MENU_page);
    PlusButtonsAPIExample::mee->ShoweButtons();
    EXPECT_THAT(reachableControls(), testing::IsEmpty());
}

TEST_F(Services, TheFeedbackMailNamesTheGameAndThePageItCameFrom) {
    startWith({{"feedbackAddress", "team@example.org"}});
    prefs().setInt("levelsUnlocked", 12);
    // The argument is appended to the subject as it stands, so its leading space is what separates
    // the words, and it arrives as %20. The body takes its number from the stored levelsUnlocked;
    // line breaks become %0A and "=" becomes %3D.
    ExitPageImage::obj->FeedBack(" exit");
    EXPECT_THAT(opened, testing::ElementsAre("mailto:team@example.org?subject=Ironbout%20Feedback%20exit"
                                             "&body=%0A%0A%0ALevels%20Unlocked%3D12"));
}

TEST_F(Services, TheStoreIsReachedFromTheUpdatePopupTheRatePromptAndTheRecommendButton) {
    startWith({{"storeSite", "https://store.example.org"}});
    // Set before the menu page is reported, since that report brings up the update popup. Escape
    // then closes the popup, so that the next two ways to the store are tried without it.
    gameConfigs::playStoreVersion = "1.1";
    reportPage(gameConfigs::MENU_page);
    tapWhenReady("openStore");
    frames(0.4f);
    inspect("update");
    press(Key::Escape);

    PlusButtonsAPIExample::mee->ShoweButtons();
    tap("recommend");

    gameConfigs::jarclass("SHOWRATING", "If you enjoy playing Ironbout, please take a moment to rate it.");
    frames(0.4f);
    inspect("rate_prompt");
    tap("acceptRating");
    frames(0.1f);
    EXPECT_TRUE(prefs().getFlag(gameConfigs::kRatedKey));
    // The size is checked as well as each address, because Each alone would also hold for an empty
    // list. Three openings mean that the popup, the button and the prompt each led there once.
    EXPECT_THAT(opened, testing::AllOf(testing::SizeIs(3),
                                       testing::Each("https://store.example.org/details?id=org.ironbout.game")));
    EXPECT_THAT(pages(), testing::IsEmpty());
}

TEST_F(Services, TheOtherGamesPopupLeadsToTheFirstListedGameOnlyWithAStoreSite) {
    // Stays in force for both starts below, so the list of other games is the same and only the
    // store site differs between them.
    options.game.engine.replacedAssets["data/allcommon.xml"] =
        R"(<gameconfigs><mpad need="false"/><gamedata st="0_0_34" gameversion="1.0" lcaddelay="1" lfaddelay="1"
           urlFB="" FolderLocation="http://127.0.0.1:1/"/><exitpopupimg linkto="" img=""/>
           <moregame packageID="org.maker.kite"/><moregame packageID="org.maker.trap"/></gameconfigs>)";
    startWith();
    EXPECT_FALSE(canTap("showMoreGames"));

    startWith({{"storeSite", "https://store.example.org"}});
    tapWhenReady("showMoreGames");
    frames(0.4f);
    inspect("more_games_popup");
    tap("moregamesTarget");
    EXPECT_THAT(opened, testing::ElementsAre("https://store.example.org/details?id=org.maker.kite"));
    tap("Close");
    frames(0.4f);
    EXPECT_THAT(pages(), testing::IsEmpty());
    EXPECT_TRUE(canTap("showMoreGames"));
}

TEST_F(Services, TheGameListShowsWhatTheServerSendsAndOpensOnlySafeLinks) {
    auto picture = blankPicture(8, 8);
    std::ranges::fill(picture->pixels, 160);
    serveGames(encodePng(*picture));
    startWith({{"moreGamesDocument", site.url() + "/games"}});
    awaitAnswers();
    tapWhenReady("OnMoreButtonClick");
    frames(0.4f);
    inspect("more_games");

    const auto rows = world().root().allBelow<GameAttributes>();
    ASSERT_EQ(rows.size(), 2u);
    // 2.5 stars of 5 fill half of the picture. The other row, with "many" for its stars, still
    // counts among the two.
    EXPECT_EQ(rows[0]->Stars->fillAmount, 0.5f);
    const auto openers = std::ranges::count_if(
        reachableControls(), [](const ReachableControl& next) { return next.control->handlerName() == "OnGameClick"; });
    EXPECT_EQ(openers, 1) << "a row whose link leads nowhere offers no way there";
    // Pressed by position and not by handler name, as the second row has no handler to name. Both
    // rows are pressed and one link opens.
    for (GameAttributes* row : rows) driver->hold(uiToScreen(row->object().position()), 0);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/kite"));
    press(Key::Escape);
    EXPECT_TRUE(canTap("OnMoreButtonClick"));
}

TEST_F(Services, AHugePictureOrGarbageLeavesTheButtonOnItsFallbackPage) {
    serveGames(encodePng(*blankPicture(5000, 1)));
    site.serve("/not-xml", "<root><game");
    site.serveRaw("/not-http", "\x01\x02 garbage");
    for (const char* path : {"/games", "/not-xml", "/not-http"}) {
        // The list of opened links outlives the restart, so without this the second path would
        // find two addresses.
        opened.clear();
        startWith({{"moreGamesDocument", site.url() + path}, {"moreGamesPage", "https://example.org"}});
        awaitAnswers();
        tap("OnMoreButtonClick");
        EXPECT_THAT(opened, testing::ElementsAre("https://example.org")) << path;
    }
}

TEST_F(Services, FramesGoOnWhileAServerHangs) {
    site.hang("/gamedownload/installcount.php");
    site.hang("/games");
    startWith({{"reportHost", site.url()},
               {"moreGamesDocument", site.url() + "/games"},
               {"moreGamesPage", "https://example.org"}});
    // Both requests must have reached the site first; otherwise the frames might run before
    // anything hangs, and the test would show nothing.
    waitUntil([&] { return site.requests().size() == 2; }, "both requests");
    frames(30);
    // Had a frame waited for an answer, the requests would have timed out by now.
    EXPECT_FALSE(logged.contains("Error at install to server.."));
    EXPECT_FALSE(logged.contains("The list of games did not arrive"));
    // With the list still on its way, the button goes to the fallback page and does not wait for
    // it.
    tap("OnMoreButtonClick");
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org"));
}

} // namespace
} // namespace ib::test
