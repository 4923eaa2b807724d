/*
 * Plays through the account pages, the leaderboard, the profile and the gallery of the running
 * game against a real server process. The fixture starts the server and points the game's options
 * at it; startInMenu then begins a run, and calling it again serves as a restart that keeps the
 * saved preferences. Tests act by tapping controls and filling fields by name, while a separate
 * HTTP client prepares users and reads back what the server stored. Answers reach the game in
 * frames, so a step that talks to the server has to await them before anything is checked.
 */
#include "accounts/auth_controller.h"
#include "accounts/backend_connection.h"
#include "accounts/gallery.h"
#include "accounts/leaderboard.h"
#include "accounts/own_record.h"
#include "accounts/profile_page.h"
#include "accounts/save_file.h"
#include "platform/net/web.h"
#include "platform/net/wire/api.h"
#include "platform/net/wire/base64.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/menu_play.h"
#include "support/server_process.h"
#include "support/touch_fighter.h"

namespace ib::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kPassword = HttpClient::kPassword;
/// Noon, so that the day is the same in every time zone but the farthest.
constexpr const char* kWednesday = "2027-01-06T11:30:00";
// On this day the leaderboard crowns its winners, which the Sunday fixture below needs.
constexpr const char* kSunday = "2027-01-10T11:30:00";
/// The leaderboard sorts after 4 s and lists the winners 2 s later.
constexpr float kLeaderboardSeconds = 6.5f;

class Accounts : public MenuPlay {
protected:
    // The address has to be in the options before startInMenu, since the tests start the game from
    // them.
    explicit Accounts(const char* serverTime = kWednesday) : server({"--clock", serverTime}) {
        options.game.server = server.url();
    }

    void goBack() {
        press(Key::Escape);
        wait(1);
    }
    /// Waits out an answer and the panel that it brings.
    void submit(std::string_view control) {
        tapWhenReady(control);
        awaitAnswers();
        wait(0.5f);
    }
    /// However long the server takes on a busy machine, and also for the requests that answers lead to.
    void awaitAnswers() {
        // An answer can lead to another request, such as a sign-in that then loads the record.
        // Each round waits for what is under way and runs the frame that delivers it, so chains of
        // up to four requests are seen through.
        for (int round = 0; round < 4; ++round) {
            web().settle(std::chrono::seconds(60));
            driver->frame();
        }
    }
    void signIn(const std::string& email, const std::string& password = kPassword) {
        waitFor("txtSignInEmail");
        fill("txtSignInEmail", email);
        fill("ipfSignInPwd", password);
        submit("SignIn_Click");
    }
    // Expects that the user exists with this address, as addUser creates it. The ASSERT leaves
    // only this helper, so the test that called it goes on after a failure.
    void enterAs(const std::string& name) {
        startInMenu();
        tap("openAccount");
        signIn(name + "@example.org");
        ASSERT_EQ(textOf("Emailofusernew"), name + "@example.org");
    }
    void openLeaderboard() {
        tapWhenReady("openLeaderboard");
        wait(kLeaderboardSeconds);
    }
    // Looked up anew on each call, because every start and scene change builds another one. Call
    // it only while the leaderboard's scene is loaded.
    static leaderbordScript& leaderboard() { return *world().find<leaderbordScript>(); }
    static std::vector<std::string> rankedNames() {
        std::vector<std::string> names;
        for (const Text* name : leaderboard().Currentusernames) {
            // The board has more name labels than players; rows that are not in use are inactive
            // and may hold leftover text.
            if (name->object().isActive()) names.push_back(name->text);
        }
        return names;
    }

    // Starts from the account page of a signed-in player, where the settings button can be tapped.
    void signOut() {
        tapWhenReady("Setting_Click");
        submit("Logout_Click");
    }
    /// A backend player, as any client could log in.
    json backendLogin(const std::string& customId, const std::string& formerId = {}) {
        json request{{"titleId", "1B07"}, {"customId", customId}, {"createAccount", true}};
        // The former id is sent only when there is one, so a plain login does not ask to take over
        // another player.
        if (!formerId.empty()) request["formerCustomId"] = formerId;
        return http.call(wire::kLogin, request).json();
    }

