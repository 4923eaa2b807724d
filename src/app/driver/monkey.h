// Monkey: touches, keys and device changes at random, with the checks that no player should ever be able to fail.
#pragma once

#include "app/driver/driver.h"
#include "platform/core/random.h"

namespace ib {

/// A profile far into the game: the campaign done, every robot owned and every mode announced.
std::map<std::string, Preferences::Value> lateGameProfile();

/// Each step touches what the screen lists or anywhere else, presses keys, drags, types, waits, takes the focus or
/// the network away and back, or moves the device clock forwards or back. After every step: no new fault, no
/// negative gold, diamonds or energy, and a screen with a way out. A step that breaks one throws DriverError. The
/// game may be quit by its own controls: the caller starts it again.
class Monkey {
public:
    /// Longest time on a screen where nothing can be touched, and Escape changes nothing.
    static constexpr float kLongestDeadEnd = 60;

    Monkey(Driver& driver, std::uint64_t seed);

    /// When false, it leaves alone what ends the game or wipes its progress: the exit pages' yes, the back key where
    /// it would quit, and the options' restore.
    bool mayQuitOrWipe = true;

    void step();
    long steps() const { return steps_; }
    /// How many steps ended in each scene.
    const std::map<std::string, long>& scenesSeen() const { return scenesSeen_; }
    /// What the last steps did, oldest first, for a failure's message.
    std::string recent() const;

private:
    void act();
    void check();
    void checkWayOut();
    void note(std::string action);

    Driver& driver_;
    Random random_;
    int faults_;
    long steps_ = 0;
    std::vector<std::string> recent_;
    std::map<std::string, long> scenesSeen_;
};

} // namespace ib
