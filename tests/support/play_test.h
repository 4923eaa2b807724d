// PlayTest: the whole game, played by touch through the driver. Any fault fails the test, and so does a step that
// cannot be taken, which ends it and says what could be touched instead.
//
//     preset("Levelsunlocked", 4);
//     start();
//     tapWhenReady("Campain_Click");
//     waitForScene("Levelselection");
//     inspect("map");
#pragma once

#include "app/driver/driver.h"
#include "platform/core/log.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ib::test {

class PlayTest : public testing::Test {
protected:
    /// Game seconds.
    static constexpr float kPatience = 60;

    PlayTest();
    ~PlayTest() override;

    /// Stored by the next `start`, before the first scene.
    void preset(std::string key, Preferences::Value value) { options.preferences[std::move(key)] = std::move(value); }
    /// A new run with whatever `options` now holds. After the first, it finds the data folder and the device clock
    /// as the last run left them.
    void start();
    void restart() { start(); }

    // A control is named by its handler or by its object's name.

    void wait(float seconds) { driver->wait(seconds); }
    void waitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = kPatience);
    void waitForScene(std::string_view scene, float seconds = kPatience);
    /// Until it can be touched and has stopped moving.
    void waitFor(std::string_view control, float seconds = kPatience);
    bool canTap(std::string_view control) const { return driver->find(control).has_value(); }

    void tap(std::string_view control) { driver->tap(control); }
    void tapWhenReady(std::string_view control);
    void hold(std::string_view control, float seconds) { driver->hold(driver->locate(control), seconds); }
    void press(Key key) { driver->pressKey(key); }
    /// Taps the field and replaces its text.
    void fill(std::string_view field, std::string_view text);

    /// Of the topmost visible text with that object name.
    std::string textOf(std::string_view name) const;
    /// Whether a visible text contains the words, in any letter case.
    bool shows(std::string_view words) const;
    /// The open pages' names, the topmost last.
    std::vector<std::string> pages() const;

    void expectTextsFit() const;
    /// Writes NAME.png into the folder that IRONBOUT_SHOTS names, when it names one.
    void shot(const std::string& name);
    /// Both.
    void inspect(const std::string& name);

    TempFolder folder;
    log::Capture logged;
    DriverOptions options;
    std::optional<Driver> driver;
};

} // namespace ib::test
