// ArenaTest: a game that starts on a fight's versus page, skipping the menus that lead there.
#pragma once

#include "menus/level_map.h"
#include "menus/level_select.h"
#include "modes/energy.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"
#include "support/play_test.h"
#include "support/touch_fighter.h"

namespace ib::test {

class ArenaTest : public PlayTest {
protected:
    static constexpr int kFirstGold = 1000;

    ArenaTest() {
        preset(storeManager::UserName, "Tester");
        preset(storeManager::TOTALGOLD, kFirstGold);
    }

    /// `adjust` may change the fight selection before the arena loads.
    void openLevel(int level, const std::function<void()>& adjust = {}) {
        start();
        waitForScene(Scenenames::Title);
        wait(0.1f);
        Levelshandler::Isnormallevels = true;
        Selectlevel::Selectedlevelbyuser = level;
        Selectlevel::Getdata();
        Selectlevel::Getdatavalues();
        if (adjust) adjust();
        driver->loadScene(Selectlevel::arenaScene());
        waitFor("Gotoingame");
    }

    /// From the versus page to the moment the fight buttons appear.
    TouchFighter beginFight() {
        tapWhenReady("Gotoingame");
        TouchFighter fighter(*driver);
        fighter.awaitControls();
        return fighter;
    }

    static int gold() { return storeManager::getGold(); }
    static int energy() { return Energyset::GetEnergies(); }
};

} // namespace ib::test
