// Links, the analytics file, and the service components that no shipped scene reaches.
#include "platform/device/analytics_file.h"
#include "platform/device/links.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "services/exit_page.h"
#include "services/icon_looks.h"
#include "services/loading_bar.h"
#include "services/social_util.h"
#include "support/wired.h"

#include <SDL_image.h>

namespace ib::test {
namespace {

using SmallServices = EngineTest;

TEST_F(SmallServices, OnlyWebMailAndConfiguredStoreLinksOpen) {
    // Besides foreign schemes, this covers a link without a host, blanks and line breaks inside a
    // link, and a market link before the test has set a store site.
    for (const char* refused : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://", "http://a b",
                                "http://a\nb", "market://details?id=a.b.c"}) {
        EXPECT_FALSE(canOpenLink(refused)) << refused;
    }
    EXPECT_TRUE(canOpenLink("mailto:a@example.org"));
    settings().set("storeSite", "https://store.example.org");
    // The package name survives the change from store link to web address: the configured site is
    // followed by /details?id= and the name.
    EXPECT_EQ(resolveLink(storeLink("a.b.c")), "https://store.example.org/details?id=a.b.c");
    settings().set("storeSite", "file:///");
    // The configured site is held to the same rule as other links, so a setting cannot bring in a
    // file address.
    EXPECT_FALSE(canOpenLink(ownStoreLink()));
}

TEST_F(SmallServices, AJpegIsMeasuredBeforeItIsDecoded) {
    const auto file = folder.path() / "picture.jpg";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 24, SDL_PIXELFORMAT_RGB24);
    IMG_SaveJPG(surface, file.c_str(), 80);
    SDL_FreeSurface(surface);
    const std::string jpeg = readFile(file).value();

    // The limit is inclusive and applies to the longer side: a picture of 40 by 20 passes at 40
    // and is refused at 39.
    const auto picture = decodePicture(jpeg, 40);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->height, 20);
    EXPECT_FALSE(decodePicture(jpeg, 39));
    // Thirty bytes are only the beginning of the file; a picture cut short gives an empty result
    // rather than a partial one.
    EXPECT_FALSE(decodePicture(jpeg.substr(0, 30)));
}

TEST_F(SmallServices, TheAnalyticsFileStaysBoundedAndKeepsTheLatestHits) {
    // Not passed to trackEvent, but it has to stay alive while the hits are tracked.
    const AnalyticsFile analytics;
    // The labels alone come to 800,000 bytes. Each hit carries its number as value, so the last
    // one, 399, can be found in what is kept.
    for (int hit = 0; hit < 400; ++hit) trackEvent("Test", "Fill", std::string(2000, 'x'), hit);
    const std::string hits = readFile(folder.path() / AnalyticsFile::kName).value();
    EXPECT_LE(hits.size(), AnalyticsFile::kLargestBytes);
    EXPECT_THAT(hits, testing::HasSubstr("\"value\":399"));
}

