// MenuPlay: a play test whose player already has a name.
#pragma once

#include "support/play_test.h"

namespace ib::test {

class MenuPlay : public PlayTest {
protected:
    MenuPlay() {
        preset("UserName", "Tester");
        preset("selectedCountry", "");
        // All the daily coins are claimed, so their popup stays away.
        preset("BikeDay", 8);
        preset("QZcoins", "2027-01-04T09:00:00");
    }

    /// At that level, with every unlock announced already.
    void presetLevel(int level) {
        preset("Levelsunlocked", level);
        preset("Multiplayerbuttonstatus", "true");
        preset("Tournamentbuttonstatus", "true");
    }

    void startInMenu() {
        start();
        waitForScene("gameSelection");
        wait(1);
    }

    void openMap() {
        tapWhenReady("Campain_Click");
        waitForScene("Levelselection");
        wait(2);
    }

    static int gold() { return prefs().getInt("ROBOGOLD"); }
};

} // namespace ib::test