    // Must stay above the client, which is made from it when the members are initialised in this
    // order.
    ServerProcess server;
    HttpClient http = server.client();
};

TEST_F(Accounts, ARenameKeepsTheBackendPlayerAndATakenNameChangesNothing) {
    // This device logged in by its name and its device part before: it stays that player, with its friend.
    preset("RandID", "a1b2c3d4e5");
    // The older form of the id, the player name "Tester" followed by the device part. The friend
    // added to this player shows later whether the same player was kept.
    const json before = backendLogin("Testera1b2c3d4e5");
    const json rival = backendLogin("rival");
    http.call(wire::kDisplayName, {{"displayName", "Taken"}}, rival["token"]);
    http.call(wire::kAddFriend, {{"playerId", rival["playerId"]}}, before["token"]);

    startInMenu();
    tap("openAccount");
    tapWhenReady("Setting_Click");
    fill("RingName", "Rivet");
    submit("connectToPlayFab");
    EXPECT_TRUE(shows("Welcome Rivet"));
    // The new name must not produce a new backend player, although the id this device used before
    // contained the old name.
    EXPECT_EQ(playfab_obj::PlayFabId, before["playerId"].get<std::string>());
    EXPECT_EQ(prefs().getText("UserName"), "Rivet");

    fill("RingName", "Taken");
    submit("connectToPlayFab");
    // The refused name must leave no trace: neither the greeting nor the stored name may change,
    // and the menu still shows "Rivet".
    EXPECT_TRUE(shows("Name not availble, Please try different name..!"));
    EXPECT_FALSE(shows("Welcome Taken"));
    EXPECT_EQ(prefs().getText("UserName"), "Rivet");
    goBack();
    EXPECT_EQ(textOf("Playername"), "Rivet");

    // The next run, and a reset of the progress, log in as the same player, under the name it has.
    const json device = backendLogin("a1b2c3d4e5");
    EXPECT_EQ(device["playerId"], before["playerId"]);
    EXPECT_EQ(http.call(wire::kFriends, {}, device["token"]).json()["friends"][0]["playerId"], rival["playerId"]);
    // The rival is refused the name with a conflict, which shows that the rename reached the
    // server and was not just kept on the device.
    EXPECT_EQ(http.call(wire::kDisplayName, {{"displayName", "Rivet"}}, rival["token"]).status, 409);
    tap("optionsBtnClick");
    tapWhenReady("confirmReset");
    tapWhenReady("restoreClick");
    waitForScene("MenuStart");
    // The reset clears the progress but has to spare the device part, because that is what leads
    // back to the same backend player.
    EXPECT_EQ(prefs().getText("RandID"), "a1b2c3d4e5");
}

TEST_F(Accounts, ASecondAccountStartsFromItsOwnRecord) {
    const std::string avatar = wire::encodeBase64(plainPng(8, 4));
    http.addUser("ada", 900, avatar);
    enterAs("ada");
    awaitAnswers();
    // ASSERT, because the rest of the test is about these values not leaking into the next
    // account.
    ASSERT_EQ(SaveData::Instance.UserCoins, 900);
    ASSERT_EQ(SaveData::Instance.dpUrl, avatar);
    signOut();

    tapWhenReady("GotoSignUp");
    waitFor("txtSignUpUsername");
    fill("txtSignUpUsername", "Rivet");
    fill("txtSignUpEmail", "rivet@example.org");
    fill("ipfSignUpPwd", kPassword);
    submit("SignUp_Click");
    awaitAnswers();
    // The whole record is compared, so neither the 900 coins nor the avatar of the first account
    // may have been carried over. The address used for signing up is not written into it.
    EXPECT_EQ(http.user("Rivet"), (json{{"Name", "Rivet"}, {"EmailID", ""}, {"CandiScore", 0}, {"dpUrl", ""}}));
    EXPECT_EQ(SaveData::Instance.UserCoins, 0);
    EXPECT_FALSE(SaveData::Instance.firstTimeUpload);
    // The reverse direction: starting the new account at 0 must not overwrite the first one's
    // score.
    EXPECT_EQ(http.user("ada")["CandiScore"], 900);
    // The device is still the backend player it was, now under the new name.
    EXPECT_EQ(playfab_obj::PlayFabId, backendLogin(prefs().getText("RandID"))["playerId"].get<std::string>());
    EXPECT_EQ(prefs().getText("UserName"), "Rivet");

    // The device now holds the empty record of the second account, so the 900 and the avatar can
    // only come back from the server.
    signOut();
    signIn("ada@example.org");
    awaitAnswers();
    EXPECT_EQ(SaveData::Instance.UserCoins, 900);
    EXPECT_EQ(SaveData::Instance.dpUrl, avatar);
}

