// The configuration document, and the pacing that it sets, against a plugin that records its calls.
#include "platform/device/plugin.h"
#include "services/config_companion.h"
#include "services/game_configs.h"
#include "services/reports.h"
#include "support/wired.h"

namespace ib::test {
namespace {

using testing::ElementsAre;

// Stands in for the device and keeps the method names in call order, duplicates included. Only
// SHOWADMOB can be answered with "shown", and only while hasAd is set; every other call gets "no".
class RecordingPlugin : public Plugin {
public:
    std::optional<std::string> call(std::string_view, std::string_view method, const Arguments&) override {
        calls.emplace_back(method);
        return method == "SHOWADMOB" && hasAd ? "shown" : "no";
    }
    int count(std::string_view method) const { return int(std::ranges::count(calls, method)); }

    bool hasAd = true;
    std::vector<std::string> calls;
};

class PageActions : public EngineTest {
protected:
    /// Runs the start-up sequence on a document with these attributes and further sections.
    gameConfigs& configure(std::string_view gamedata, std::string_view sections = "") {
        // The document has to be in place before the restart. The sections come after gamedata, so
        // a test can tell what was read before a bad section from what follows it.
        options.replacedAssets["data/allcommon.xml"] = fmt::format(
            R"(<gameconfigs><mpad need="false"/><gamedata {} gameversion="1.0" lcaddelay="2" lfaddelay="0.5"
               urlFB="" FolderLocation="http://pictures/"/>{}</gameconfigs>)",
            gamedata, sections);
        restart();
        auto& configs = wired<gameConfigs>([](gameConfigs& made) {
            made.testingBuild = false;
            made.object().add<GameConfigs2015>();
        });
        // About a second of play has passed when configure returns, which is why the tests begin
        // their reports at second 2.
        wait(1);
        return configs;
    }
    /// How often the plugin had been asked for an interstitial after a menu report at that second of play.
    int attemptsAt(float second) {
        // Seconds are absolute on the game clock, so calls within a test must go forward. The
        // count returned is the running total since the start, not that of this one report.
        wait(second - float(frameClock().time()));
        reportPage(gameConfigs::MENU_page);
        return plugin.count("SHOWADMOB");
    }

