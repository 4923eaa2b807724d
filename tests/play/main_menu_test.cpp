/*
 * Each test presets preferences, starts the game in the menu scene and then works it from outside,
 * by taps on named controls, key presses and waits. It judges the outcome by the texts shown, by
 * the page stack that pages() returns and by what the preferences hold. Calling startInMenu() a
 * second time within a test begins another run on the preferences the first one left. The
 * parameterised suite at the end walks a whole tour of the menu once for each language and screen
 * size.
 */
#include "app/driver/screen_tour.h"
#include "match/match_controller.h"
#include "menus/main_menu.h"
#include "menus/options_page.h"
#include "platform/ui/text.h"
#include "play/menu_play.h"
#include "services/game_configs.h"
#include "shell/menu_audio.h"
#include "shell/robot_slot.h"

namespace ib::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using MainMenu = MenuPlay;

TEST_F(MainMenu, LockedModesSayWhenTheyOpenAndTheNoticeClosesByItself) {
    preset("Levelsunlocked", 3);
    startInMenu();
    // Level 3 is below all three thresholds, 4, 7 and 10. The notice must still cover the menu 1.5
    // seconds after the tap and be off the page stack at 2.1 seconds, without a tap to close it.
    for (const auto& [control, words] : {std::pair{"Showmultiplayer", "level 4 to"},
                                         {"Showtournament", "level 7 to"},
                                         {"Duelwarpageopen", "level 10 to"}}) {
        tap(control);
        wait(1.5f);
        EXPECT_TRUE(shows(words)) << control;
        EXPECT_FALSE(canTap("Campain_Click"));
        wait(0.6f);
        EXPECT_THAT(pages(), IsEmpty());
    }
    EXPECT_FALSE(canTap("Multiplayerclick"));
}

TEST_F(MainMenu, AnUnlockIsAnnouncedOnce) {
    preset("Levelsunlocked", 4);
    // Level 4 is reached but no announcement is recorded in the preferences, so the notice opens
    // at the start.
    startInMenu();
    EXPECT_TRUE(shows("Multiplayer mode unlocked"));
    inspect("menu-unlocked");
    tap("Yesbtnclicked");
    tap("Multiplayerclick");
    wait(1);
    // The unlocked button now leads as far as the connection check, while the tournament, due at
    // level 7, keeps its locked control.
    EXPECT_TRUE(shows("please check your internet"));
    EXPECT_TRUE(canTap("Showtournament"));

    // The second run finds the announcement recorded and must open with an empty stack.
    startInMenu();
    EXPECT_THAT(pages(), IsEmpty());
}

TEST_F(MainMenu, TwoUnlocksSeenAtOnceAreAnnouncedOneAfterTheOtherWhicheverWayTheFirstIsClosed) {
    for (const bool byKey : {false, true}) {
        // Level 7 meets both thresholds, 4 and 7. The flags go back to "false" on each pass
        // because the pass before has recorded both announcements, and the Escape pass would
        // otherwise find nothing to close.
        preset("Levelsunlocked", 7);
        preset("Multiplayerbuttonstatus", "false");
        preset("Tournamentbuttonstatus", "false");
        startInMenu();
        EXPECT_TRUE(shows("Multiplayer mode unlocked"));
        EXPECT_FALSE(shows("Tournament mode unlocked"));
        if (byKey) {
            press(Key::Escape);
        } else {
            tap("Yesbtnclicked");
        }
        wait(1);
        EXPECT_TRUE(shows("Tournament mode unlocked")) << "closed by " << (byKey ? "Escape" : "its button");
        tap("Yesbtnclicked");
        wait(1);
        EXPECT_THAT(pages(), IsEmpty());
        EXPECT_TRUE(canTap("Campain_Click"));

        startInMenu();
        EXPECT_THAT(pages(), IsEmpty());
    }
}

TEST_F(MainMenu, DiamondsBecomeGold) {
    preset("ROBODIAMOND", 5);
    startInMenu();
    inspect("menu-diamonds");
    tap("Yesbtnclicked");
    // The exchange has to reach three places: the gold, the stored diamonds and the count on
    // screen, which does not follow from the preference alone.
    EXPECT_EQ(gold(), 510);
    EXPECT_EQ(prefs().getInt("ROBODIAMOND"), 0);
    EXPECT_EQ(gameSelection::mee->diamondsCount->text, "0");
    EXPECT_THAT(pages(), IsEmpty());
}

TEST_F(MainMenu, TheBackKeyAsksBeforeQuitting) {
    startInMenu();
    press(Key::Escape);
    tapWhenReady("QuitNobtnclicked");
    // Answering no must leave the question ready to be asked again, which the second Escape relies
    // on.
    EXPECT_FALSE(application().isQuitting());
    press(Key::Escape);
    tapWhenReady("QuitYesbtnclicked");
    EXPECT_TRUE(application().isQuitting());
}

