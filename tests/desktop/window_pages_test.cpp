// The pages as the game's window shows them on the display: each agrees with the same frame drawn into a picture of
// the renderer's own, tile for tile of the software rasterizer's 64-pixel grid.
#include "accounts/leaderboard.h"
#include "app/driver/screen_tour.h"
#include "app/driver/virtual_display.h"
#include "desktop/offscreen.h"
#include "platform/core/fault.h"
#include "platform/device/house_ads.h"
#include "platform/storage/files.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ib::test {
namespace {

constexpr int kTile = 64;

/// The tiles, counted from the top left, where the two pictures part: a tile whose colours differ by more than a
/// rounding's worth on the whole. Garbage fills whole tiles, and a tile of the page that is right comes within 1.
std::vector<glm::ivec2> partedTiles(const Picture& window, const Picture& reference) {
    std::vector<glm::ivec2> parted;
    for (int top = 0; top < window.height; top += kTile) {
        for (int left = 0; left < window.width; left += kTile) {
            long difference = 0, pixels = 0;
            for (int y = top; y < std::min(top + kTile, window.height); ++y) {
                for (int x = left; x < std::min(left + kTile, window.width); ++x, ++pixels) {
                    const std::size_t at = 4 * (std::size_t(y) * window.width + x);
                    for (int channel = 0; channel < 3; ++channel) {
                        difference += std::abs(window.pixels[at + channel] - reference.pixels[at + channel]);
                    }
                }
            }
            if (difference > pixels * 3 * 12) parted.emplace_back(left / kTile, top / kTile);
        }
    }
    return parted;
}

class WindowPagesTest : public testing::TestWithParam<glm::ivec2> {
protected:
    WindowPagesTest() : display(GetParam()) {}

    /// Walks the route, comparing the window with the picture at each stop; `more` goes on from where it ended.
    void walk(const TourRoute& route, const std::function<void(TourWalk&)>& more = {}) {
        const TempFolder data;
        DriverOptions options = route.options("English", data.path(), GetParam());
        options.sitsOutAds = !more;
        Driver driver(options);
        Offscreen renderer(std::nullopt, Showing::InWindow);
        TourWalk walk(driver, [&](const std::string& stop) { compare(renderer, route.name + "-" + stop); });
        route.walk(walk);
        if (more) more(walk);
        EXPECT_EQ(faultCount(), 0);
    }

    void compare(Offscreen& renderer, const std::string& stop) {
        const auto shown = renderer.drawWorldInWindow();
        const auto drawn = renderer.drawWorld();
        ++stops;
        const auto parted = partedTiles(*shown, *drawn);
        EXPECT_THAT(parted, testing::IsEmpty()) << stop << " at " << GetParam().x << 'x' << GetParam().y;
        if (const char* folder = std::getenv("IRONBOUT_SHOTS"); folder) {
            replaceFile(std::filesystem::path(folder) / fmt::format("{}-{}.png", stop, GetParam().x),
                        encodePng(*shown));
        }
    }

    VirtualDisplay display;
    int stops = 0;
};

TEST_P(WindowPagesTest, EveryPageShowsInTheWindowAsItIsDrawn) {
    // Daily coins and their schedule; the duel's result; options; the profile, the account pages and the gallery.
    for (const char* route : {"daily", "duel", "menu", "profile"}) walk(tourRoute(route));
    // Then the leaderboard, a house card over the menu, and the loading screen on the way to the map.
    walk(tourRoute("daily"), [](TourWalk& walk) {
        walk.driver().loadScene("gameSelection");
        walk.wait(1);
        // Offline its shortcut stays hidden; the page is there all the same.
        world().root().getBelow<leaderbordScript>()->openLeaderboard();
        walk.look("leaderboard");
        walk.press(Key::Escape);
        walk.wait(1);
        HouseAds::current().show(false);
        walk.look("house-card", 0.5f);
        walk.tapWhenReady("closeAd");
        walk.tapWhenReady("Campain_Click");
        walk.wait(0.2f);
        walk.look("loading", 0);
    });
    EXPECT_GT(stops, 30);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowPagesTest, testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1920, 1080}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
} // namespace ib::test
