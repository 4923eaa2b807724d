/*
 * Plays the opening pages, where a new player picks a country and a name, with and without a
 * server. Most tests go through the country page to the name page, submit a name and watch whether
 * and when the game moves on to the menu. Where a server is needed, a ServerProcess runs for that
 * test and its address is set before the game starts. A second client can act as another player on
 * it, to take a name first or to become a friend. Stored preferences show what the run has really
 * accepted.
 */
#include "accounts/backend_connection.h"
#include "platform/net/web.h"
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
    // The country page comes first; its Next button leads to the name page even if no country was
    // touched.
    void goToNamePage() {
        start();
        tapWhenReady("nextBtnClick");
        wait(1);
    }
    void submit(std::string_view name) {
        fill("NameField", name);
        tap("nextBtnClick");
        wait(0.1f);
    }
    // Checks both ends of the wait: half a second early the game must still be on the first scene
    // and not loading, and the menu has two seconds to follow. For 4 that means not by 3.5 and no
    // later than 5.5.
    void expectMoveAfter(float seconds) {
        wait(seconds - 0.5f);
        EXPECT_FALSE(scenes().isLoading());
        EXPECT_EQ(scenes().currentName(), "MenuStart");
        waitForScene("gameSelection", 2);
    }
};

TEST_F(FirstRun, EscapeOnTheNamePageGoesBackEvenWhileTypingAndReturnGoesOn) {
    goToNamePage();
    // The tap puts the field into typing, so Escape must leave the page and not merely end the
    // typing.
    tap("NameField");
    press(Key::Escape);
    wait(1);
    EXPECT_TRUE(canTap("Showcountryselectionnow"));
    press(Key::Return);
    wait(1);
    EXPECT_TRUE(canTap("NameField"));
}

TEST_F(FirstRun, ACountryIsFoundAndStaysMarked) {
    start();
    waitFor("Showcountryselectionnow");
    wait(1);
    inspect("first-run-country");
    tap("Showcountryselectionnow");
    inspect("first-run-countries");
    fill("Search", "zeal");
    wait(0.1f);
    EXPECT_FALSE(shows("Germany"));
    // The position in the full list, not among the search results. The button must keep this
    // number while the list is filtered.
    const int index = 172;
    tap(fmt::format("countryBtnClick({})", index));
    EXPECT_EQ(prefs().getInt(storeManager::countryIndex), index);
    EXPECT_EQ(prefs().getText(storeManager::countryName), "New Zealand");
    fill("Search", "");
    // With the search emptied the full list is back and the chosen row is out of view. Coming back
    // to the page later must bring it into view.
    wait(0.1f);
    EXPECT_FALSE(shows("New Zealand"));

    tap("nextBtnClick");
    tapWhenReady("backBtnClick");
    wait(0.1f);
    EXPECT_TRUE(shows("New Zealand"));
    const Object& rows = *world().find("Countries")->get<ScrollView>()->content;
    EXPECT_EQ(rows.children().size(), 249u);
    for (const Object* row : rows.children()) {
        // Compares addresses, so exactly one row may carry the mark and it must be the chosen one.
        EXPECT_EQ(row->find("Selectedimg")->isShown(), row == &rows.child(index)) << row->name;
    }
}

TEST_F(FirstRun, WithoutANetworkOnlyALongEnoughNameMovesOn) {
    goToNamePage();
    // Five pairs of a letter and a digit, as in "Guest a1b2c3d4e5".
    EXPECT_THAT(world().find("NameField")->get<TextField>()->text(), testing::MatchesRegex("Guest ([a-z][0-9]){5}"));
    inspect("first-run-name");
    submit("");
    EXPECT_TRUE(shows("Name can't be empty"));
    // Three letters but six bytes in UTF-8, so a check that counted bytes would let this name
    // through.
    submit("Жук");
    EXPECT_TRUE(shows("Name should contain min 4 characters"));
    // Longer than an accepted name takes to move on in these tests, so a refused one is shown to
    // store nothing even later.
    wait(12);
    EXPECT_FALSE(prefs().has(storeManager::UserName));

    submit("Bolt");
    wait(1);
    EXPECT_TRUE(shows("please check your internet"));
    expectMoveAfter(4);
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
    // The stored random id is what the player logs in with, so it must not appear in the log.
    EXPECT_FALSE(logged.contains(prefs().getText("RandID")));

    // The preferences outlive the restart, and logging in with the same stored id must find the
    // same account.
    restart();
    playfab_obj::mee->Login();
    wait(0.1f);
    EXPECT_EQ(playfab_obj::PlayFabId, id);
}

