// From the first scene to the first that the player plays.
#include "accounts/save_file.h"
#include "platform/core/strings.h"
#include "platform/storage/files.h"
#include "scenes/kit/kit.h"
#include "scenes/shell_parts.h"
#include "scenes/start/start_scenes.h"
#include "services/toast.h"
#include "shell/language_panel.h"
#include "shell/localisation.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"
#include "support/play_test.h"

namespace ib::test {
namespace {

class StartUp : public PlayTest {
protected:
    // Reads the game's clock when the scene is reached, so two such values can be subtracted to
    // get how long a scene lasted.
    double timeOfScene(std::string_view scene) {
        waitForScene(scene);
        return frameClock().time();
    }
    void startAtTitle() {
        start();
        waitForScene(Scenenames::Title);
    }
    /// An empty scene, with only the kept objects over it.
    void startInEmptyScene(std::function<void(Object& canvas)> build) {
        // The game is left to start as usual up to the splash before the empty scene takes its
        // place. The builder is moved into the scene's definition, as it runs when the scene is
        // loaded and not here; the wait at the end gives it time to have run before the test goes
        // on.
        start();
        waitForScene(kSplashScene);
        scenes().define("Empty", {[build = std::move(build)] {
                            addSceneLoader();
                            build(addCanvas("Canvas"));
                        }});
        driver->loadScene("Empty");
        wait(0.1f);
    }
};

TEST_F(StartUp, AnEmptyDataFolderReachesTheNameEntryOnTime) {
    start();
    wait(1);
    inspect("start_boot");
    const double splash = timeOfScene(kSplashScene);
    EXPECT_NEAR(splash, 1.6, 0.15);
    wait(2);
    inspect("start_splash");
    const double title = timeOfScene(Scenenames::Title);
    EXPECT_NEAR(title - splash, 3, 0.05);
    for (const char* moment : {"start_title_1", "start_title_2", "start_title_3", "start_title_4"}) {
        wait(1);
        inspect(moment);
    }
    // Watches for the start of the load and not for the next scene, so the time that loading takes
    // does not count towards the 5 seconds. The four pictures above have used up 4 of them.
    waitUntil([] { return scenes().isLoading(); }, "the load");
    EXPECT_NEAR(frameClock().time() - title, 5, 0.05);
    waitForScene(Scenenames::NameEntry, 1);
}

TEST_F(StartUp, AStoredNameLeadsToTheMenu) {
    // Stored before the start. This one value is what sends the title on to the menu instead of
    // the name entry.
    preset(storeManager::UserName, "Rusty");
    startAtTitle();
    waitForScene(Scenenames::Menupage, 6.5f);
}

TEST_F(StartUp, TheWatchdogMovesOnFromAMissingOrBrokenConfiguration) {
    // Three ways to fail: no document at all, one that breaks off in the middle, and one that is
    // well-formed XML but lacks most of what the game looks for. In each the splash comes at about
    // 10.1 seconds, against 1.6 with a good document.
    for (const std::optional<std::string>& document :
         {std::optional<std::string>(), {"<gameconfigs><mpad"}, {R"(<gameconfigs><mpad need="no"/></gameconfigs>)"}}) {
        // A new capture for each pass, so that the count of 1 below refers to this run alone.
        const log::Capture run;
        options.game.engine.replacedAssets["data/allcommon.xml"] = document;
        start();
        EXPECT_NEAR(timeOfScene(kSplashScene), 10.1, 0.15);
        EXPECT_EQ(run.count("-- Loading next scene forcefully"), 1);
    }
}

TEST_F(StartUp, TheQuitDialogGoesWithTheTitleAndCanBeLeftEitherWay) {
    startAtTitle();
    tapWhenReady("ShowQuitPage");
    tapWhenReady("Exit_No");
    tapWhenReady("ShowQuitPage");
    inspect("start_quit");
    EXPECT_FALSE(canTap("GotoUrl"));
    // The title moves on while the question is still open. It has to leave the page stack along
    // with its scene, or the back key in the next scene would answer a question that nobody sees.
    waitForScene(Scenenames::NameEntry);
    wait(0.5f);
    EXPECT_FALSE(canTap("Exit_Yes"));
    EXPECT_THAT(pages(), testing::IsEmpty());

    // The menu opens with the daily coins: the back key closes them, not a question that is no longer asked.
    preset(storeManager::UserName, "Rusty");
    preset(storeManager::Showtutorial, "true");
    startAtTitle();
    tapWhenReady("ShowQuitPage");
    waitForScene(Scenenames::Menupage);
    waitFor("ClaimBonus");
    EXPECT_FALSE(canTap("Exit_Yes"));
    // An exact match: the popup is on the stack and nothing of the quit question lies beneath it.
    // The Escape below must therefore close the coins and must not quit.
    EXPECT_THAT(pages(), testing::ElementsAre("Dailycoinspopup"));
    press(Key::Escape);
    wait(0.5f);
    EXPECT_FALSE(canTap("ClaimBonus") || canTap("Exit_Yes") || application().isQuitting());

    startAtTitle();
    tapWhenReady("ShowQuitPage");
    tapWhenReady("Exit_Yes");
    EXPECT_TRUE(application().isQuitting());
}

TEST_F(StartUp, AChosenLanguageShowsAtOnceAndIsKept) {
    // The order of the passes matters. The first begins in English and stores RUSSIAN; the second
    // starts again on the same data, so its text is Russian before anything is tapped, which shows
    // that the choice was kept.
    for (const bool sideways : {false, true}) {
        startInEmptyScene([=](Object& canvas) {
            kit::backdrop(canvas);
            kit::label(canvas, "keep playing", {.at = {0, 200}});
            addLanguagePanel(canvas, {sideways ? -400 : 140, 0}, sideways);
        });
        EXPECT_EQ(textOf("keep playing"), sideways ? "Остаться" : "KEEP PLAYING");
        EXPECT_FALSE(canTap("russian"));
        tap("langSelectionScreen");
        wait(0.6f);
        inspect(sideways ? "language_sideways" : "language_below");
        tap("russian");
        // Checked with no wait after the tap, since the labels already on screen have to change at
        // once.
        EXPECT_EQ(textOf("keep playing"), "Остаться");
        EXPECT_FALSE(languagePanel::Obj->langListOpen);
        EXPECT_EQ(prefs().getText(languageSetup::kLanguageKey), "RUSSIAN");
        EXPECT_TRUE(shows("RUSSIAN"));
    }
}

TEST_F(StartUp, ADeviceLanguageWithoutTextsIsNamedAndMarkedAsTheEnglishThatShows) {
    options.game.language = "Japanese";
    startInEmptyScene([](Object& canvas) {
        kit::backdrop(canvas);
        addLanguagePanel(canvas, {140, 0}, false);
    });
    // The device's language is stored under its own name even though there are no texts for it,
    // while the panel names and marks English, which is what the player reads.
    EXPECT_EQ(prefs().getText(languageSetup::kLanguageKey), "JAPANESE");
    EXPECT_TRUE(shows("ENGLISH"));
    EXPECT_FALSE(shows("JAPANESE"));
    tap("langSelectionScreen");
    wait(0.6f);
    inspect("language_unknown");
    // A language whose button is not found counts as unmarked. A button that is found must have a
    // "Mark" below it, since that is used without a check.
    const auto marked = [](std::string_view language) {
        Object* button = world().find(language);
        return button && button->find("Mark")->isShown();
    };
    EXPECT_TRUE(marked("english"));
    EXPECT_FALSE(marked("german"));
}

TEST_F(StartUp, HeadingsAreCapitalsInEveryLanguage) {
    // The English text is already in capitals, so both styles look the same there. German tells
    // them apart: "Weiterspielen" stays as it is in the body and becomes "WEITERSPIELEN" in the
    // heading. Russian needs an upper case beyond ASCII.
    for (const auto& [language, heading, body] :
         std::initializer_list<std::tuple<const char*, const char*, const char*>>{
             {"ENGLISH", "KEEP PLAYING", "KEEP PLAYING"},
             {"GERMAN", "WEITERSPIELEN", "Weiterspielen"},
             {"RUSSIAN", "ОСТАТЬСЯ", "Остаться"}}) {
        preset(languageSetup::kLanguageKey, language);
        startInEmptyScene([](Object& canvas) {
            kit::label(canvas, "keep playing", {.at = {0, 100}, .style = theme::Heading});
            kit::label(canvas, "keep playing", {.at = {0, -100}, .style = theme::Body});
        });
        std::vector<std::string> seen;
        for (const Text* text : world().root().allBelow<Text>()) {
            // As drawn.
            if (text->object().isActive() && text->object().name == "keep playing")
                seen.push_back(text->upperCase ? toUpper(text->text) : text->text);
        }
        EXPECT_THAT(seen, testing::ElementsAre(heading, body)) << language;
    }
}

TEST_F(StartUp, TheLoadingScreenCountsInEveryLanguage) {
    for (const auto& [language, loading] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ENGLISH", "LOADING."}, {"GERMAN", "Lädt."}, {"RUSSIAN", "Загрузка."}}) {
        preset(languageSetup::kLanguageKey, language);
        Ref<Object> screen;
        // Captured by reference and filled in when the scene is built, which has happened by the
        // time startInEmptyScene returns.
        startInEmptyScene([&](Object&) { screen = addLoadingSet(); });
        // 98 steps that do nothing make a load long enough to be caught halfway. After 51 frames
        // the counter reads 57%, the same for every language in the list, while the word beside it
        // is translated.
        scenes().define("Slow", {[] {}, [] { return SceneDefinition::Steps(98, [] {}); }});
        screen->show();
        loadScene("Slow");
        wait(51 * Driver::kFrame);
        EXPECT_EQ(textOf("loadingText"), "57%");
        EXPECT_EQ(textOf("Loading"), loading);
        inspect(std::string("loading_") + language);
    }
}

TEST_F(StartUp, ALaterToastReplacesTheEarlierAndLeavesByItself) {
    startInEmptyScene([](Object& canvas) { kit::backdrop(canvas); });
    showToast("first");
    wait(0.5f);
    showNoNetworkToast();
    // By now 2.4 seconds have passed since the first toast but 1.9 since the second. The box must
    // still be fully in, so the first toast's time to leave may not carry over to the second. At
    // 3.1 seconds after the second it is back at rest.
    wait(1.9f);
    const Object& box = *Toast::Instance()->toastBox;
    EXPECT_NEAR(box.localPosition.y, 0, 0.01);
    EXPECT_TRUE(shows("please check your internet"));
    inspect("toast");
    wait(1.2f);
    EXPECT_NEAR(box.localPosition.y, Toast::kRestY, 0.01);
}

TEST_F(StartUp, ThePlayerIsToldOnceWhereDamagedProgressWasSetAside) {
    // Neither file can be read: one holds nothing but question marks, the other breaks off inside
    // its object. The preferences are found damaged during the start and the save file when it is
    // loaded, so the player gets two separate messages.
    replaceFile(folder.path() / "preferences.db", std::string(4096, '?'));
    replaceFile(folder.path() / "SaveFile.json", "{\"UserCoins\": 9");
    start();
    wait(3);
    inspect("set_aside");
    const std::string told = "TOAST::damaged progress was set aside as\n" + folder.path().string();
    EXPECT_EQ(logged.count(told + "/preferences.db.bad"), 1);
    EXPECT_TRUE(shows("preferences.db.bad"));
    waitForScene(Scenenames::NameEntry);
    SaveLoadManager::ensureLoaded();
    wait(1);
    EXPECT_EQ(logged.count(told + "/SaveFile.json.bad"), 1);
    restart();
    waitForScene(Scenenames::Title);
    wait(1);
    // The log spans the restart, and 2 is one message for each file. The second start adds none,
    // because the damaged files now lie under their .bad names.
    EXPECT_EQ(logged.count("damaged progress was set aside"), 2) << "told once";
}

TEST_F(StartUp, ThePlayerIsToldOnceWhenProgressCannotBeSaved) {
    // A plain file stands where a folder would have to be, so the data folder below it cannot be
    // created, whatever rights the test runs with. The game must still reach the title.
    replaceFile(folder.path() / "file", "in the way");
    options.game.engine.dataFolder = folder.path() / "file" / "data";
    startAtTitle();
    EXPECT_EQ(logged.count("TOAST::your progress cannot be saved"), 1);
}

} // namespace
} // namespace ib::test