TEST_F(MainMenu, AQuickBackFromAnyPageLeavesTheMenuWhole) {
    startInMenu();
    for (const char* opener : {"upgradeBtnClick", "optionsBtnClick"}) {
        // Escape comes at once, 0.1 seconds into the page's opening, and after a full second, so
        // both an unfinished and a finished opening are interrupted.
        for (const float seconds : {0.f, 0.1f, 1.f}) {
            tapWhenReady(opener);
            wait(seconds);
            press(Key::Escape);
            wait(1);
            EXPECT_TRUE(canTap("Campain_Click") && canTap("Showenergypopupnow")) << opener << ' ' << seconds;
            EXPECT_THAT(pages(), IsEmpty());
        }
    }
}

TEST_F(MainMenu, EveryCloseControlTakesOnePageOffTheStack) {
    preset("Levelsunlocked", 3);
    startInMenu();
    // Two controls stand for the whole menu, so a page that brings back only part of it on closing
    // is noticed.
    const auto menuIsWhole = [&] { return canTap("Campain_Click") && canTap("Showenergypopupnow"); };
    for (const auto& [opener, closer] : {std::pair{"Showmultiplayer", "Yesbtnclicked"},
                                         {"upgradeBtnClick", "Close"},
                                         {"optionsBtnClick", "backBtnClicknew"}}) {
        tapWhenReady(opener);
        tapWhenReady(closer);
        // A second tap while the page slides out takes nothing more off, and does not ask to quit.
        wait(0.05f);
        // Either state is accepted after 0.05 seconds: the closer is already out of reach, or it
        // still takes a tap that must change nothing.
        if (canTap(closer)) tap(closer);
        wait(1);
        EXPECT_THAT(pages(), IsEmpty()) << opener;
        EXPECT_TRUE(menuIsWhole()) << opener;
    }

    tap("optionsBtnClick");
    tapWhenReady("creditsClick");
    wait(0.5f);
    for (const char* credited : {"SDL2", "Play (", "iso-country-flags", "iso-codes"})
        EXPECT_TRUE(shows(credited)) << credited;
    // The window moves by its title bar, and its close button is a collider whose click reaches the page.
    const Vec2 before = driver->locate("Creditsclose");
    // The title bar, left of the close button, in screen pixels of the 1280 by 720 window.
    const Vec2 grip = before - Vec2{440, 0};
    // The close button moves with its window, so its position before and after measures the drag,
    // within 2 pixels on each axis.
    driver->drag(grip, grip + Vec2{-120, 60});
    wait(0.2f);
    const Vec2 moved = driver->locate("Creditsclose") - before;
    EXPECT_NEAR(moved.x, -120, 2);
    EXPECT_NEAR(moved.y, 60, 2);
    tap("Creditsclose");
    // The credits lie on top of the options, so closing them must uncover that page and not the
    // menu.
    EXPECT_THAT(pages(), ElementsAre("Optionspage"));
}

TEST_F(MainMenu, TheOptionsOpenInTheirPlaceAndTheBackKeyBringsTheTopBarsBack) {
    startInMenu();
    // Empty on the first opening. Each later one is compared with the opening before it, so a page
    // that drifts a little every time fails on the second pass.
    std::optional<Rect> switchAt;
    for (int opening = 0; opening < 3; ++opening) {
        tapWhenReady("optionsBtnClick");
        waitFor("soundOffClick");
        EXPECT_FALSE(optionsPage::mee->goldbar->isShown());
        const Rect rect = driver->find("soundOffClick")->rect;
        if (switchAt) {
            EXPECT_EQ(rect.centre(), switchAt->centre()) << opening;
        }
        switchAt = rect;

        press(Key::Escape);
        wait(1);
        const optionsPage& options = *optionsPage::mee;
        // The options page hides the gold bar while it is open, and its closing has to bring back
        // all three bars, not just that one.
        for (const Object* bar : {options.goldbar.get(), options.energybar.get(), options.tropies.get()}) {
            EXPECT_TRUE(bar->isShown()) << bar->name;
        }
    }
}

TEST_F(MainMenu, MutingIsKeptAcrossRuns) {
    startInMenu();
    tap("optionsBtnClick");
    tapWhenReady("musicOffClick");
    tap("soundOffClick");
    tap("soundOnClick");
    // The stored flags say whether a channel is muted, not whether it plays: music was switched
    // off and gives "True", while sound was switched off and on again and gives "False".
    EXPECT_EQ(prefs().getText("Musicstatus"), "True");
    EXPECT_EQ(prefs().getText("Soundsstatus"), "False");

    startInMenu();
    // The saved flag must act on the audio source at the start, before the options page is opened.
    EXPECT_TRUE(Menusoundmanager::obj->_Allaudiosources[Menusoundmanager::MusicSource]->mute);
    tap("optionsBtnClick");
    tapWhenReady("musicOnClick");
    EXPECT_FALSE(Menusoundmanager::obj->_Allaudiosources[Menusoundmanager::MusicSource]->mute);
}