TEST_F(Accounts, SigningOutShowsOnEveryPageAtOnce) {
    http.addUser("ada", 50);
    http.addUser("bob", 10);
    enterAs("ada");
    goBack();
    tapWhenReady("openLeaderboard");
    // Waits just until rows appear, not for the timed sorting, to catch the spinner still lying
    // over them.
    waitUntil([] { return !rankedNames().empty(); }, "the ranking");
    EXPECT_FALSE(leaderboard().Loadingimage->isShown()) << "the spinner over the rows";
    wait(kLeaderboardSeconds);
    EXPECT_EQ(leaderboard().currentposforUser->text, "1");
    goBack();

    tap("openAccount");
    signOut();
    // The checks go through the account page, the menu, the profile and the leaderboard, as each
    // has its own label or row that could keep showing the old account.
    EXPECT_FALSE(shows("ada@example.org"));
    goBack();
    EXPECT_TRUE(canTap("Login")) << "the menu's account label";
    tap("Showprofilepage");
    waitFor("Closepage");
    wait(1);
    EXPECT_FALSE(shows("ada@example.org"));
    EXPECT_TRUE(canTap("openAccount"));
    tap("Closepage");
    openLeaderboard();
    EXPECT_FALSE(leaderboard().ownRow->isShown());
    EXPECT_TRUE(canTap("openAccount"));
    // The ranking itself stays readable without an account, and the user who signed out is still
    // in it.
    EXPECT_THAT(rankedNames(), ElementsAre("ada", "bob"));
}

TEST_F(Accounts, OfflineTheAccountPageShowsTheSignedInAccount) {
    http.addUser("ada", 50);
    enterAs("ada");
    goBack();
    // Options count from the next start, so the first run signs in online and the second one has
    // neither a server nor a network.
    options.game.server.reset();
    options.game.networkReachable = false;
    startInMenu();
    EXPECT_TRUE(canTap("Account")) << "the menu's account label";
    tap("openAccount");
    wait(1);
    EXPECT_TRUE(shows("ada@example.org"));
    EXPECT_TRUE(shows("offline"));
    // The account is known from the earlier run, so the page must not fall back to its signed-out
    // form.
    EXPECT_FALSE(canTap("SignUp_Click"));
    inspect("account-offline");
}

