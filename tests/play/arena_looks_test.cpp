// Every page of an arena, in the screen shapes and languages that strain its layout.
#include "match/hud.h"
#include "match/result_screen.h"
#include "support/arena_test.h"

namespace ib::test {
namespace {

// The language also starts the name of each inspected picture and names the test case, so no two
// devices may share one.
struct Device {
    const char* language;
    Vec2 screen;
};

class ArenaLooks : public ArenaTest, public testing::WithParamInterface<Device> {
protected:
    // Waits before inspecting so that the page can settle; pages that take longer to appear pass a
    // larger value.
    void look(const std::string& page, float after = 0.5f) {
        wait(after);
        inspect(std::string(GetParam().language) + "-" + page);
    }

    void lookAtVersusPage() {
        look("versus", 1.5f);
        tap("Showenergypopupnow");
        look("energy");
        press(Key::Escape);
        tap("Showupgradeset");
        look("boosters");
        tap("Purchaseupgrade(3)");
        look("versus-booster");
    }

    void lookAtPopups() {
        tap("Pausebtn");
        look("pause");
        tap("Showrules");
        // Page 1 must have no way back and page 5 no way on. The check on Next is an ASSERT
        // because the following tap relies on it; it leaves only this helper, not the whole test.
        for (int page = 1; page <= 5; ++page) {
            look("rules" + std::to_string(page));
            EXPECT_EQ(canTap("previous"), page > 1);
            ASSERT_EQ(canTap("Next"), page < 5);
            if (page < 5) tap("Next");
        }
        // The rules were opened from the pause page, so two presses are needed to get back to the
        // fight.
        press(Key::Escape);
        press(Key::Escape);

        const UIcontrol& hud = *UIcontrol::Obj;
        for (Object* set :
             {hud._Tutorialfinishset, hud.Tournamentcupset, hud._Reviveset, hud._Watchvideopopup, hud._Exitset}) {
            set->show();
            look(set->name, 0.8f);
            // A set that does not count as a page gives Escape nothing to close, so it is hidden
            // by hand. Otherwise it would still be up in the next picture.
            if (pages().empty()) {
                set->hide();
            } else {
                press(Key::Escape);
            }
        }
    }
};

TEST_P(ArenaLooks, EveryTextFits) {
    options.game.language = GetParam().language;
    options.game.screenSize = GetParam().screen;
    preset(Energyset::TotalavailableEnergies, 7);
    openLevel(7);
    lookAtVersusPage();

    tap("Gotoingame");
    // UIcontrol::Obj is tested first because the arena may still be loading. The word must be
    // nearly opaque before the picture is timed.
    waitUntil([] { return UIcontrol::Obj && UIcontrol::Obj->Roundimage->tint.a > 0.9f; }, "the round word");
    look("round", 0.5f);
    look("fight", 1.6f);
    TouchFighter fighter(*driver);
    fighter.awaitControls();
    lookAtPopups();
    // Powers stay off until the special move can be tapped and its control has been inspected;
    // after that they help to end the round.
    fighter.usesPowers = false;
    fighter.attackUntil([&] { return canTap("Specialmove"); });
    look("hud", 0.2f);
    fighter.usesPowers = true;
    fighter.attackUntil([] { return UIcontrol::Obj->KOset->isShown(); });
    look("knock-out");
    waitFor("GotoHome");
    look("win", 2);
    tap("GotoHome");
    tapWhenReady("Checkstarcount(4)");
    look("rate");
    // The share page is put up directly instead of being reached by taps, and the rating page is
    // hidden so that it does not cover it.
    showAll({UIcontrol::Obj->Sharecanvas, Checklevelstatus::Obj->_Sharepopupobj});
    UIcontrol::Obj->Ratecanvas->hide();
    look("share");

    // The loss page needs no lost fight here: quitting from the pause page leads to it.
    driver->loadScene("Theme4");
    beginFight();
    tap("Pausebtn");
    tapWhenReady("Pausequitbtn");
    look("loss", 2);
}

// German gets a 4:3 screen and Russian a 21:9 one; the other languages run at 16:9.
INSTANTIATE_TEST_SUITE_P(, ArenaLooks,
                         testing::Values(Device{"English", {1280, 720}}, Device{"German", {960, 720}},
                                         Device{"Russian", {1680, 720}}, Device{"French", {1280, 720}},
                                         Device{"Spanish", {1280, 720}}, Device{"Portuguese", {1280, 720}}),
                         [](const auto& test) { return test.param.language; });

} // namespace
} // namespace ib::test
