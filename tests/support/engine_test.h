// EngineTest: a bare engine with an empty world and data folder. Any fault fails the test.
#pragma once

#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace ib::test {

inline constexpr float kFrame = 1.f / 60;

class EngineTest : public testing::Test {
protected:
    EngineTest() { engine.emplace(options); }
    ~EngineTest() override { EXPECT_EQ(faultCount(), expectedFaults); }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine->runFrame(kFrame);
    }
    void wait(float seconds) { frames(int(std::lround(seconds / kFrame))); }
    /// A new run on the same data folder, with whatever `options` now holds.
    void restart() {
        EXPECT_EQ(faultCount(), 0);
        engine.emplace(options);
    }

    TempFolder folder;
    log::Capture logged;
    EngineOptions options{.dataFolder = folder.path(), .clockStart = parseDeviceTime("2027-01-04T10:00:00")};
    std::optional<Engine> engine;
    int expectedFaults = 0;
};

} // namespace ib::test