TEST_F(Accounts, SignUpAWinTheRankAndARestart) {
    http.addUser("ada", 50);
    http.addUser("bob", 10);
    startInMenu();
    tap("openAccount");
    tapWhenReady("GotoSignUp");
    waitFor("txtSignUpUsername");
    fill("txtSignUpUsername", "Rivet");
    fill("txtSignUpEmail", "ada@example.org");
    // Seven characters: too short, so the button stays disabled and no request is made.
    fill("ipfSignUpPwd", "1234567");
    wait(0.1f);
    EXPECT_FALSE(canTap("SignUp_Click"));
    fill("ipfSignUpPwd", kPassword);
    submit("SignUp_Click");
    EXPECT_TRUE(shows("already registered"));
    tapWhenReady("OK_Click");
    // The address typed before belongs to ada. The dialog keeps the other fields, so replacing the
    // address is enough to try again.
    fill("txtSignUpEmail", "Rivet@Example.org");
    submit("SignUp_Click");
    EXPECT_EQ(prefs().getInt("LOGGED"), 1);
    goBack();
    EXPECT_EQ(textOf("Playername"), "Rivet");

    driver->loadScene("Theme1");
    tapWhenReady("Gotoingame");
    // Without a won match there is no score to look for, so the test stops here.
    ASSERT_TRUE(TouchFighter(*driver).winMatch());
    wait(1);
    // The win reaches the server without a visit to any account page.
    EXPECT_EQ(http.user("Rivet")["CandiScore"], 30);

    startInMenu();
    EXPECT_TRUE(signedInUid()) << "after a restart";
    openLeaderboard();
    // 30 lies between 50 and 10, which puts the new player second both in the list and in the own
    // row.
    EXPECT_THAT(rankedNames(), ElementsAre("ada", "Rivet", "bob"));
    EXPECT_EQ(leaderboard().currentposforUser->text, "2");
    EXPECT_EQ(prefs().getInt("Distanceata"), 30);
    // The password has been typed and sent by now, and must not have reached the log on the way.
    EXPECT_FALSE(logged.contains(kPassword));
}

TEST_F(Accounts, SigningInTakesOverTheOnlineRecordAndSigningOutLasts) {
    const std::string avatar = wire::encodeBase64(plainPng(8, 4));
    http.addUser("ada", 900, avatar);
    startInMenu();
    tap("openAccount");
    tapWhenReady("toggleRememberMe");
    // A failed attempt comes first, so that the sign-in after it also shows that the page
    // recovers.
    signIn("ada@example.org", "not her password");
    EXPECT_TRUE(shows("Login failed"));
    tapWhenReady("OK_Click");
    signIn("ada@example.org");
    // Posting at once after the sign-in is the risky moment: were the device's own record sent, it
    // would replace the 900. The comparison below expects the online record untouched.
    postOwnRecord();
    awaitAnswers();
    EXPECT_EQ(http.user("ada"),
              (nlohmann::json{{"Name", "ada"}, {"EmailID", ""}, {"CandiScore", 900}, {"dpUrl", avatar}}));

    prefs().remove("LOGGED"); // As a reset of the progress does.
    driver->loadScene("gameSelection");
    tapWhenReady("openAccount");
    tapWhenReady("Setting_Click");
    submit("Logout_Click");
    // The preference is gone but the session is not, so logging out has to end the session itself.
    // The restart that follows must not bring it back.
    EXPECT_FALSE(signedInUid());
    startInMenu();
    EXPECT_FALSE(SaveData::Instance.logedin);
    tap("openAccount");
    waitFor("SignIn_Click");
    EXPECT_TRUE(shows("ada@example.org")) << "remembered";
}

TEST_F(Accounts, APasswordIsResetThroughTheMailedLinkAndChangedInTheSettings) {
    http.signUp("ada");
    startInMenu();
    tap("openAccount");
    tapWhenReady("ForgotPassword_Click");
    waitFor("ipfResetPassword");
    // The spaces around the address must not keep the account from being found.
    fill("ipfResetPassword", " ada@example.org ");
    submit("SendPasswordResetEmail");
    tapWhenReady("OK_Click");

    const std::string link = inLastMessage(server.dataFolder(), "(http://[^\n]+)");
    // The link is opened as the player's browser would, and has to answer with a form.
    EXPECT_THAT(HttpClient{link}.get("").body, testing::HasSubstr("<form"));
    // Sends what that form would send. The tail of the link already reads "token=...", so it
    // serves as the start of the body, and the plus sign stands for a space: the new password is
    // "second password".
    http.send("POST", "/auth/reset", link.substr(link.find("token=")) + "&password=second+password");
    signIn("ada@example.org", "second password");

    tap("Setting_Click");
    tapWhenReady("ChangePassword_Click");
    waitFor("ipfNewPassword");
    fill("ipfNewPassword", " third password ");
    // The confirmation is still empty, so nothing may be changed yet.
    submit("SetPassword");
    EXPECT_TRUE(shows("Passwords do not match"));
    tapWhenReady("OK_Click");
    fill("ipfConfirmPassword", " third password ");
    submit("SetPassword");
    tapWhenReady("OK_Click");
    // Changing the password ends the session, and the new password has to work for the next
    // sign-in.
    EXPECT_FALSE(signedInUid());
    signIn("ada@example.org", " third password ");
    EXPECT_TRUE(signedInUid());
}