// The outcome is either the name of the popup that became active or the message that was sent on.
// MENU shows both ways: with the object "Menu" alone the exit popup opens, with "DailBonus" as
// well, or with neither, CheckBack is sent.
TEST_F(SmallServices, TheExitPageRoutesByTheNamesOfSceneAndObjects) {
    struct Case {
        const char* scene;
        std::vector<const char*> objects;
        const char* outcome;
    };
    auto& page = wired<ExitPageImage>([](ExitPageImage& made) {
        made.exitPop = made.object().addChild("exitPop");
        made.ingameExitPop = made.object().addChild("ingameExitPop");
    });
    for (const Case& next : {Case{"Game_1", {}, "ingameExitPop"}, Case{"MENU", {"Menu"}, "exitPop"},
                             Case{"MENU", {"Menu", "DailBonus"}, "CheckBack"}, Case{"MENU", {}, "CheckBack"},
                             Case{"Theme1", {}, "ingameExitPop"}, Case{"gameSelection", {}, "exitPop"},
                             Case{"Levelselection", {"Menu"}, "GoHome"}}) {
        std::string outcome;
        // MENU comes up three times with different objects, so each definition has to replace the
        // one before. The page itself must outlive the scene loads, as it is wired only once.
        scenes().define(
            next.scene, {[&] {
                for (const char* name : next.objects) world().add(name);
                world().add("Canvas_Menu").add<Component>().onMessage("CheckBack", [&] { outcome = "CheckBack"; });
                world().add("GAMECONTROLLER").add<Component>().onMessage("GoHome", [&] { outcome = "GoHome"; });
            }});
        scenes().load(next.scene);
        frames();
        page.Show();
        // Names are appended to whatever a message has already set, so two popups, or a popup
        // together with a message, give a joined string that matches no case.
        for (const Object* popup : page.object().children()) outcome += popup->isActive() ? popup->name : "";
        EXPECT_EQ(outcome, next.outcome);
        // Closes the popup of this case; left open, it would add its name to the next outcome.
        page.Hide();
    }
}

TEST_F(SmallServices, TheLoadingBarClampsItsPercentage) {
    Image& image = world().add("Bar").add<Image>();
    image.size = {200, 10};
    auto& bar = image.object().add<GUI_MainLoadingBar>();
    // Full width is 200, so 25 percent gives 50; 150 is held at 200 and -5 at 0. The height of 10
    // must not change.
    for (const auto& [percentage, width] : {std::pair{0, 0}, {25, 50}, {150, 200}, {-5, 0}}) {
        bar.mf_Percentage = float(percentage);
        frames(3);
        EXPECT_EQ(image.size, Vec2(width, 10));
    }
}

TEST_F(SmallServices, IconsCycleTheirPicturesAndSparksRunTheirCourse) {
    Image& image = world().add("Icon").add<Image>();
    auto& cycle = image.object().add<type4Script>();
    for (auto& picture : cycle.type4SpirteList) picture = blankPicture(1, 1);
    auto& sparks = wired<type3Script>([](type3Script& made) {
        made.MGIcon = made.object();
        made.type3Spark1 = world().add("First");
        made.type3Spark2 = world().add("Second");
    });
    // Shifts the checks away from the moments of change: pictures change every half second, and
    // the looks at 0.7 s, 1.2 s and so on fall between two changes. After the fifth picture the
    // first returns.
    wait(0.2f);
    for (const int expected : {1, 2, 3, 4, 0}) {
        wait(0.5f);
        EXPECT_EQ(image.picture, cycle.type4SpirteList[expected]);
    }
    EXPECT_NEAR(sparks.type3Spark1->position().x, 1.13, 0.03);
    EXPECT_NEAR(sparks.type3Spark2->position().x, -1.18, 0.03);
}

TEST_F(SmallServices, FriendsAreReadOnceAndOnlyUpToABrokenEntry) {
    using kestro::Util;
    const auto entries = nlohmann::json::parse(R"([{"id": "1", "first_name": "Ann", "picture": {"data": {"url": "u"}}},
        {"id": 2}, {"id": "3", "first_name": "Bo", "picture": {}}])");
    Util::GetFriendList(entries, false);
    // The same entries are read a second time and must not be added twice. The second entry has a
    // number for an id and the third a picture without an address; neither gets in.
    Util::GetFriendList(entries, false);
    EXPECT_THAT(Util::PlayingFriendsIds, testing::ElementsAre("1"));
    EXPECT_EQ(Util::PlayingFriends.at(0).ImageURL, "u");
    // Blanks go, and so does the backslash with its n, two characters here and not a line break.
    // The real tab stays.
    EXPECT_EQ(Util::removeSplChars("A B\\n\tC"), "AB\tC");
    EXPECT_EQ(Util::GetPictureURL("123", 128, 128), "/123/picture?g&width=128&height=128&redirect=false");
}

} // namespace
} // namespace ib::test
