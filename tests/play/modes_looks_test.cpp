/*
 * Opens the pages of the tournament, daily and duel modes in three languages and window shapes and
 * inspects each one. The fixture applies the case's language and size before the test body adds
 * its presets and starts the game.
 */
#include "app/driver/screen_tour.h"
#include "play/modes_play.h"

namespace ib::test {
namespace {

// The language also names the GoogleTest case, so it must be unique and made of letters and
// digits.
struct Look {
    const char* language;
    glm::ivec2 screen;
};

class ModesLooks : public ModesPlay, public testing::WithParamInterface<Look> {
protected:
    ModesLooks() {
        options.game.language = GetParam().language;
        options.game.screenSize = GetParam().screen;
        presetRobot(14);
    }

    void look(std::string_view name, float after = 0.8f) {
        wait(after);
        inspect(fmt::format("{}-{}", name, GetParam().language));
    }
};

TEST_P(ModesLooks, TournamentTextsFit) {
    preset("Firsttournamentwincount", 2);
    preset("Thirdtournamentstatus", "true");
    preset("ThirdtournamentMatchnumber", 3);
    // The keys join the tournament's 2 and the slot without a separator, so slot 10 is stored
    // under "AIflag210".
    for (int slot = 0; slot < 30; ++slot) preset(fmt::format("AIflag2{}", slot), slot);
    for (int position = 0; position < 11; ++position) preset(fmt::format("Num2{}", position), position);
    startInMenu();
    tap("tournmentClick");
    look("championship");
    tap("worldChampClick");
    tapWhenReady("GotoUpgrade");
    look("bracket");
    tap("backBtnClick");
    look("bracket-leave");
    tap("Gotochampionpage");
    tapWhenReady("grandBotClick");
    look("bracket-final");
}

TEST_P(ModesLooks, DailyTextsFit) {
    // These replace the fixture's claimed coins, so that the popup does open.
    preset("BikeDay", 3);
    preset("QZcoins", "2020-01-01T00:00:00");
    startInMenu();
    look("coins", 2.5f);
    tap("ClaimBonus");
    tapWhenReady("dailyRewardClick");
    look("schedule");
    tap("backBtnClick");
    tap("dailyChallengeClick");
    look("challenge", 4);
    tap("Gotoinagme");
    // The challenge has been entered, so the new run shows its waiting state.
    startInMenu();
    tap("dailyChallengeClick");
    look("challenge-wait");
}

TEST_P(ModesLooks, DuelWarTextsFit) {
    const TourRoute& route = tourRoute("duel");
    // The whole of options is replaced, the constructor's settings included, so language and size
    // are passed again.
    options = route.options(GetParam().language, folder.path(), GetParam().screen);
    start();
    TourWalk walk(*driver,
                  [&](const std::string& stop) { inspect(fmt::format("duel-{}-{}", stop, GetParam().language)); });
    route.walk(walk);
}

INSTANTIATE_TEST_SUITE_P(Screens, ModesLooks,
                         testing::Values(Look{"English", {1280, 720}}, Look{"German", {960, 720}},
                                         Look{"Russian", {1680, 720}}),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
} // namespace ib::test
