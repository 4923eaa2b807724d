/*
 * Tests the game server from outside: requests go over loopback HTTP, and the checks read the
 * replies, the stored database bytes and the messages in the outbox folder. Most tests share a
 * fixture that gives each one a new folder, a server and a client, with a settable clock so that
 * expiry and rate limits need no real waiting. Raw sockets stand in for clients that break the
 * protocol, and a small mail server thread records an SMTP conversation. The last test runs the
 * server as a process of its own, because it has to be killed.
 */
#include "server/server.h"

#include "platform/net/wire/base64.h"
#include "platform/storage/files.h"
#include "support/server_process.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <future>
#include <thread>

namespace ib::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

// A Sunday at 10:00, so adding 24 hours lands on Monday and adding seven days on the next Sunday,
// 10 January. The winner test depends on both.
constexpr server::Time kSunday = std::chrono::sys_days(2027y / 1 / 3) + 10h;

/// A connection that sends whatever bytes it likes.
class RawSocket {
public:
    // The member initialiser has already opened the socket when this body runs. A failed connect
    // marks the test as failed but does not stop it.
    explicit RawSocket(int port) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawSocket() { close(socket_); }
    // A copy would close the same descriptor a second time. With no copy or move, the objects must
    // be built in place, as a deque's emplace_back does.
    RawSocket(const RawSocket&) = delete;