TEST_F(Accounts, APhoneSignsInWithTheCodeThatItIsSent) {
    startInMenu();
    tap("openAccount");
    tapWhenReady("PhoneSignIn_Click");
    waitFor("txtPhoneNumber");
    fill("txtPhoneNumber", "+49 170 1234567");
    submit("PhoneGetVerificationCode_Click");
    // The server writes its messages into a folder instead of sending them, so the code is read
    // from the latest one.
    const std::string code = inLastMessage(server.dataFolder(), "code is ([0-9]+)");
    fill("txtCodeNumber", code);
    submit("PhoneVerifyCode_Click");
    // The number is stored without the spaces that were typed.
    EXPECT_EQ(textOf("txtSignedUsername"), "+491701234567");
    EXPECT_TRUE(SaveData::Instance.logedin);
    awaitAnswers();
    goBack();
    EXPECT_TRUE(canTap("Account")) << "the menu's account label";
    openLeaderboard();
    EXPECT_FALSE(canTap("openAccount"));
    // An account made by phone has no name of its own, so the player's name on the device stands
    // in the ranking.
    EXPECT_THAT(rankedNames(), ElementsAre("Tester"));
    EXPECT_EQ(leaderboard().currentposforUser->text, "1");
    goBack();
    tap("openAccount");

    // No panel leads there while signed in, but the number that this session holds is verified without a code.
    const auto messages = [&] {
        // Counts the files in the outbox; the empty braces are the end iterator. An equal count
        // before and after means that no further code was sent.
        return std::distance(std::filesystem::directory_iterator(server.dataFolder() / "outbox"), {});
    };
    const auto sent = messages();
    AuthController& controller = *AuthController::instance;
    controller.PhoneGetVerificationCode_Click();
    awaitAnswers();
    EXPECT_EQ(messages(), sent);
    const auto& lines = AuthController::lstLog;
    // The first sign-in by code has logged a similar line already, so the search for "Signed in"
    // starts at the line about the verified number. If that line is missing, the range is empty
    // and the check fails.
    const auto instant = std::ranges::find_if(lines, [](const std::string& line) {
        return line.find(". This number is already verified here.") != line.npos;
    });
    EXPECT_THAT(std::vector(instant, lines.end()), testing::Contains(HasSubstr(". Signed in as +491701234567.")));
    // Written for the player: no operation of the code is named.
    EXPECT_THAT(lines, testing::Each(testing::Not(testing::ContainsRegex("\\[|_Click|Async"))));

    startInMenu();
    // The sign-up with a password leaves 1 under this key. A restart has to keep this value,
    // because the settings then offer no password change to an account that has none.
    EXPECT_EQ(prefs().getInt("LOGGED"), 6);
    tap("openAccount");
    tapWhenReady("Setting_Click");
    waitFor("Logout_Click");
    EXPECT_FALSE(canTap("ChangePassword_Click"));
}