TEST_F(MainMenu, AResetIsConfirmedAndThenForgetsEverything) {
    // presetLevel() also marks both unlocks as announced. With level 20 alone, their notices would
    // lie over the menu and block the tap on the options.
    presetLevel(20);
    startInMenu();
    tap("optionsBtnClick");
    tapWhenReady("confirmReset");
    tapWhenReady("cancel");
    EXPECT_THAT(pages(), ElementsAre("Optionspage"));
    EXPECT_EQ(prefs().getInt("Levelsunlocked"), 20);

    tap("confirmReset");
    tapWhenReady("restoreClick");
    // A confirmed reset leaves the menu for another scene, so the preferences are read only once
    // that scene is there. The player's name, preset by the fixture, has to be gone too.
    waitForScene("MenuStart");
    EXPECT_EQ(prefs().getInt("Levelsunlocked"), 1);
    EXPECT_FALSE(prefs().has("UserName"));
    EXPECT_THAT(pages(), testing::IsEmpty());
}

TEST_F(MainMenu, TheOptionsPageAsksForStarsAndTheBackKeyClosesOnlyThatQuestion) {
    startInMenu();
    tap("optionsBtnClick");
    tapWhenReady("OpenRatePopup");
    waitFor("starClick(2)");
    // Neither way of finishing is open until a star has been picked.
    EXPECT_FALSE(canTap("ThankyouClick") || canTap("RateNow"));
    inspect("rate_popup");
    press(Key::Escape);
    EXPECT_THAT(pages(), ElementsAre("Optionspage"));
    EXPECT_FALSE(canTap("starClick(2)"));

    tap("OpenRatePopup");
    tapWhenReady("starClick(5)");
    // The later pick replaces the earlier one: after five and then two, RateNow is out of reach
    // and the thanks alone end the question, which still counts as rated.
    tap("starClick(2)");
    wait(0.5f);
    EXPECT_FALSE(canTap("RateNow"));
    tap("ThankyouClick");
    EXPECT_TRUE(prefs().getFlag(gameConfigs::kRatedKey));
    EXPECT_THAT(pages(), ElementsAre("Optionspage"));
}

TEST_F(MainMenu, TheDeveloperScreenStartsAFightBetweenTheTwoRobotsPicked) {
    startInMenu();
    driver->loadScene("Playerselection");
    tapWhenReady("SelectPlayer(4)");
    // One robot is not enough to start; the opponent has to be picked as well.
    EXPECT_FALSE(canTap("GotoIngame"));
    tap("SelectAIPlayer(15)");
    tap("AIplayermode(2)");
    shot("developer");
    tap("GotoIngame");
    waitForScene("Demo_New_B");
    tapWhenReady("Gotoingame");
    waitFor("Heavy");
    // The expected slots fit (robot - 1) * 3 + mode: (4 - 1) * 3 + 0 = 9 for the player, whose
    // mode is left alone, and (15 - 1) * 3 + 2 = 44 for the opponent.
    EXPECT_EQ(slotOf(Leveltarget::Playerselected, Leveltarget::Playermode), 9);
    EXPECT_EQ(slotOf(Leveltarget::AIplayerselected, Leveltarget::AIplayermode), 44);
}

// The name ends up in the test's own name, where GoogleTest accepts only letters, digits and
// underscores and needs each one to be unique.
struct Screen {
    const char* name;
    const char* language;
    Vec2 size;
};

class MenuPages : public MenuPlay, public testing::WithParamInterface<Screen> {};

TEST_P(MenuPages, HoldTheirTexts) {
    const TourRoute& route = tourRoute("menu");
    // This replaces the options as a whole, so any further change to them belongs between this
    // line and start().
    options = route.options(GetParam().language, folder.path(), GetParam().size);
    start();
    TourWalk walk(*driver, [&](const std::string& stop) { inspect(fmt::format("{}-{}", stop, GetParam().name)); });
    route.walk(walk);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MenuPages,
    testing::Values(Screen{"english", "ENGLISH", {1280, 720}}, Screen{"german", "GERMAN", {1024, 768}},
                    Screen{"russian", "RUSSIAN", {1680, 720}}, Screen{"french", "FRENCH", {1280, 720}},
                    Screen{"spanish", "SPANISH", {1280, 720}}, Screen{"portuguese", "PORTUGUESE", {1280, 720}}),
    [](const auto& screen) { return screen.param.name; });

} // namespace
} // namespace ib::test