TEST_F(FirstRun, ATakenNameIsRefusedOnTheFirstRunAndNothingIsStored) {
    const ServerProcess server;
    const HttpClient http = server.client();
    const auto rival =
        http.call(wire::kLogin, {{"titleId", "1B07"}, {"customId", "x"}, {"createAccount", true}}).json();
    // Taken without a space, while the player below types "Bolt Jr": names are compared in the
    // form sent to the server, where the space is gone.
    http.call(wire::kDisplayName, {{"displayName", "BoltJr"}}, rival["token"]);

    options.game.server = server.url();
    goToNamePage();
    submit("Bolt Jr");
    // The probe, the login and the name, each answered before the frame that sends the next.
    for (int request = 0; request < 4; ++request) {
        web().settle(std::chrono::seconds(60));
        driver->frame();
    }
    EXPECT_TRUE(shows("Name not availble, Please try different name..!"));
    // The refusal must hold: no later step may move on, store the name or greet the player with
    // it.
    wait(12);
    EXPECT_EQ(scenes().currentName(), "MenuStart");
    EXPECT_FALSE(prefs().has(storeManager::UserName));
    EXPECT_FALSE(shows("Welcome Bolt Jr"));
    inspect("first-run-refused");

    submit("Bolt Sr");
    tapWhenReady("skip");
    wait(0.5f);
    EXPECT_TRUE(shows("Welcome Bolt Sr"));
    inspect("first-run-welcome");
    tap("tapToContinue");
    waitForScene("gameSelection", 2);
    EXPECT_EQ(prefs().getText(storeManager::UserName), "Bolt Sr");
    // Friends see the name, not an id.
    EXPECT_EQ(http.call(wire::kDisplayName, {{"displayName", "BoltSr"}}, rival["token"]).status, 409);
}

TEST_F(FirstRun, LoginRetriesAreBoundedAndFriendsFollowALogin) {
    ServerProcess server;
    options.game.server = server.url();
    const auto other =
        server.client().call(wire::kLogin, {{"titleId", "1B07"}, {"customId", "x"}, {"createAccount", true}}).json();
    start();
    playfab_obj& connection = *playfab_obj::mee;
    // Stopped only after the game is up, so that the login itself fails and has to be retried.
    server.stop();
    connection.Login();
    wait(5);
    EXPECT_EQ(logged.count("The backend login failed"), 1);
    server.start();
    // The server is back, yet no login follows. This shows that the retries have ended and are not
    // merely waiting.
    wait(5);
    EXPECT_EQ(playfab_obj::PlayFabId, "");

    // Friends and user data need a logged-in player, so a new login comes first. The friend's
    // account was made before the stop and must still be known to the server.
    connection.Login();
    wait(0.1f);
    connection.addToMyFriends(other["playerId"]);
    wait(0.1f);
    connection.getMyFriendsFromPlayFab();
    connection._UpdateUserData("colour", "red");
    connection.LinkWithFaceBook("social token");
    wait(0.2f);
    ASSERT_EQ(playfab_obj::MyPlayfabFriends.size(), 1u);
    EXPECT_EQ(playfab_obj::MyPlayfabFriends[0].playerId, other["playerId"].get<std::string>());
    EXPECT_TRUE(logged.contains("FriendsPushIDs= "));
    EXPECT_TRUE(logged.contains("Cloud saved key=colour data=red"));
    EXPECT_TRUE(logged.contains("Error LoginWithFaceBook:No social network"));
}

} // namespace
} // namespace ib::test