    RecordingPlugin plugin;
};

TEST_F(PageActions, TheDocumentFillsListsAndKeepsDefaultsForWhatIsUnusable) {
    auto& configs = configure(R"(st="1_35_11" adtoaddelay="abc")",
                              R"(<moregame packageID="org.maker.kite"/>
                                 <rate ratingPopupInThisLevels="2_4" rateText="x" Rateamount="50"/>
                                 <share sharePopupInThisLevels="3_x"/>)");
    EXPECT_THAT(gameConfigs::MENUfs, ElementsAre("Actionadmob", "Actionadmob"));
    EXPECT_THAT(gameConfigs::OTHERSfs, ElementsAre("Actionchartboost"));
    // "abc" is no number, so the delay stays at its default of 90.
    EXPECT_EQ(configs.AdmobTimer, 90);
    EXPECT_EQ(gameConfigs::LcAdDelay, 2);
    // The picture's address is the folder, the last part of the package name and ".jpg":
    // org.maker.kite becomes kite.jpg.
    EXPECT_THAT(GameConfigs2015::allMoregamesImgData, ElementsAre("http://pictures/kite.jpg"));
    EXPECT_THAT(configs.ratingPopupInThisLevels, ElementsAre(2, 4));
    EXPECT_THAT(configs.rateText, testing::StartsWith("Would you like"));
    EXPECT_EQ(configs.Rateamount, 50);
    // One bad entry drops the whole list: not even the 3 of "3_x" is taken, and the default levels
    // stay.
    EXPECT_THAT(configs.sharePopupInThisLevels, ElementsAre(10, 18, 33, 49));
}

TEST_F(PageActions, AFaultStopsTheParseAndKeepsWhatCameBefore) {
    // The first package name has two parts where the one accepted above has three; in the second,
    // mg2 lacks the link that mg1 has.
    for (const char* fault : {R"(<moregame packageID="org.kite"/>)", R"(<mg1 exitlinkto="http://a"/><mg2/>)"}) {
        auto& configs = configure(R"(st="0_0_1")", fault + std::string(R"(<rate Rateamount="50"/>)"));
        EXPECT_EQ(gameConfigs::LcAdDelay, 2);
        // The delay of 2 came from gamedata, ahead of the bad section. The 50 stands after it and
        // is not reached, so the amount remains 0.
        EXPECT_EQ(configs.Rateamount, 0) << fault;
    }
}

TEST_F(PageActions, InterstitialsArePacedOnTheGameClock) {
    configure(R"(st="0_0_1" adtoaddelay="90")");
    plugin.hasAd = false;
    EXPECT_EQ(attemptsAt(2), 1);
    plugin.hasAd = true;
    EXPECT_EQ(attemptsAt(3), 2) << "an attempt that showed nothing does not count";
    // The ad shown at second 3 started the 90 s; 74 s later neither a show nor a load is due.
    EXPECT_EQ(attemptsAt(77), 2);
    EXPECT_EQ(plugin.count("LOADADMOB"), 0);

    // Thirty seconds pass with the game clock stopped. Had they counted, the report at 92 would
    // find well over 90 s gone instead of 89 and would make a third attempt.
    frameClock().timeScale = 0;
    wait(30);
    frameClock().timeScale = 1;
    EXPECT_EQ(attemptsAt(92), 2);
    // The next ad is requested ahead of its show: not yet after 74 s, but by 89 s.
    EXPECT_EQ(plugin.count("LOADADMOB"), 1);
    EXPECT_EQ(attemptsAt(94), 3);
}

TEST_F(PageActions, InRotationADueAttemptWaitsAgainEvenWithNothingToShow) {
    configure(R"(st="0_0_1a" adtoaddelay="20")");
    EXPECT_EQ(attemptsAt(2), 1);
    plugin.hasAd = false;
    // Only 9 s have passed since the show at second 2, short of both the 10 s for a request and
    // the 20 s for an attempt.
    EXPECT_EQ(attemptsAt(11), 1);
    EXPECT_EQ(plugin.count("LOADADMOB"), 0) << "the request waits twice its 5 s";
    EXPECT_EQ(attemptsAt(23), 2);
    EXPECT_EQ(plugin.count("LOADADMOB"), 1);
    // The attempt at 23 showed nothing and still restarted the wait: 19 s later none is due, 21 s
    // later one is. Without rotation such an attempt would be repeated at once.
    EXPECT_EQ(attemptsAt(42), 2);
    EXPECT_EQ(attemptsAt(44), 3);
}

TEST_F(PageActions, TheRatePromptFillsTheGapsUntilThePlayerHasRated) {
    // With 900 s between ads, the report at second 2 uses up the only interstitial of this test,
    // and later reports are free for the prompt.
    auto& configs = configure(R"(st="0_0_1" adtoaddelay="900")");
    configs.ratingTimeInSec = 30;
    const auto promptsAt = [&](float second) {
        attemptsAt(second);
        return plugin.count("SHOWRATING");
    };
    EXPECT_EQ(promptsAt(2), 0);
    EXPECT_EQ(promptsAt(40), 1);
    // Prompts keep their own distance: 89 s after the one at second 40 there is none, after 91 s
    // there is.
    EXPECT_EQ(promptsAt(129), 1);
    // The answer is compared with its case: "Yes" does not count as having rated, while "yes"
    // below ends the prompts, though 99 s have passed by then.
    configs.object().send("OnRateClicked", {.text = "Yes"});
    EXPECT_EQ(promptsAt(131), 2);
    configs.object().send("OnRateClicked", {.text = "yes"});
    EXPECT_EQ(promptsAt(230), 2);
}

TEST(StoreVersion, IsComparedAsADecimalNumber) {
    EXPECT_TRUE(isNewerVersion("2.0", "1.5"));
    // As decimals 1.10 is 1.1 and so less than 1.9. "2.0.1" is no decimal number and is never
    // taken as newer.
    EXPECT_FALSE(isNewerVersion("1.10", "1.9"));
    EXPECT_FALSE(isNewerVersion("2.0.1", "1.0"));
}

} // namespace
} // namespace ib::test