    // MSG_NOSIGNAL matters because the server may close first: the write then fails with an error
    // instead of raising SIGPIPE, which would end the whole test program. The result is ignored,
    // since callers judge by the answer.
    void send(std::string_view bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    bool isAnsweredOrClosed(int milliseconds) const {
        pollfd watched{socket_, POLLIN};
        // A closed connection counts as readable, so poll returns 1 for an answer and for a close
        // alike. It returns 0 once the time is up.
        return poll(&watched, 1, milliseconds) == 1;
    }
    /// Empty when it was closed.
    std::string answer() const {
        char bytes[64];
        // Blocks until something arrives and takes at most 64 bytes, enough for a status line. A
        // reset makes recv return -1, which is raised to 0, so a reset and an orderly close both
        // give an empty string.
        return {bytes, std::size_t(std::max<ssize_t>(0, recv(socket_, bytes, sizeof bytes, 0)))};
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

/// A mail server on loopback that takes one message and keeps what it was told.
class FakeMailServer {
public:
    FakeMailServer() {
        // The port stays zero, so the system picks a free one; getsockname then writes it back
        // into the same address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        const bool listening = bind(listener_, generic, length) == 0 && listen(listener_, 4) == 0 &&
                               getsockname(listener_, generic, &length) == 0;
        EXPECT_TRUE(listening);
        port_ = ntohs(address.sin_port);
        // Started last, once the listener is ready and the port is known. From here until a join,
        // the transcript belongs to the thread.
        thread_ = std::thread([this] { serveOne(); });
    }
    ~FakeMailServer() {
        // Wakes the thread if nobody ever connected: poll returns, accept fails and serveOne ends.
        // Without it the join could last the full 30 seconds. The descriptor is closed only after
        // the join, while no one else uses it.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    std::string url() const { return fmt::format("smtp://127.0.0.1:{}", port_); }
    /// Waits for the end of the conversation.
    std::string transcript() {
        thread_.join();
        // The destructor joins again, and joining a finished std::thread object twice throws. An
        // empty thread keeps it joinable and lets this method be called more than once.
        thread_ = std::thread([] {});
        return transcript_;
    }

private:
    // Accepts a single connection, so only the first conversation is recorded. Each wait, for the
    // client and for each read, is limited to 30 seconds.
    void serveOne() {
        // However the server fails, the test ends.
        pollfd waiting{listener_, POLLIN};
        if (poll(&waiting, 1, 30'000) != 1) return;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        const timeval patience{.tv_sec = 30};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const auto say = [&](std::string_view line) { ::send(client, line.data(), line.size(), MSG_NOSIGNAL); };
        say("220 test\r\n");
        bool inData = false;
        std::string pending;
        char bytes[4096];
        for (ssize_t count; (count = recv(client, bytes, sizeof bytes, 0)) > 0;) {
            transcript_.append(bytes, count);
            pending.append(bytes, count);
            // TCP may split or merge lines, so bytes gather in pending and only complete lines are
            // handled. For "DATA\r\nSub" the loop answers DATA and keeps "Sub" for the next read.
            for (std::size_t end; (end = pending.find("\r\n")) != pending.npos; pending.erase(0, end + 2)) {
                const std::string line = pending.substr(0, end);
                if (inData) {
                    // Inside the message only a lone dot has a meaning. Text that happens to begin
                    // with QUIT or DATA is not taken for a command.
                    if (line == ".") inData = false, say("250 queued\r\n");
                } else if (line.starts_with("EHLO") || line.starts_with("HELO")) {
                    // A single reply line offers no extensions, so the client is not invited to
                    // use encryption or to log in.
                    say("250 test\r\n");
                } else if (line.starts_with("DATA")) {
                    inData = true, say("354 go on\r\n");
                } else if (line.starts_with("QUIT")) {
                    say("221 bye\r\n");
                    close(client);
                    return;
                } else {
                    say("250 ok\r\n");
                }
            }
        }
        close(client);
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
    std::string transcript_;
    std::thread thread_;
};

class ServerTest : public testing::Test {
protected:
    // Moves the server's clock, not the test's: a test passes an hour without sleeping.
    void pass(std::chrono::seconds time) { server.clock().set(server.clock().now() + time); }
    json login(const std::string& customId) {
        return http.call(wire::kLogin, {{"titleId", "1B07"}, {"customId", customId}, {"createAccount", true}}).json();
    }
    Reply signIn(const std::string& password) {
        // The leading space and the capitals are deliberate. Sign-ins with this address succeed
        // for the account made as "ada", so they also check that the server tidies addresses
        // before looking them up.
        return http.call(wire::kSignIn, {{"email", " Ada@Example.org"}, {"password", password}});
    }
    bool isSignedIn(const std::string& token) { return http.call(wire::kAccount, {}, token).status == 200; }
    std::string mailedToken() { return inLastMessage(folder.path(), "token=([0-9a-f]+)"); }
    std::string storedBytes() {
        // In write-ahead mode SQLite may hold recent changes only in the -wal file, so a search of
        // server.db alone could overlook a secret that was just written.
        return *readFile(folder.path() / "server.db") + *readFile(folder.path() / "server.db-wal");
    }

    // The order of these three members counts: the server needs the folder and the client needs
    // the server's url. They are destroyed in reverse, so the folder goes last.
    TempFolder folder;
    // Port 0 lets tests run side by side. The two-second request limit is short so that the slow
    // client test ends soon.
    server::Server server{{.dataFolder = folder.path(), .port = 0, .clockStart = kSunday, .http = {.requestTime = 2s}}};
    HttpClient http{server.url()};
};

TEST_F(ServerTest, ACustomIdIsOnePlayerWithAUniqueNameAndFriends) {
    const json bolt = login("Bolta1b2c3d4e5"), rust = login("Rusta1b2c3d4e5");
    EXPECT_EQ(login("Bolta1b2c3d4e5")["playerId"], bolt["playerId"]);
    EXPECT_NE(rust["playerId"], bolt["playerId"]);
    // Both custom ids end in these ten characters, so one search shows that neither is stored as
    // plain text. The next line checks the same for the session token.
    EXPECT_THAT(storedBytes(), Not(HasSubstr("a1b2c3d4e5")));
    EXPECT_THAT(storedBytes(), Not(HasSubstr(bolt["token"])));

    EXPECT_EQ(http.call(wire::kDisplayName, {{"displayName", "Bolt"}}).status, 401);
    EXPECT_EQ(http.call(wire::kDisplayName, {{"displayName", "Bolt"}}, bolt["token"]).status, 200);
    // Taking one's own name again is no conflict. Another player is refused the same name even in
    // other capitals.
    EXPECT_EQ(http.call(wire::kDisplayName, {{"displayName", "Bolt"}}, bolt["token"]).status, 200);
    EXPECT_EQ(http.call(wire::kDisplayName, {{"displayName", "BOLT"}}, rust["token"]).status, 409);

    const auto run = [&](const json& player, const char* name, const json& parameters) {
        return http.call(wire::kFunction, {{"name", name}, {"parameters", parameters}}, player["token"])
            .json()["result"];
    };
    run(bolt, "saveUserMyData", {{"key", "pushId"}, {"data", "p-17"}});
    // The same question is asked before and after rust adds bolt, so the friendship alone accounts
    // for the different answer. Bolt does not have to add rust back.
    EXPECT_EQ(run(rust, "getMyFrndPushIDs", {{"playfabIDs", bolt["playerId"]}})["keys"], "");
    http.call(wire::kAddFriend, {{"playerId", bolt["playerId"]}}, rust["token"]);
    EXPECT_EQ(run(rust, "getMyFrndPushIDs", {{"playfabIDs", bolt["playerId"]}})["keys"], "p-17");
    EXPECT_EQ(http.call(wire::kFriends, {}, rust["token"]).json()["friends"][0]["displayName"], "Bolt");
}

TEST_F(ServerTest, ARoomTokenAdmitsItsPlayerOnceAndNotForLong) {
    const json bolt = login("Bolta1b2c3d4e5");
    const auto issue = [&]() -> std::string { return http.call(wire::kRoomToken, {}, bolt["token"]).json()["token"]; };
    auto& players = server.players();

    const std::string token = issue();
    EXPECT_TRUE(players.redeemRoomToken(bolt["playerId"], token));
    EXPECT_FALSE(players.redeemRoomToken(bolt["playerId"], token));
    // A new token is issued for this case, so the refusal comes from the wrong player and not from
    // earlier use.
    EXPECT_FALSE(players.redeemRoomToken("someone else", issue()));
    // A session token is no substitute for a room token, though it belongs to the right player.
    EXPECT_FALSE(players.redeemRoomToken(bolt["playerId"], bolt["token"].get<std::string>()));
    const std::string stale = issue();
    pass(61s);
    EXPECT_FALSE(players.redeemRoomToken(bolt["playerId"], stale));
}

TEST_F(ServerTest, SignUpRefusesBadAndKnownAddresses) {
    http.signUp("ada");
    // The first entry fixes the tuple type and the others convert to it. In order: a known address
    // in other capitals, a password of seven characters, text without a domain, and line breaks
    // that would add a header to a mail.
    for (const auto& [email, password, status] : {std::tuple{"ADA@example.org", "long enough", 409},
                                                  {"bob@example.org", "1234567", 400},
                                                  {"bob", "long enough", 400},
                                                  {"bob@example.org>\r\nBcc: <eve", "long enough", 400}}) {
        EXPECT_EQ(http.call(wire::kSignUp, {{"email", email}, {"password", password}}).status, status) << email;
    }
    EXPECT_THAT(storedBytes(), testing::AllOf(HasSubstr("$argon2id$"), Not(HasSubstr(HttpClient::kPassword))));
}

TEST_F(ServerTest, GuessingAPasswordIsCutOffForAWhile) {
    http.signUp("ada");
    for (int guess = 0; guess < 10; ++guess) EXPECT_EQ(signIn("wrong guess").status, 401);
    // The right password is refused too. If it were let through here, a guesser could go on trying
    // and would learn when a guess was right.
    EXPECT_EQ(signIn(HttpClient::kPassword).status, 429);
    pass(6min);
    EXPECT_EQ(signIn(HttpClient::kPassword).status, 200);
}

TEST_F(ServerTest, GuessesFromElsewhereDoNotLockTheOwnerOut) {
    http.signUp("ada");
    // The second argument gives this client another loopback address, so the server sees two
    // different callers for one account.
    const HttpClient guesser{server.url(), "127.0.0.2"};
    const auto signInFrom = [](const HttpClient& client, const char* password) {
        return client.call(wire::kSignIn, {{"email", "ada@example.org"}, {"password", password}}).status;
    };
    for (int guess = 0; guess < 10; ++guess) EXPECT_EQ(signInFrom(guesser, "wrong guess"), 401);
    EXPECT_EQ(signInFrom(guesser, HttpClient::kPassword), 429);
    // The owner's address has no failures of its own, so the ten from elsewhere do not count
    // against it.
    EXPECT_EQ(signInFrom(http, HttpClient::kPassword), 200);
}

TEST_F(ServerTest, APasswordChangeEndsTheOtherSignIns) {
    const std::string here = http.signUp("ada").token;
    const std::string elsewhere = signIn(HttpClient::kPassword).json()["token"];
    EXPECT_EQ(http.call(wire::kPassword, {{"password", "battery staple"}}, here).status, 200);
    // The session that made the change survives; the one opened elsewhere with the old password
    // does not.
    EXPECT_TRUE(isSignedIn(here));
    EXPECT_FALSE(isSignedIn(elsewhere));
    EXPECT_EQ(signIn(HttpClient::kPassword).status, 401);
    http.call(wire::kSignOut, {}, here);
    EXPECT_FALSE(isSignedIn(here));
}

TEST_F(ServerTest, MailedLinksWorkOnceAndExpire) {
    const std::string session = http.signUp("ada").token;
    http.call(wire::kVerificationMail, {}, session);
    const std::string verify = "/auth/verify?token=" + mailedToken();
    EXPECT_EQ(http.get(verify).status, 200);
    EXPECT_EQ(http.get(verify).status, 400);
    EXPECT_EQ(http.call(wire::kAccount, {}, session).json()["account"]["emailVerified"], true);

    const auto reset = [&] {
        // Reads the newest message at each call, so it follows the latest reset mail. The body is
        // form-encoded: "new+s%C3%A9same" must arrive as "new sésame", which the later sign-in
        // proves.
        return http.send("POST", "/auth/reset", "password=new+s%C3%A9same&token=" + mailedToken()).status;
    };
    http.call(wire::kResetMail, {{"email", "ada@example.org"}});
    // The first link is left unused past its hour, so its refusal is due to age. The second is
    // used at once and then refused for being spent.
    pass(61min);
    EXPECT_EQ(reset(), 400);
    http.call(wire::kResetMail, {{"email", "ada@example.org"}});
    EXPECT_EQ(reset(), 200);
    EXPECT_EQ(reset(), 400);
    EXPECT_FALSE(isSignedIn(session));
    EXPECT_EQ(signIn("new sésame").status, 200);
    // Outbox messages hold working links and codes, so only the owner of the folder may open it.
    EXPECT_EQ(std::filesystem::status(folder.path() / "outbox").permissions(), std::filesystem::perms::owner_all);
}

TEST_F(ServerTest, APhoneCodeWorksOnceAndAllowsFewGuesses) {
    const auto ask = [&] {
        json request = http.call(wire::kPhoneCode, {{"phoneNumber", "+49 170 1234567"}}).json();
        // Adds the code to the reply, so the whole object can be posted as the sign-in request,
        // with its verificationId already in place.
        request["code"] = inLastMessage(folder.path(), "code is ([0-9]{6})");
        return request;
    };
    const json used = ask();
    EXPECT_EQ(http.call(wire::kPhoneSignIn, used).json()["account"]["phoneNumber"], "+491701234567");
    EXPECT_EQ(http.call(wire::kPhoneSignIn, used).status, 401);

    const json guessed = ask();
    for (int guess = 0; guess < 5; ++guess) {
        EXPECT_EQ(http.call(wire::kPhoneSignIn, {{"verificationId", guessed["verificationId"]}, {"code", ""}}).status,
                  401);
    }
    // Five wrong codes use up this verification, so even the right code is refused, and with 429
    // rather than 401.
    EXPECT_EQ(http.call(wire::kPhoneSignIn, guessed).status, 429);

    const json late = ask();
    pass(11min);
    EXPECT_EQ(http.call(wire::kPhoneSignIn, late).status, 401);
}

TEST_F(ServerTest, ASessionThatHoldsTheNumberIsGivenTheCodeWithoutAnSms) {
    const auto messages = [&] {
        // An empty directory iterator marks the end, so the distance is the number of messages in
        // the outbox.
        return std::distance(std::filesystem::directory_iterator(folder.path() / "outbox"), {});
    };
    const auto ask = [&](const char* number, const std::string& session) {
        return http.call(wire::kPhoneCode, {{"phoneNumber", number}}, session).json();
    };
    json first = ask("+49 170 1234567", "");
    first["code"] = inLastMessage(folder.path(), "code is ([0-9]{6})");
    const std::string phone = http.call(wire::kPhoneSignIn, first).json()["token"];
    const std::string mail = http.signUp("ada").token;

    const auto sent = messages();
    const json instant = ask("+491701234567", phone);
    EXPECT_EQ(messages(), sent);
    // The reply itself carried the code, so it is posted unchanged, with nothing read from the
    // outbox.
    EXPECT_EQ(http.call(wire::kPhoneSignIn, instant).json()["account"]["phoneNumber"], "+491701234567");
    // Each pair breaks one condition: a number the session does not hold, a session without a
    // number, and a token the server never issued. All three fall back to a real message, hence
    // the count of sent + 3.
    for (const auto& [number, session] :
         {std::pair{"+49 170 7654321", phone}, {"+49 170 1234567", mail}, {"+49 170 1234567", std::string("0a1b")}}) {
        EXPECT_FALSE(ask(number, session).contains("code")) << number;
    }
    EXPECT_EQ(messages(), sent + 3);
}

TEST_F(ServerTest, OnlyItsAccountWritesARecordOrSeesItsAddress) {
    EXPECT_EQ(http.get("/db/users.json").body, "null");
    const TestAccount ada = http.addUser("ada", 30), bob = http.addUser("bob", 10);
    // No token gives 401, while a valid token of another account gives 403.
    EXPECT_EQ(http.putUser({ada.uid, ""}, "eve", 0).status, 401);
    EXPECT_EQ(http.putUser({ada.uid, bob.token}, "eve", 0).status, 403);

    const json seenByAda = http.get("/db/users.json", ada.token).json();
    EXPECT_EQ(seenByAda[ada.uid]["EmailID"], "ada@example.org");
    // Even a signed-in reader gets other people's addresses blank; the field stays, so the record
    // keeps its shape.
    EXPECT_EQ(seenByAda[bob.uid]["EmailID"], "");
    EXPECT_EQ(http.get("/db/users/" + ada.uid + ".json").body,
              R"({"Name":"ada","EmailID":"","CandiScore":30,"dpUrl":""})");
    EXPECT_EQ(http.get("/db/users/nobody.json").body, "null");
}

TEST_F(ServerTest, AScoreRisesNoFasterThanPlayCan) {
    // A second of the test's own time would allow a point and a half more.
    server.clock().freeze();
    const TestAccount ada = http.signUp("ada");
    const Reply cheat = http.putUser(ada, "ada", 999'999);
    EXPECT_EQ(cheat.status, 409);
    EXPECT_THAT(cheat.body, HasSubstr("faster than play"));
    EXPECT_EQ(http.putUser(ada, "ada", 3000).status, 200) << "an hour's play, from before the record";
    // No time passes, so these probe the slack beyond the rate: 3301 is 301 above the stored 3000
    // and too much, while 30 more is accepted. A negative score is malformed, and repeating 3030
    // is allowed.
    for (const auto& [score, status] : {std::pair{3301, 409}, {3030, 200}, {-1, 400}, {3030, 200}}) {
        EXPECT_EQ(http.putUser(ada, "ada", score).status, status) << score;
    }
    // A score that stays keeps its time, so the hour counts from the won level.
    pass(1h);
    // An hour at one and a half points a second is 3600 × 1.5 = 5400. Going 301 beyond that is
    // refused; exactly 5400 more is accepted and gives 8430.
    EXPECT_EQ(http.putUser(ada, "ada", 3030 + 5400 + 301).status, 409);
    EXPECT_EQ(http.putUser(ada, "ada", 3030 + 5400).status, 200);
    EXPECT_EQ(http.user("ada")["CandiScore"], 8430);
}

TEST_F(ServerTest, APlayerMovesToANewCustomIdOnlyWithItsFormerOne) {
    const json bolt = login("Bolta1b2c3d4e5");
    const auto loginAs = [&](const char* customId, const char* formerId) {
        return http
            .call(wire::kLogin,
                  {{"titleId", "1B07"}, {"customId", customId}, {"formerCustomId", formerId}, {"createAccount", true}})
            .json()["playerId"];
    };
    EXPECT_EQ(loginAs("a1b2c3d4e5", "Bolta1b2c3d4e5"), bolt["playerId"]);
    // Once the new id is known it decides alone, and the former id is not consulted.
    EXPECT_EQ(loginAs("a1b2c3d4e5", "anything"), bolt["playerId"]);
    // The former id is spent: nobody else takes the player with it.
    EXPECT_NE(loginAs("z9y8x7w6v5", "Bolta1b2c3d4e5"), bolt["playerId"]);
    // The old id now counts as unknown, so logging in with it creates another player.
    EXPECT_NE(login("Bolta1b2c3d4e5")["playerId"], bolt["playerId"]);
}

TEST(ServerData, ADatabaseOfAnOlderVersionKeepsItsUsersAndTheirScores) {
    const TempFolder folder;
    {
        // The table is written by hand to keep the older layout, whatever the server creates
        // today. The inner block closes this connection before the server opens the file.
        sqlite::Database old(folder.path() / "server.db");
        old.run("CREATE TABLE users (place INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE, name TEXT NOT NULL,"
                " email TEXT NOT NULL, score INTEGER NOT NULL, avatar TEXT NOT NULL)");
        old.run("INSERT INTO users (uid, name, email, score, avatar) VALUES ('u1', 'ada', 'ada@example.org', 700, '')");
    }
    server::Server server{{.dataFolder = folder.path(), .port = 0}};
    const HttpClient http{server.url()};
    EXPECT_EQ(http.get("/db/users/u1.json").body, R"({"Name":"ada","EmailID":"","CandiScore":700,"dpUrl":""})");
}

TEST_F(ServerTest, AHostileAvatarIsRefused) {
    const TestAccount ada = http.signUp("ada");
    const std::string sound = plainPng(256, 128);
    std::string scrambled = sound;
    // Overwrites 16 bytes just after the chunk's type, leaving the length as it was: the file
    // keeps its outline but the compressed data is ruined.
    scrambled.replace(sound.find("IDAT") + 4, 16, 16, 'x');
    // The PNG signature takes 8 bytes and the header chunk 25, so offset 33 is the first chunk
    // boundary after it. The length of 12 must be given, because the text starts with zero bytes
    // and would otherwise end at once.
    const std::string withPackedText = std::string(sound).insert(33, std::string("\0\0\0\0zTXt\0\0\0\0", 12));

    // The width of 257 is one pixel more than the 256 accepted below. That the unaltered picture
    // passes at the end shows that the alterations are what is refused.
    for (const std::string& png : {plainPng(257, 1), std::string("<svg/>"), sound.substr(0, sound.size() / 2),
                                   scrambled, sound + "payload", withPackedText}) {
        EXPECT_EQ(http.putUser(ada, "ada", 0, wire::encodeBase64(png)).status, 400) << png.size();
    }
    EXPECT_EQ(http.putUser(ada, "ada", 0, "not base64!").status, 400);
    EXPECT_EQ(http.putUser(ada, "ada", 0, wire::encodeBase64(sound)).status, 200);
}

TEST_F(ServerTest, AWinnerIsKeptOncePerWeekAndOnlyWhenTheServerAgrees) {
    int keys = 0;
    const auto crown = [&](const char* name, int position, const char* score, const char* date = "3/1/2027") {
        const json record{{"Name", name}, {"position", position}, {"dates", date}, {"candies", score}};
        // Each call writes to a new key, so a repeated winner is refused for the week and place,
        // not because the record already exists.
        return http.send("PUT", fmt::format("/db/winners/winner%20{}.json", ++keys), record.dump()).status;
    };
    http.addUser("ada", 50);
    http.addUser("bob", 80);
    EXPECT_EQ(crown("bob", 1, "80"), 409) << "fewer than three users";
    http.addUser("cyd", 80);

    // Bob and cyd both have 80, but bob was added first and so holds first place.
    EXPECT_EQ(crown("cyd", 1, "80"), 409) << "of equal scores the earlier leads";
    EXPECT_EQ(crown("bob", 1, "999"), 409);
    // The date is written day first; this is the Sunday after the server's today.
    EXPECT_EQ(crown("bob", 1, "80", "10/1/2027"), 409);
    EXPECT_EQ(crown("bob", 1, "80"), 200);
    EXPECT_EQ(crown("bob", 1, "80"), 409);
    pass(24h);
    EXPECT_EQ(crown("cyd", 2, "80", "4/1/2027"), 409) << "Monday";
    // Together with the day above this makes a full week, so the same claim with the new date is
    // accepted as the second record.
    pass(6 * 24h);
    EXPECT_EQ(crown("bob", 1, "80", "10/1/2027"), 200);
    EXPECT_EQ(http.get("/db/winners.json").json().size(), 2u);
}

TEST_F(ServerTest, MalformedAndOversizedRequestsAreTurnedAway) {
    // The last body is valid JSON nested 200,000 arrays deep, which could exhaust the stack of a
    // parser that recurses without a limit.
    for (const std::string& body : {std::string("{"), std::string("[]"), std::string(R"({"titleId": 7})"),
                                    R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"}) {
        EXPECT_EQ(http.send("POST", wire::kLogin, body).status, 400) << body.substr(0, 20);
    }
    const std::string post = "POST /auth/sign-up HTTP/1.1\r\nHost: x\r\n";
    for (const std::string& request : {
             std::string("\x16\x03\x01 nonsense\r\n\r\n"),
             std::string("GET /db/users/../../server.db HTTP/1.1\r\nHost: x\r\n\r\n"),
             std::string("DELETE /db/users.json HTTP/1.1\r\nHost: x\r\n\r\n"),
             post + "Content-Length: 99999999999\r\n\r\n",
             post + "X: " + std::string(100'000, 'x') + "\r\n\r\n",
             post + "Transfer-Encoding: chunked\r\n\r\n100000\r\n" + std::string(0x100000, 'x'),
         }) {
        const RawSocket socket(server.port());
        socket.send(request);
        // The server may answer with a 4xx status or just drop the connection; answer() gives an
        // empty string for the latter. A success or a 5xx status fails the test.
        EXPECT_THAT(socket.answer(), testing::AnyOf("", testing::StartsWith("HTTP/1.1 4"))) << request.substr(0, 60);
    }
    // None of the requests above may have brought the server down.
    EXPECT_EQ(http.get(wire::kPing).status, 200);
}

TEST_F(ServerTest, SlowClientsAreCutOffWhileOthersAreServed) {
    // A deque, because its elements stay where they were built; a growing vector would have to
    // move them.
    std::deque<RawSocket> slow;
    for (int i = 0; i < 100; ++i) slow.emplace_back(server.port()).send("GET /ping HTTP/1.1\r\nX: ");
    EXPECT_EQ(http.get(wire::kPing).status, 200);

    int drips = 0;
    // One byte each 100 ms would keep renewing a limit on idle time, so only a limit on the whole
    // request ends this. With two seconds allowed, about 20 drips are expected; 200 would be 20
    // seconds.
    for (; drips < 200 && !slow.back().isAnsweredOrClosed(100); ++drips) slow.back().send("x");
    EXPECT_LT(drips, 200);
    EXPECT_EQ(slow.back().answer(), "");
}

TEST(ServerMail, GoesToTheMailServerWhenOneIsConfigured) {
    // Declared before the server so that it outlives it.
    FakeMailServer mail;
    const TempFolder folder;
    const server::Server server({.dataFolder = folder.path(),
                                 .port = 0,
                                 .publicUrl = "https://ironbout.example.org",
                                 .smtp = {.url = mail.url(), .sender = "game@example.org"}});
    const HttpClient http{server.url()};
    http.signUp("ada");
    EXPECT_EQ(http.call(wire::kResetMail, {{"email", "ada@example.org"}}).status, 200);

    // Waits for the conversation to end before anything is checked. The fake takes one connection,
    // so the reset mail has to be the first one sent.
    const std::string said = mail.transcript();
    EXPECT_THAT(said, HasSubstr("MAIL FROM:<game@example.org>"));
    EXPECT_THAT(said, HasSubstr("RCPT TO:<ada@example.org>"));
    EXPECT_THAT(said, testing::ContainsRegex("https://ironbout.example.org/auth/reset\\?token=[0-9a-f]{64}"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "outbox"));
}

TEST(ServerProgram, LosesNoAcknowledgedWriteWhenKilled) {
    ServerProcess server;
    const HttpClient http = server.client();
    const TestAccount ada = http.signUp("ada");
    std::atomic<int> acknowledged = 0;
    auto writer = std::async(std::launch::async, [&] {
        while (http.putUser(ada, "ada", acknowledged + 1).status == 200) ++acknowledged;
    });
    while (acknowledged < 20 && writer.wait_for(1ms) != std::future_status::ready) continue;
    server.stop(SIGKILL);
    // The kill makes the writer's next request fail, which ends its loop. After this the count no
    // longer changes.
    writer.get();

    server.start();
    // The stored score may be one higher than the count, when a write was kept but its reply was
    // lost: with 57 acknowledged, 57 or 58 is right. The floor of 20 fails the test if the writer
    // stopped too soon.
    EXPECT_GE(http.user("ada")["CandiScore"], std::max(20, acknowledged.load()));
    EXPECT_EQ(http.putUser(ada, "ada", 1).status, 200) << "the sign-in is stored too";
    EXPECT_EQ(server.stop(SIGTERM), 0);
}

} // namespace
} // namespace ib::test
