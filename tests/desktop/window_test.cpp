/*
 * Starts the built game as a separate process, through shell scripts, and judges it by its exit
 * status, its log, its error output and the preferences it leaves. Where a script must click, a
 * driver inside the test first walks the same pages to learn the positions of the controls. The
 * driver is closed before the script runs, and the two sides meet again in a temporary data
 * folder.
 */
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
    // Positions are pixels of a 640x360 screen, the size also given to the script. Each is read
    // while its page is showing, before the tap that leads on.
    const glm::ivec2 next = driver->locate("nextBtnClick");
    tap("nextBtnClick");
    waitFor("NameField");
    const glm::ivec2 field = driver->locate("NameField");
    driver.reset();

    const TempFolder player;
    const auto command = fmt::format(
        "'{0}/desktop/own_display.sh' 640x360 '{0}/desktop/type_a_name.sh' '{1}' '{2}' 640x360 {3} {4} {5} {6}",
        IRONBOUT_TESTS_FOLDER, kGame, player.path().string(), next.x, next.y, field.x, field.y);
    ASSERT_EQ(std::system(command.c_str()), 0);

    // A new engine on the same folder loads what the game has written, so the name is checked as a
    // later start would find it.
    const Engine afterwards({.dataFolder = player.path()});
    EXPECT_THAT(prefs().getText(storeManager::UserName), testing::HasSubstr("Rivet"));
}

TEST_F(WindowTest, MouseAndKeysInTheRealWindowLandAPunch) {
    // A player with a name, whose guides and daily coins are done, so that nothing stands between the menu and a fight.
    const std::map<std::string, Preferences::Value> player{
        {storeManager::UserName, "Rivet"},  {storeManager::country, ""},          {"BikeDay", 8},
        {"QZcoins", "2027-01-04T09:00:00"}, {storeManager::Showtutorial, "true"}, {storeManager::Showcharhelp, "true"}};
    options.game.screenSize = {640, 360};
    options.preferences = player;
    start();
    std::vector<glm::ivec2> clicks;
    // Plays the way into a fight once, noting where each control stands when its turn comes. The
    // second of waiting lets the page settle before the position is read; the script gets the four
    // positions in the same order.
    for (const char* control : {"Campain_Click", "Level1", "GotoUpgrade", "Gotoingame"}) {
        waitFor(control);
        wait(1);
        clicks.emplace_back(driver->locate(control));
        tap(control);
    }
    driver.reset();

    const TempFolder data;
    {
        // A game started once in the new folder leaves the player's preferences there for the window's game.
        const Driver seeding(
            {.game = {.engine = {.dataFolder = data.path()}, .screenSize = {640, 360}}, .preferences = player});
    }
    std::string command =
        fmt::format("'{0}/desktop/own_display.sh' 640x360 '{0}/desktop/land_a_punch.sh' '{1}' '{2}' 640x360",
                    IRONBOUT_TESTS_FOLDER, kGame, data.path().string());
    for (const glm::ivec2 click : clicks) command += fmt::format(" {} {}", click.x, click.y);
    ASSERT_EQ(std::system(command.c_str()), 0);
    // A missing log reads as empty text, so the test fails with a plain mismatch.
    EXPECT_THAT(readFile(data.path() / "window.log").value_or(""), testing::HasSubstr("The opponent is hit"));
}

TEST(InstallTest, TheInstalledGameHasItsDesktopEntryAndIconAndStartsFromWhereItIs) {
    const TempFolder prefix, data;
    const auto command = fmt::format(
        "'{0}/desktop/own_display.sh' 640x360 '{0}/desktop/installed_game.sh' '{1}' '{2}' '{3}'", IRONBOUT_TESTS_FOLDER,
        (packageFolder() / "../..").string(), prefix.path().string(), data.path().string());
    // The script's exit status is the whole verdict on the installation.
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(NoDisplayTest, TheGameSaysSoInOneLineAndFails) {
    const TempFolder folder;
    // The empty DISPLAY leaves the x11 driver nothing to connect to. Running inside the temporary
    // folder puts the relative names "data" and "errors" there.
    const auto command = fmt::format("cd '{}' && SDL_VIDEODRIVER=x11 DISPLAY= '{}' --data-dir data 2> errors",
                                     folder.path().string(), kGame);

    EXPECT_NE(std::system(command.c_str()), 0);
    // The pattern has to match the whole output, so a second line would fail it.
    EXPECT_THAT(readFile(folder.path() / "errors").value_or(""),
                testing::MatchesRegex("ironbout: There is no display[^\n]*\n"));
    // The game must give up before it creates its data folder.
    EXPECT_FALSE(exists(folder.path() / "data"));
}

TEST(NoDisplayTest, WithoutOpenGlEs3TheGameSaysSoInOneLineAndFails) {
    const TempFolder folder;
    // Mesa then offers OpenGL ES 2 at most, as an older device does.
    const auto command =
        fmt::format("cd '{}' && MESA_GLES_VERSION_OVERRIDE=2.0 SDL_AUDIODRIVER=dummy "
                    "'{}/desktop/own_display.sh' 640x360 '{}' --data-dir data --size 640x360 2> errors",
                    folder.path().string(), IRONBOUT_TESTS_FOLDER, kGame);

    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_THAT(readFile(folder.path() / "errors").value_or(""),
                testing::MatchesRegex("ironbout: The game needs OpenGL ES 3.0[^\n]*\n"));
    EXPECT_FALSE(exists(folder.path() / "data"));
}

} // namespace
} // namespace ib::test
