#include "platform/storage/files.h"
#include "shell/wallet.h"
#include "support/play_test.h"

namespace ib::test {
namespace {

const std::string kGame = packageFolder() / "../../bin/ironbout";

using WindowTest = PlayTest;

TEST_F(WindowTest, ClicksAndTypingInTheRealWindowReachTheGame) {
    // The driver finds out where the controls are.
    options.game.screenSize = {640, 360};
    start();
    waitFor("nextBtnClick");
    const glm::ivec2 next = driver->locate("nextBtnClick");
    tap("nextBtnClick");
    waitFor("NameField");
    const glm::ivec2 field = driver->locate("NameField");
    driver.reset();

    const TempFolder player;
    const auto command =
        fmt::format("xvfb-run -a -s '-screen 0 640x360x24' '{}/desktop/type_a_name.sh' '{}' '{}' 640x360 {} {} {} {}",
                    IRONBOUT_TESTS_FOLDER, kGame, player.path().string(), next.x, next.y, field.x, field.y);
    ASSERT_EQ(std::system(command.c_str()), 0);

    const Engine afterwards({.dataFolder = player.path()});
    EXPECT_THAT(prefs().getText(storeManager::UserName), testing::HasSubstr("Rivet"));
}

TEST(NoDisplayTest, TheGameSaysSoInOneLineAndFails) {
    const TempFolder folder;
    const auto command = fmt::format("cd '{}' && SDL_VIDEODRIVER=x11 DISPLAY= '{}' --data-dir data 2> errors",
                                     folder.path().string(), kGame);

    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_THAT(readFile(folder.path() / "errors").value_or(""),
                testing::MatchesRegex("ironbout: There is no display[^\n]*\n"));
    EXPECT_FALSE(exists(folder.path() / "data"));
}

} // namespace
} // namespace ib::test
