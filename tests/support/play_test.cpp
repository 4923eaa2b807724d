/*
 * Runs the whole game through a driver and turns waits that time out into errors. The constructor
 * only fills in options, so a test can still add presets before start creates the driver. The wait
 * helpers let the game run until a condition holds, and take a picture before they give up. The
 * text queries look at what is visible at that moment, without waiting.
 */
#include "support/play_test.h"

#include "platform/core/fault.h"
#include "platform/core/strings.h"
#include "shell/page_stack.h"

namespace ib::test {

PlayTest::PlayTest() {
    options.sitsOutAds = true;
    options.game.engine = {.dataFolder = folder.path(), .clockStart = parseDeviceTime("2027-01-04T10:00:00")};
}

PlayTest::~PlayTest() {
    // Without a driver no game was started, so there are no faults to look for.
    if (!driver) return;
    EXPECT_EQ(faultCount(), 0);
}

void PlayTest::start() {
    if (driver) {
        EXPECT_EQ(faultCount(), 0);
        // The clock has to be read from the old run, before emplace replaces it.
        options.game.engine.clockStart = deviceClock().now();
    }
    driver.emplace(options);
    // Cleared so that the next start does not write the presets over what the game has stored
    // since.
    options.preferences.clear();
}

void PlayTest::waitUntil(const std::function<bool()>& condition, std::string_view what, float seconds) {
    if (driver->waitUntil(condition, seconds)) return;
    shot("stuck");
    throw DriverError(fmt::format("waited {} s in {} for {}", seconds, scenes().currentName(), what));
}

void PlayTest::waitForScene(std::string_view scene, float seconds) {
    waitUntil([&] { return scenes().currentName() == scene; }, scene, seconds);
}

void PlayTest::waitFor(std::string_view control, float seconds) {
    if (driver->waitUntilSettled(control, seconds)) return;
    shot("stuck");
    // Called for the error it raises when the control cannot be touched; the position it would
    // return is not needed.
    driver->locate(control);
}

void PlayTest::tapWhenReady(std::string_view control) {
    waitFor(control);
    tap(control);
}

void PlayTest::fill(std::string_view field, std::string_view text) {
    tap(field);
    driver->enterText(text);
}

std::string PlayTest::textOf(std::string_view name) const {
    const Text* topmost = nullptr;
    for (const VisibleText& visible : visibleTexts()) {
        // The texts come with the topmost last, so later matches replace earlier ones.
        if (visible.text->object().name == name) topmost = visible.text;
    }
    if (!topmost) throw DriverError(fmt::format("no text named \"{}\" shows in {}", name, scenes().currentName()));
    return topmost->text;
}

bool PlayTest::shows(std::string_view words) const {
    return std::ranges::any_of(visibleTexts(), [&](const VisibleText& visible) {
        return contains(toLower(visible.text->text), toLower(words));
    });
}

std::vector<std::string> PlayTest::pages() const {
    return BackNavController::openPages();
}

void PlayTest::expectTextsFit() const {
    for (const auto& [text, rect] : visibleTexts()) {
        // EXPECT rather than ASSERT lets the loop go on, so one run reports each text that does
        // not fit.
        EXPECT_TRUE(text->fits()) << scenes().currentName() << ", " << text->object().name << ": " << text->text;
    }
}

void PlayTest::shot(const std::string& name) {
    const char* shots = std::getenv("IRONBOUT_SHOTS");
    if (!shots) return;
    // Does nothing when the folder already exists.
    std::filesystem::create_directories(shots);
    driver->shoot(std::filesystem::path(shots) / (name + ".png"));
}

void PlayTest::inspect(const std::string& name) {
    // A text that does not fit is only recorded as a failure, so the picture below is still taken
    // and can show it.
    expectTextsFit();
    shot(name);
}

} // namespace ib::test
