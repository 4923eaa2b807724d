// A leaderboard of 10,000 users, fetched from a real server, sorted and shown.
#include "accounts/leaderboard.h"

#include "app/driver/driver.h"
#include "bench/bench.h"
#include "desktop/offscreen.h"
#include "desktop/renderer.h"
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
    // As the game chooses for this machine: on a software renderer, fast.
    Offscreen renderer(std::nullopt);
    renderer.limitPaintingPerFrame(kPaintingPerFrame);
    // A second of the menu on screen first, as a player sees it before choosing the leaderboard.
    for (int frame = 0; frame < 60; ++frame) {
        driver.game().runFrame(Driver::kFrame);
        renderer.drawWorldUnread();
    }
    page.openLeaderboard();

    // Paced like a real game, so that the answer lands in whichever frame it would.
    std::vector<double> bare, drawn, drawnOnIdle;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto due = std::chrono::steady_clock::now() + std::chrono::duration<float>(Driver::kFrame);
        const Timing game = timeOf([&] { driver.game().runFrame(Driver::kFrame); });
        const Timing drawing = timeOf([&] { renderer.drawNextFrame(); });
        bare.push_back(game.wall);
        drawn.push_back(game.wall + drawing.wall);
        // The server shares the process, so only the drawing is estimated by CPU time.
        drawnOnIdle.push_back(game.wall + drawing.onIdleMachine());
        std::this_thread::sleep_until(due);
    }
    if (page.Currentusernames.back()->text.empty()) throw std::runtime_error("The leaderboard stayed empty");
    bench.report("Leaderboard of 10,000, longest frame without drawing", percentile(bare, 1), 50, "ms");
    bench.report("Leaderboard of 10,000, median drawn frame", percentile(drawn, 0.5), std::nullopt, "ms");
    bench.report("Leaderboard of 10,000, longest drawn frame", percentile(drawn, 1), 50, "ms",
                 percentile(drawnOnIdle, 1));
}

const Subject kLeaderboard("leaderboard", measure);

} // namespace
} // namespace ib::tools
