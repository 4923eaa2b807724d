/*
 * Sends real requests to a server process on this machine and checks the limits, address rules and
 * certificate checks of the web client. The fixture's fetch turns the callback interface into a
 * plain call: it sends, waits for the transfer to settle and runs a frame, which delivers the
 * answer.
 */
#include "platform/net/web.h"

#include "platform/net/server_link.h"
#include "support/engine_test.h"
#include "support/server_process.h"

namespace ib::test {
namespace {

using namespace std::chrono_literals;

class WebTest : public EngineTest {
protected:
    WebTest() { application().networkReachable = true; }

    WebResponse fetch(WebRequest request) {
        std::optional<WebResponse> response;
        web().send(std::move(request), [&](const WebResponse& answer) { response = answer; });
        web().settle(30s);
        // Settling alone must not call back; game code can rely on answers arriving within a
        // frame.
        EXPECT_FALSE(response) << "answers wait for a frame";
        frames();
        // Throws if the frame brought no answer, so a lost callback fails the test.
        return response.value();
    }
};

TEST_F(WebTest, AnswersInAFrameAndWithinItsBounds) {
    ServerProcess server({"--clock", "2027-01-03T10:00:00"});
    const std::string ping = server.url() + "/ping";
    // The server's clock keeps running from the given start, so the pattern leaves the last digit
    // of the minute open.
    EXPECT_THAT(fetch({ping}).header("date"), testing::StartsWith("Sun, 03 Jan 2027 10:0"));
    EXPECT_EQ(fetch({server.url() + "/nothing"}).error, "HTTP 404");
    EXPECT_FALSE(fetch({.url = ping, .largestAnswer = 10}).ok());
    EXPECT_FALSE(fetch({"file:///etc/hostname"}).ok());

    application().networkReachable = false;
    EXPECT_FALSE(fetch({ping}).ok());
    application().networkReachable = true;
    // Comes last because the server stays frozen. The short timeout has to end the request long
    // before fetch gives up waiting.
    server.freeze();
    EXPECT_FALSE(fetch({.url = ping, .timeout = 100ms}).ok());
}

TEST_F(WebTest, SecretsLeaveThisMachineOnlyOverHttps) {
    // Plain HTTP is accepted for loopback hosts alone. In the last two entries the loopback
    // address is merely the beginning of a longer host name, or the user part before the @, so the
    // real host is elsewhere.
    for (const auto& [server, usable] : {std::pair{"http://127.0.0.1:7650/", true},
                                         {"http://localhost:7650", true},
                                         {"http://[::1]:7650", true},
                                         {"https://example.org", true},
                                         {"http://example.org", false},
                                         {"http://127.0.0.1.example.org", false},
                                         {"http://127.0.0.1@example.org", false}}) {
        settings().set("server", server);
        EXPECT_EQ(!serverUrl("/ping").empty(), usable) << server;
    }
}

TEST_F(WebTest, ACertificateMustComeFromATrustedAuthority) {
    const std::string certificate = folder.path() / "cert.pem", key = folder.path() / "key.pem";
    // The certificate names the loopback address, so the host matches and trust alone decides.
    // Nobody has signed it but itself: the first fetch fails, and naming it as an extra authority
    // makes the same request succeed.
    const std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
                             "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null";
    ASSERT_EQ(std::system(fmt::format(fmt::runtime(make), certificate, key).c_str()), 0);
    const ServerProcess server({"--tls-cert", certificate, "--tls-key", key});

    EXPECT_FALSE(fetch({server.url() + "/ping"}).ok());
    settings().set("extraCaFile", certificate);
    EXPECT_EQ(fetch({server.url() + "/ping"}).error, "");
}

} // namespace
} // namespace ib::test
