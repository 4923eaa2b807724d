#include "accounts/backend_connection.h"
#include "platform/net/wire/api.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "shell/wallet.h"
#include "support/play_test.h"
#include "support/server_process.h"

namespace ib::test {
namespace {

class FirstRun : public PlayTest {
protected:
    void goToNamePage() {
        start();
        tapWhenReady("nextBtnClick");
        waitFor("NameField");
    }
    void submit(std::string_view name) {
        fill("NameField", name);
        tap("nextBtnClick");
        wait(0.1f);
    }
    void expectMoveAfter(float seconds) {
        wait(seconds - 0.5f);
        EXPECT_FALSE(scenes().isLoading());
        EXPECT_EQ(scenes().currentName(), "MenuStart");
        waitForScene("gameSelection", 2);
    }
};

TEST_F(FirstRun, ACountryIsFoundAndStaysMarked) {
    start();
    waitFor("Showcountryselectionnow");
    inspect("first-run-country");
    tap("Showcountryselectionnow");
    inspect("first-run-countries");
    fill("Search", "zeal");
    wait(0.1f);
    EXPECT_FALSE(shows("Germany"));
    const int index = 172;
    tap(fmt::format("countryBtnClick({})", index));
    EXPECT_EQ(prefs().getInt(storeManager::countryIndex), index);
    EXPECT_EQ(prefs().getText(storeManager::countryName), "New Zealand");

    tap("nextBtnClick");
    tapWhenReady("backBtnClick");
    const Object& rows = *world().find("Countries")->get<ScrollView>()->content;
    EXPECT_EQ(rows.children().size(), 249u);
    for (const Object* row : rows.children()) {
        EXPECT_EQ(row->find("Selectedimg")->isShown(), row == &rows.child(index)) << row->name;
    }
}

TEST_F(FirstRun, WithoutANetworkOnlyALongEnoughNameMovesOn) {
    goToNamePage();
    EXPECT_THAT(world().find("NameField")->get<TextField>()->text(), testing::MatchesRegex("Guest ([a-z][0-9]){5}"));
    inspect("first-run-name");
    submit("");
    EXPECT_TRUE(shows("Name can't be empty"));
    submit("Жук");
    EXPECT_TRUE(shows("Name should contain min 4 characters"));
    wait(12);
    EXPECT_FALSE(prefs().has(storeManager::UserName));

    submit("Bolt");
    EXPECT_TRUE(shows("please check your internet"));
    expectMoveAfter(5);
    EXPECT_EQ(textOf("Playername"), "Bolt");
}

TEST_F(FirstRun, ALaterRunLogsInAsTheSamePlayer) {
    const ServerProcess server;
    options.game.server = server.url();
    goToNamePage();
    submit("Bolt Jr");
    EXPECT_TRUE(shows("Connecting..."));
    wait(4);
    EXPECT_TRUE(shows("Loading...75%"));
    inspect("first-run-connecting");
    expectMoveAfter(6);
    const std::string id = playfab_obj::PlayFabId;
    ASSERT_NE(id, "");
    EXPECT_FALSE(logged.contains(prefs().getText("RandID")));

    restart();
    playfab_obj::mee->Login();
    wait(0.1f);
    EXPECT_EQ(playfab_obj::PlayFabId, id);
}

TEST_F(FirstRun, ATakenNameHoldsThePageUntilAnotherIsGiven) {
    const ServerProcess server;
    const HttpClient http = server.client();
    const auto rival = http.call(wire::kLogin, {{"titleId", "1B07"}, {"customId", "x"}, {"createAccount", true}}).json();
    http.call(wire::kDisplayName, {{"displayName", "BoltJr"}}, rival["token"]);

    // The display name is sent only once a login has succeeded in the run.
    options.game.server = server.url();
    goToNamePage();
    submit("Bolt Jr");
    tap("backBtnClick");
    tapWhenReady("nextBtnClick");
    wait(12);
    EXPECT_TRUE(shows("Name not availble, Please try different name..!"));
    inspect("first-run-refused");

    submit("Bolt Sr");
    tapWhenReady("skip");
    waitFor("tapToContinue");
    EXPECT_TRUE(shows("Welcome Bolt Sr"));
    inspect("first-run-welcome");
    tap("tapToContinue");
    waitForScene("gameSelection", 2);
    EXPECT_EQ(http.call(wire::kDisplayName, {{"displayName", "BoltSr"}}, rival["token"]).status, 409);
}

} // namespace
} // namespace ib::test
