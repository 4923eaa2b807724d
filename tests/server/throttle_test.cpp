/*
 * Drives the throttle with a clock the test moves by hand, checking how many calls per key pass
 * within a window and which counts give way when the table is full. Calls go through one helper
 * that turns a refusal into false.
 */
#include "server/throttle.h"

#include "server/http.h"

#include <gtest/gtest.h>

namespace ib::test {
namespace {

using namespace std::chrono_literals;

// A refusal must carry TooManyRequests; an exception of another type is not caught and fails the
// test.
bool admits(server::Throttle& throttle, const std::string& key) {
    try {
        throttle.admit(key);
        return true;
    } catch (const server::Refusal& refusal) {
        EXPECT_EQ(refusal.status, server::Status::TooManyRequests);
        return false;
    }
}

TEST(Throttle, AFullTableDropsItsOldestCountsAndAdmitsTheNewcomer) {
    server::Clock clock;
    // Two calls per key, a window of one hour, room for four keys.
    server::Throttle throttle(clock, 2, 1h, 4);
    for (const char* key : {"old", "made-up 1", "made-up 2"}) EXPECT_TRUE(admits(throttle, key));
    EXPECT_TRUE(admits(throttle, "attacked"));
    EXPECT_TRUE(admits(throttle, "attacked"));
    EXPECT_FALSE(admits(throttle, "attacked"));

    // The table is full: made-up keys take the places of the oldest counts, not of the newest.
    EXPECT_TRUE(admits(throttle, "newcomer"));
    // The newcomer took the place of "old" and this key takes that of "made-up 1", so the count
    // for "attacked" is still there to refuse.
    EXPECT_TRUE(admits(throttle, "made-up 3"));
    EXPECT_FALSE(admits(throttle, "attacked"));
    EXPECT_TRUE(admits(throttle, "old")) << "dropped, so counted afresh";
    EXPECT_TRUE(admits(throttle, "old"));
    EXPECT_FALSE(admits(throttle, "old"));

    clock.set(clock.now() + 1h);
    EXPECT_TRUE(admits(throttle, "attacked")) << "a window that has ended starts again";
    throttle.forgiveWhere([](const std::string& key) { return key.starts_with("att"); });
    // One call was counted at the new hour; without the forgiving, the second of these two would
    // be the third and be refused.
    EXPECT_TRUE(admits(throttle, "attacked"));
    EXPECT_TRUE(admits(throttle, "attacked"));
}

} // namespace
} // namespace ib::test
