// ModesPlay: a player who has every mode unlocked, a full purse and a robot that wins.
#pragma once

#include "play/menu_play.h"
#include "shell/robot_slot.h"
#include "support/touch_fighter.h"

namespace ib::test {

class ModesPlay : public MenuPlay {
protected:
    static constexpr int kGold = 6000;
    static constexpr double kMinute = 60, kDay = 24 * 60 * kMinute;

    ModesPlay() {
        presetLevel(12);
        preset("ROBOGOLD", kGold);
        presetRobot(kSlotCount - 1);
    }

    void presetRobot(int slot) {
        preset(kOwnedRobots.key, std::string(kSlotCount, '1'));
        preset(kReadyRobots.key, std::string(kSlotCount, '1'));
        preset("Selectedcharacterbyuser", slot);
    }

    /// Moves the device clock, and lets every countdown tick twice.
    void passTime(double seconds) {
        deviceClock().shift(seconds);
        wait(2.1f);
    }

    /// From the versus page.
    TouchFighter beginFight() {
        tapWhenReady("Gotoingame");
        TouchFighter fighter(*driver);
        fighter.awaitControls();
        return fighter;
    }

    /// From the versus page to the garage, and back with the robot before the chosen one.
    void changeRobot() {
        tapWhenReady("GotogameselectionShowupgrade");
        tapWhenReady("Previousfunc");
        wait(1);
        tap("Selectclick");
        waitFor("Gotoingame");
    }
};

} // namespace ib::test