TEST_F(Accounts, APickedAvatarIsSeenByASecondPlayer) {
    const TempFolder pictures, secondDevice;
    // Taken before the first start, so the second device later begins without the session of the
    // first.
    const auto newDevice = options.preferences;
    replaceFile(pictures.path() / "broken.png", "not a picture");
    // Three kinds of file: one that is no picture at all, one that is a damaged PNG, and a good
    // one larger than an avatar may be.
    replaceFile(pictures.path() / "damaged.png", pngWithAnOverlongTextChunk());
    replaceFile(pictures.path() / "wide.png", plainPng(1024, 512, 77));
    http.addUser("ada", 50);
    enterAs("ada");
    goBack();
    settings().set("picturesFolder", pictures.path().string());
    tap("Showprofilepage");
    tapWhenReady("SavePic");
    wait(0.5f);
    inspect("avatar-picker");
    EXPECT_FALSE(shows("wide")) << "pictures, not file names";
    EXPECT_FALSE(shows(pictures.path().string()));
    const Picture& thumbnail = *world().find("damaged.png")->find("thumbnail")->get<Image>()->picture;
    // A picture that cannot be read still gets its place in the picker, with the placeholder as
    // its thumbnail.
    EXPECT_EQ(thumbnail.painter(), placeholderPicture());
    // Picking the broken file must not count as an upload, and the picker has to open again
    // afterwards.
    tap("broken.png");
    EXPECT_FALSE(SaveData::Instance.firstTimeUpload);
    tapWhenReady("SavePic");
    submit("wide.png");
    EXPECT_THAT(pages(), ElementsAre("Profilepage"));

    // With an empty data folder and fresh preferences, the avatar can only come from the server.
    options.game.engine.dataFolder = secondDevice.path();
    options.preferences = newDevice;
    startInMenu();
    openLeaderboard();
    const Picture& seen = *leaderboard().AllRanksAvatars[0]->picture;
    // 1024 by 512 is reduced by four on both sides, so the proportions stay, and the even pixel
    // value of 77 survives the scaling.
    EXPECT_EQ(std::tuple(seen.width, seen.height, int(seen.pixels.at(0))), std::tuple(256, 128, 77));
    EXPECT_TRUE(canTap("openAccount"));
    // The game uses the second folder, which is a local here and goes before the fixture does.
    // Ending the game first keeps it from outliving its folder.
    driver.reset();
}

TEST_F(Accounts, ALateListIsStillShownAndAClosedPageStillLoads) {
    for (const auto& [name, score] : {std::pair{"a", 10}, {"b", 30}, {"c", 20}, {"d", 30}}) http.addUser(name, score);
    startInMenu();
    // Frozen, the server accepts work but does not answer, so the board runs through its timed
    // steps with no data. The list has to appear all the same once the answer comes.
    server.freeze();
    openLeaderboard();
    EXPECT_THAT(rankedNames(), IsEmpty());
    server.thaw();
    awaitAnswers();
    EXPECT_THAT(rankedNames(), ElementsAre("b", "d", "c", "a"));

    http.addUser("e", 25);
    tap("RefereshAllData");
    // Two refreshes overlap and the page is closed before they finish. Neither may double the rows
    // or stop the next visit from showing the new user, whose 25 belongs between 30 and 20.
    tap("RefereshAllData");
    goBack();
    openLeaderboard();
    EXPECT_THAT(rankedNames(), ElementsAre("b", "d", "e", "c", "a"));
    std::string medals;
    for (const Object* row : leaderboard().topRows) {
        // Adds a letter only for rows in use, so the length of the string counts the rows: five
        // players, of whom the first three have medals.
        if (row->isActive()) medals += row->find("Medal") ? 'M' : '-';
    }
    EXPECT_EQ(medals, "MMM--") << "gold, silver and bronze, and no empty rows";
    tap("gotomain");
    waitFor("Campain_Click");
}

TEST_F(Accounts, TheGamePlaysOnWhenTheServerDies) {
    http.addUser("ada", 50);
    startInMenu();
    tap("openAccount");
    waitFor("txtSignInEmail");
    fill("txtSignInEmail", "ada@example.org");
    fill("ipfSignInPwd", kPassword);
    // Frozen first, so the request is certain to be unanswered when the process is killed.
    server.freeze();
    tap("SignIn_Click");
    server.stop(SIGKILL);
    waitFor("OK_Click");
    EXPECT_TRUE(shows("The server did not answer."));
    // A dead server must not be reported as a wrong password.
    EXPECT_FALSE(shows("Login failed"));
    tap("OK_Click");

    // Down from the start of a run, and back in the middle of it.
    startInMenu();
    openLeaderboard();
    goBack();
    tap("openAccount");
    signIn("ada@example.org");
    EXPECT_TRUE(shows("The server did not answer."));
    tapWhenReady("OK_Click");
    // The running game keeps the address it was started with, so the same sign-in that just failed
    // has to work without a restart.
    server.start();
    signIn("ada@example.org");
    EXPECT_TRUE(signedInUid());

    server.stop(SIGKILL);
    startInMenu();
    EXPECT_TRUE(SaveData::Instance.logedin) << "the take-over waits for a later start";
    // The campaign needs no server, so it must open while the account's requests fail.
    tap("Campain_Click");
    waitForScene("Levelselection");
}

