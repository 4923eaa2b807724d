#include "app/driver/random_match.h"

#include "fight/booster_page.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "match/result_screen.h"
#include "menus/level_map.h"
#include "menus/level_select.h"
#include "modes/energy.h"
#include "platform/core/random.h"
#include "shell/robot_slot.h"
#include "shell/scene_loader.h"

namespace ib {

namespace {

constexpr int kFingers = 3;
constexpr float kLineEnd = 7.5f;
constexpr float kFloorY = -1;
constexpr float kSlack = 0.05f;
/// Longer than any set piece: an intro, a special move with its get-up, the way to the result.
constexpr float kLongestWithoutControls = 30;
/// Three whole rounds, their set pieces and the special moves that stop the clock.
constexpr float kLongestMatch = 900;

/// Attacks come up most, so that both sides win rounds.
constexpr std::array kTargets{"Heavy",  "Heavy",       "Heavy",         "Light",     "Light",    "Light", "Right",
                              "Right",  "Right",       "Left",          "Up",        "Down",     "Block", "Powerpunch",
                              "Shield", "Specialmove", "Powerpunchnew", "Shieldnew", "Helathkit"};
/// These work without their buttons, in an intro or a special move too.
constexpr std::array kShortcuts{Key::Q, Key::W, Key::Space, Key::D, Key::G, Key::Left, Key::Right, Key::Down};

void chooseFight(int number, Random& random) {
    const int slot = number % kSlotCount;
    const int opponent = (number + number / kSlotCount) * 7 % kSlotCount;
    Leveltarget::Playerselected = robotOfSlot(slot);
    Leveltarget::Playermode = modeOfSlot(slot);
    prefs().setInt(Energyset::TotalavailableEnergies, Energyset::Totalnooflives);
    for (const char* booster : Powerupadd::kFlags) prefs().setInt(booster, 0);
    prefs().setInt(random.pick(Powerupadd::kFlags), 1);

    Checklevelstatus::zeroStatistics();
    Levelshandler::Isnormallevels = true;
    Selectlevel::Selectedlevelbyuser = random.integer(1, Levelshandler::kCampaignLevels + 1);
    Selectlevel::Getdata();
    Selectlevel::Getdatavalues();
    Selectlevel::AIindex = robotOfSlot(opponent);
    Selectlevel::AImodevalue = modeOfSlot(opponent);
    Selectlevel::AIhealth = int(float(healthOfSlot(slot)) * random.decimal(0.5f, 1.5f));
    Selectlevel::Themenumber = (number + number / kSlotCount) % kArenaCount;
    // Short rounds end on time, often in the middle of a move.
    if (number % 4 == 3) Selectlevel::Timervalue = random.integer(5, 25);
}

void checkLine() {
    const Leveltarget& match = *Leveltarget::Obj;
    if (!match._playermovement) return;
    const Vec3 player = match._playermovement->model().position();
    const Vec3 opponent = match._AIplayercontroller->model().position();
    for (const Vec3 at : {player, opponent}) {
        // Written so that a coordinate that is no number fails.
        if (std::abs(at.x) <= kLineEnd && std::abs(at.y - kFloorY) <= kSlack && std::abs(at.z) <= kSlack) continue;
        throw DriverError(fmt::format("a robot has left the line: {}, {}, {}", at.x, at.y, at.z));
    }
    if (player.x >= opponent.x) throw DriverError(fmt::format("the robots have crossed: {}, {}", player.x, opponent.x));
}

class Fingers {
public:
    Fingers(Driver& driver, Random& random) : driver_(driver), random_(random) {}
    ~Fingers() {
        for (int finger = 0; finger < kFingers; ++finger) {
            if (down_[finger]) input().fingerUp(finger);
        }
    }

    void twitch() {
        const int finger = random_.integer(0, kFingers);
        if (down_[finger] && random_.integer(0, 4) > 0) {
            input().fingerUp(finger);
            down_[finger] = false;
        } else if (const auto target = driver_.find(random_.pick(kTargets))) {
            if (std::exchange(down_[finger], true)) {
                input().fingerMoved(finger, target->rect.centre());
            } else {
                input().fingerDown(finger, target->rect.centre());
            }
        }
    }

    /// Opens the pause or the exit popup under whatever the fingers hold, or closes it.
    void interrupt() {
        if (random_.integer(0, 2) == 0) {
            driver_.game().setFocus(false);
            driver_.game().setFocus(true);
        } else {
            input().pressKey(Key::Escape);
        }
    }

private:
    Driver& driver_;
    Random& random_;
    std::array<bool, kFingers> down_{};
};

} // namespace

RandomMatch playRandomMatch(Driver& driver, int number) {
    Random random(number);
    chooseFight(number, random);
    driver.loadScene(Selectlevel::arenaScene());
    driver.wait(1);
    driver.tap("Gotoingame");

    Fingers fingers(driver, random);
    const double start = frameClock().time();
    double lastControls = start;
    bool fought = false;
    const auto isOver = [&fought] {
        const bool robots = Leveltarget::Obj && Leveltarget::Obj->_playermovement;
        fought = fought || robots;
        if (UIcontrol::Obj && UIcontrol::Obj->Checklevelset->isActive()) return true;
        // A back press that arrives in the frame that shows the result takes the way home at once, which after a
        // lost match is the level's versus page again.
        return fought && !robots;
    };
    for (int step = 0; !isOver(); ++step) {
        if (frameClock().timeScale == 0 && random.integer(0, 4) == 0) {
            input().pressKey(Key::Escape);
        } else if (UIcontrol::Obj && random.integer(0, 400) == 0) {
            fingers.interrupt();
        }
        if (number % 5 == 4 && random.integer(0, 60) == 0) {
            const Key key = random.pick(kShortcuts);
            input().pressKey(key);
            // One special move after another keeps the controls away for as long as the player likes.
            if (key == Key::Q) lastControls = frameClock().time();
        }
        fingers.twitch();
        for (int frames = random.integer(1, 9); frames > 0 && !isOver(); --frames) {
            driver.frame();
            checkLine();
        }

        const double now = frameClock().time();
        if (UIcontrol::Obj && UIcontrol::Obj->UIobjs.front()->isShown()) lastControls = now;
        if (now - lastControls > kLongestWithoutControls) throw DriverError("the controls do not come back");
        if (now - start > kLongestMatch || step > kLongestMatch / Driver::kFrame)
            throw DriverError("the match does not end");
    }
    return {Checklevelstatus::Islevelcomplete, float(frameClock().time() - start)};
}

} // namespace ib
