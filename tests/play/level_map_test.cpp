/*
 * Plays the campaign map: where it opens for a given highest level, how swipes, the wheel and keys
 * move it by chapters, what a level's popup shows, and which other modes it offers. Tests preset
 * the level, open the map from the menu, and compare the height of Levelshandler's column, which
 * grows towards later chapters. The level chosen is read back from Selectlevel's static members.
 */
#include "app/driver/campaign_player.h"
#include "menus/level_map.h"
#include "menus/level_nodes.h"
#include "menus/level_select.h"
#include "platform/core/strings.h"
#include "platform/device/analytics_file.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/menu_play.h"
#include "shell/scene_loader.h"

namespace ib::test {
namespace {

class LevelMap : public MenuPlay {
protected:
    // The level is preset before the game starts, and a test may call this again to start over at
    // another level.
    void startAt(int level) {
        presetLevel(level);
        startInMenu();
        openMap();
    }
    // Rounded, so that a slide ending a fraction off still equals the whole numbers in the tests.
    static float columnY() { return std::round(Levelshandler::Obj->Chapterset->localPosition.y); }
    // The icon hangs from the node of its level, or from "Chapterset", the column itself, when it
    // keeps off a boss.
    static std::string iconNode() { return Levelshandler::Obj->_Roboiconimg->parent()->name; }
};

TEST_F(LevelMap, ANewPlayerWinsTheFirstLevelAndComesBackToTheSecond) {
    startAt(1);
    EXPECT_EQ(iconNode(), "Level1");
    // Level 2 is still locked, so the tap must open no popup.
    tap("Level2");
    EXPECT_THAT(pages(), testing::IsEmpty());

    ASSERT_TRUE(CampaignPlayer(*driver, FightStyle::Careful, 1).playLevel().won);
    wait(2);
    EXPECT_EQ(iconNode(), "Level2");
    EXPECT_EQ(Selectlevel::Selectedlevelbyuser, 2);

    // A missing file reads as empty text, so each expected hit is then reported as absent.
    const std::string hits = readFile(folder.path() / AnalyticsFile::kName).value_or("");
    for (const char* hit :
         {R"("category":"Levelselction","action":"Level1","label":"Clickedonthislevel")",
          R"("category":"pagesn","action":"INGame")", R"("category":"Level1","action":"Round2","label":"Playerwin")",
          R"("category":"Levelselction","action":"Level1","label":"Completed")",
          R"("category":"pagesn","action":"LComplete")", R"("category":"Level1","action":"Playerwin")",
          R"("category":"pagesn","action":"Menu")"}) {
        EXPECT_THAT(hits, testing::HasSubstr(hit));
    }
}

TEST_F(LevelMap, OpensOnTheChapterOfTheHighestLevelAndStaysOnTheLast) {
    // Level 15 still opens the first chapter and 16 the second. 91 lies past the last level, so
    // the map stays on the last chapter and selects 90.
    for (const auto& [level, y, selected] : {std::tuple{15, 23, 15}, {16, 575, 16}, {91, 2783, 90}}) {
        startAt(level);
        EXPECT_EQ(columnY(), y) << level;
        EXPECT_EQ(Selectlevel::Selectedlevelbyuser, selected);
        EXPECT_EQ(iconNode(), level == 16 ? "Level16" : "Chapterset") << "the icon keeps off a boss";
    }
}

TEST_F(LevelMap, AVerticalSwipeMovesOneChapter) {
    startAt(16);
    const Vec2 start = driver->locate("Level16");
    // A chapter is 562 high, so 575 goes to 1137. A travel of 25 is too short and 26 is enough; a
    // mostly sideways drag is ignored, and 400 still moves one chapter. The last two go from 575
    // to 13, then stop at the end, 0.
    for (const auto& [travel, y] : {std::pair{Vec2{0, -25}, 575},
                                    {{-90, 80}, 575},
                                    {{0, -26}, 1137},
                                    {{0, 400}, 575},
                                    {{0, 99}, 13},
                                    {{0, 99}, 0}}) {
        driver->drag(start, start + travel);
        wait(1.5f);
        EXPECT_EQ(columnY(), y) << travel.y;
        EXPECT_THAT(pages(), testing::IsEmpty());
    }
    tap("Chapter 6");
    wait(1.5f);
    EXPECT_EQ(columnY(), 2783);
}

TEST_F(LevelMap, TheWheelAndTheArrowAndPageKeysStepAsSwipesDo) {
    startAt(16);
    // The closures copy their argument, because they run long after the function that made them
    // has returned.
    const auto turnWheel = [](float notches) { return [=] { input().turnWheel({0, notches}); }; };
    const auto pressKey = [](Key key) { return [=] { input().pressKey(key); }; };
    struct Step {
        std::function<void()> take;
        float y;
    };
    // A touchpad's parts of a notch add up to a step.
    for (const Step& step : {Step{turnWheel(-1), 1137},
                             {pressKey(Key::Down), 1699},
                             {pressKey(Key::PageDown), 2261},
                             {pressKey(Key::PageDown), 2783},
                             {pressKey(Key::Up), 2221},
                             {pressKey(Key::PageUp), 1659},
                             {turnWheel(0.6f), 1659},
                             {turnWheel(0.6f), 1097},
                             {turnWheel(3), 0}}) {
        step.take();
        // Lets the slide end, since each expected height builds on the one before: 2261 plus 562
        // would be 2823 but stops at 2783, and the way back counts from there, to 2221.
        wait(1.5f);
        EXPECT_EQ(columnY(), step.y);
    }
    tap("Level5");
    wait(0.5f);
    press(Key::Down);
    wait(1.5f);
    EXPECT_EQ(columnY(), 0) << "the popup on top takes the keys";
}

TEST_F(LevelMap, ThePopupShowsTheTappedLevelAndTheBackKeyClosesItBeforeTheMap) {
    preset("Totalxpvalue", 500);
    startAt(14);
    std::vector<std::string> bars;
    for (const Text* bar : Levelshandler::Obj->Xpstatustexts) bars.push_back(bar->text);
    // Each bar shows the total less the size of the bar before it, kept between 0 and its own
    // size. With 500, the second shows 500 - 300 = 200, the third 500 - 375 = 125, and the fifth
    // 0, as 525 is more than 500.
    EXPECT_THAT(bars, testing::ElementsAre("300 / 300", "200 / 375", "125 / 450", "50 / 525", "0 / 600", "0 / 675"));

    const int arenaBefore = Selectlevel::Themenumber;
    tap("Level5");
    wait(0.5f);
    // If the arena were the same as before the tap, the picture would not show that the popup
    // follows the tapped level.
    ASSERT_NE(Selectlevel::Themenumber, arenaBefore);
    EXPECT_EQ(Levelpopupscript::Obj->Themeimg->picture, Levelpopupscript::Obj->_Allthemes.at(Selectlevel::Themenumber));
    EXPECT_EQ(textOf("Selected level"), "5");

    press(Key::Escape);
    waitFor("Level5");
    tap("Level5");
    tapWhenReady("Closelevelpopup");
    waitFor("Level5");
    EXPECT_THAT(pages(), testing::IsEmpty());
    press(Key::Escape);
    waitForScene("gameSelection");
}

TEST_F(LevelMap, ReturnPressesTheLevelPopupsContinue) {
    startAt(14);
    press(Key::Return);
    wait(1);
    EXPECT_EQ(scenes().currentName(), "Levelselection") << "the map itself has no main button";
    tap("Level5");
    wait(0.5f);
    press(Key::Return);
    waitUntil([] { return contains(scenes().currentName(), Scenenames::ArenaPrefix); }, "the arena");
    EXPECT_EQ(Selectlevel::Selectedlevelbyuser, 5);
}

TEST_F(LevelMap, ATournamentsLevelIsReadButPaysNoExperienceOfItsOwn) {
    startAt(16);
    Selectlevel::Obj->_tournamentdata = {{{91, 92, 93}}};
    // Matches count from one, so the second of the first tournament is played at level 92.
    Selectlevel::Tournamentmatchnumber = 2;
    Selectlevel::Obj->Checktournmentdetails(0);
    EXPECT_EQ(Selectlevel::AIhealth, Selectlevel::GetAIplayerHelathNow(92));
    EXPECT_EQ(Levelshandler::Assignxpvalue, 25);
}

TEST_F(LevelMap, OffersOnlyTheModesThatAreUnlocked) {
    startAt(6);
    EXPECT_FALSE(canTap("Tournamentclick") || canTap("Duelwarclick"));
    tap("Multiplayerclick");
    waitForScene("gameSelection");
    wait(1);
    EXPECT_TRUE(shows("please check your internet"));
    // The flag is static, so a failed attempt to go online must not leave it set.
    EXPECT_FALSE(Levelshandler::IsMultiplayeropen);
}

} // namespace
} // namespace ib::test