TEST_F(Accounts, TheWeekIsCountedDownOnTheServersClock) {
    startInMenu();
    tap("openLeaderboard");
    wait(1);
    const auto local = toLocal(*parseDeviceTime(std::string(kWednesday) + "Z"));
    // The time since local midnight. The label counts from local time, so the expectation is
    // computed in the zone of the machine that runs the test.
    const std::chrono::hh_mm_ss clock(local - std::chrono::floor<std::chrono::days>(local));
    const auto label = [&](int minutesLater) {
        // With a local time of 11:30 this gives "4 Days 13 Hours 30 Minutes", and 29 minutes after
        // a wait of sixty seconds.
        return fmt::format("4 Days {} Hours {} Minutes", 24 - clock.hours().count(),
                           60 - clock.minutes().count() - minutesLater);
    };
    EXPECT_TRUE(shows(label(0))) << textOf("TimeLeft");
    wait(60);
    EXPECT_TRUE(shows(label(1))) << textOf("TimeLeft");
}

TEST_F(Accounts, TheProfileShowsTheRecordAndLightsTheEarnedBadges) {
    presetLevel(90);
    preset("Totalmultiplayermatchewon", 7);
    startInMenu();
    const auto litBadges = [&](int levels) {
        // Set before the page opens, as the badges are lit on opening. Closing it at the end lets
        // the next call start from the menu again.
        prefs().setInt("Levelsunlocked", levels);
        tapWhenReady("Showprofilepage");
        waitFor("SavePic");
        EXPECT_TRUE(shows("(7 WON)"));
        std::string lit;
        // One digit per badge in the order of the page: full opacity is 1, anything fainter is 0.
        for (const Image* badge : Profilepage::Obj->_Allbadges) lit += badge->color.a == 1 ? '1' : '0';
        tap("Closepage");
        return lit;
    };
    // The sixth badge stays dark even with 90 levels. The other two calls frame the first badge's
    // limit, dark at 14 and lit at 15.
    EXPECT_EQ(litBadges(90), "1111101");
    EXPECT_EQ(litBadges(14), "0000000");
    EXPECT_EQ(litBadges(15), "1000000");
}

TEST_F(Accounts, TheBackKeyClosesTheLargePictureAndThenTheGallery) {
    startInMenu();
    tap("OpenGallerpage");
    tapWhenReady("Selectimagenow(3)");
    // The control counts pictures from 1 and the list from 0, so number 3 is at index 2.
    EXPECT_EQ(Gallerypage::Obj->Showimge->picture, Gallerypage::Obj->_Allimages.at(2));
    goBack();
    EXPECT_THAT(pages(), ElementsAre("Gallerypage"));
    goBack();
    EXPECT_TRUE(canTap("Campain_Click"));
}

class AccountsOnSunday : public Accounts {
protected:
    // The day has to go through the constructor, because the server process starts in the base
    // class and takes its clock from there.
    AccountsOnSunday() : Accounts(kSunday) {}

    void addUsers() {
        for (const auto& [name, score] : {std::pair{"ada", 50}, {"Dr. Bob", 80}, {"c/y d", 80}, {"dan", 20}}) {
            // Signs up under the first letter and the score, such as "a50" or "D80", then writes
            // the record under the full name. That allows names with a dot, slash or space, which
            // the leaderboard has to cope with.
            http.putUser(http.signUp(std::string(1, name[0]) + std::to_string(score)), name, score);
        }
    }
};

