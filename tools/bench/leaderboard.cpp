// A leaderboard of 10,000 users, fetched from a real server, sorted and shown.
#include "accounts/leaderboard.h"

#include "app/driver/driver.h"
#include "bench/bench.h"
#include "platform/ui/text.h"
#include "server/server.h"

#include <fmt/format.h>

namespace ib::tools {
namespace {

constexpr int kUsers = 10'000;
constexpr int kFrames = 7 * 60;

/// Straight into the server's file: signing them all up would hash passwords for ten minutes.
void addUsers(const std::filesystem::path& serverFolder) {
    sqlite::Database database(serverFolder / "server.db");
    Random random(1);
    database.transaction([&] {
        for (int user = 0; user < kUsers; ++user) {
            database.run("INSERT INTO users (uid, name, email, score, avatar) VALUES (?, ?, ?, ?, '')",
                         fmt::format("{:028x}", user), fmt::format("Fighter number {}", user),
                         fmt::format("fighter{}@example.org", user), 30 * random.integer(0, 3000));
        }
    });
}

void measure(Bench& bench) {
    const auto serverFolder = bench.dataFolder() / "server";
    const server::Server server({.dataFolder = serverFolder, .port = 0});
    addUsers(serverFolder);

    Driver driver({.game = {.engine = {.dataFolder = bench.dataFolder()}, .server = server.url()},
                   .preferences = {{"UserName", "Bolt"}}});
    driver.waitUntil([] { return scenes().currentName() == "gameSelection"; }, 60);
    driver.wait(2);
    auto& page = *world().root().getBelow<leaderbordScript>();
    page.openLeaderboard();

    // Paced like a real game, so that the answer lands in whichever frame it would.
    double longest = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        longest = std::max(longest, timeOf([&] { driver.game().runFrame(Driver::kFrame); }).wall);
        std::this_thread::sleep_for(std::chrono::duration<float>(Driver::kFrame));
    }
    if (page.Currentusernames.back()->text.empty()) throw std::runtime_error("The leaderboard stayed empty");
    bench.report("Longest frame with 10,000 users, without drawing", longest, 50, "ms");
}

const Subject kLeaderboard("leaderboard", measure);

} // namespace
} // namespace ib::tools