TEST_F(AccountsOnSunday, TheWinnersAreCrownedOnceHoweverOftenTheyArePublished) {
    addUsers();
    // Both starts take place on the crowning day and publish the winners. The second one must not
    // add to the three rows of the first.
    for (int run = 0; run < 2; ++run) {
        startInMenu();
        wait(7);
    }
    openLeaderboard();
    std::vector<std::string> rows;
    for (const Object* row : leaderboard().WinnerRows) {
        std::string line;
        for (const char* part : {"name", "score", "prize", "date"}) line += row->find(part)->get<Text>()->text + ";";
        rows.push_back(line);
    }
    // The fourth user, with 20, gets no prize. The two with 80 share a score but not a place, so
    // they receive the first and the second prize.
    EXPECT_THAT(rows, ElementsAre("Dr. Bob;80;50$;10/1/2027;", "c/y d;80;20$;10/1/2027;", "ada;50;10$;10/1/2027;"));
}

TEST_F(AccountsOnSunday, TheLeaderboardCanCrownThemToo) {
    // Puts the game's own clock on the same day as the server's.
    options.game.engine.clockStart = parseDeviceTime(std::string(kSunday) + "Z");
    startInMenu();
    openLeaderboard();
    // Added after the start, when there was nobody to crown, so the winners found below come from
    // the call to setWinners.
    addUsers();
    leaderboard().setWinners();
    wait(kLeaderboardSeconds);
    EXPECT_EQ(http.get("/db/winners.json").json().size(), 3u);
}

// One language together with one screen width; the height is 720 for all of them.
struct Screen {
    const char* language;
    int width;
};

// The second base supplies GetParam(), the first the game, the server and the crowning day.
class AccountPages : public AccountsOnSunday, public testing::WithParamInterface<Screen> {};

TEST_P(AccountPages, HoldTheirTexts) {
    addUsers();
    options.game.language = GetParam().language;
    options.game.screenSize = {GetParam().width, 720};
    // Opens a page through its control, waits for answers and the panel, and inspects it under a
    // name such as "profile-German", so the languages do not overwrite each other.
    const auto visit = [&](std::string_view control, std::string_view page) {
        submit(control);
        inspect(fmt::format("{}-{}", page, GetParam().language));
    };
    startInMenu();
    visit("Showprofilepage", "profile");
    visit("SavePic", "picker");
    goBack();
    visit("openAccount", "sign-in");
    // Signing in with empty fields brings up the popup, which has to be closed before the next
    // page can be reached.
    visit("SignIn_Click", "popup");
    tap("OK_Click");
    visit("ForgotPassword_Click", "reset");
    tap("CancelResetPassword_Click");
    visit("GotoSignUp", "sign-up");
    tap("GotoSignIn");
    visit("PhoneSignIn_Click", "phone");
    tap("GotoSignIn");
    // The account that addUsers made for "ada"; the pages after this exist only for a signed-in
    // player.
    signIn("a50@example.org");
    inspect(fmt::format("signed-in-{}", GetParam().language));
    visit("Setting_Click", "account-settings");
    visit("Log_Click", "account-log");
    // The log closes first and the account page second. The gallery further down takes two steps
    // for the same reason, the large picture being closed before the page.
    goBack();
    goBack();
    visit("OpenGallerpage", "gallery");
    visit("Selectimagenow(4)", "gallery-large");
    goBack();
    goBack();
    openLeaderboard();
    // Half a second after the refresh the board has not sorted yet, so this catches its loading
    // state. The finished board is inspected after the full wait.
    visit("RefereshAllData", "leaderboard-loading");
    wait(kLeaderboardSeconds);
    inspect(fmt::format("leaderboard-{}", GetParam().language));
}

// Each language is paired with one screen shape, normal, narrow or wide, instead of running every
// combination. The language becomes the test's name, so it has to be unique in this list.
INSTANTIATE_TEST_SUITE_P(, AccountPages,
                         testing::Values(Screen{"English", 1280}, Screen{"German", 960}, Screen{"Russian", 1680}),
                         [](const auto& test) { return test.param.language; });

} // namespace
} // namespace ib::test
