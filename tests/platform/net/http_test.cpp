/*
 * Runs real transfers against servers inside the test process and checks which schemes, proxies
 * and certificates are accepted. Fetch starts a transfer and waits until it is done, then turns
 * failure into an empty optional, so a test can tell a refusal from an empty answer.
 */
#include "platform/net/http.h"

#include <chrono>
#include <cstdlib>

#include <httplib.h>

#include "support/game_test.h"
#include "support/stub_server.h"
#include "support/tcp_peer.h"

namespace ostrela {
namespace {

class HttpTest : public SandboxTest {
protected:
    // The text, or nothing when the transfer failed.
    std::optional<std::string> Fetch(const std::string& url) {
        engine();
        const HttpTransfer transfer({url});
        // A transfer must not block its creator, so it cannot be finished yet.
        EXPECT_FALSE(transfer.isDone());
        WaitFor("the transfer", [&transfer] { return transfer.isDone(); });
        return transfer.hasSucceeded() ? std::optional(transfer.text()) : std::nullopt;
    }

    StubServer _server{options()};
};

TEST_F(HttpTest, SpeaksOnlyHttpEvenBehindARedirect) {
    StubServer other(options());
    other.AnswerWith({"moved here"});
    _server.AnswerWith({"", 302, {{"Location", other.url()}}});
    EXPECT_EQ(Fetch(_server.url()), "moved here");

    // The gopher address points at a live server, so its failure is down to the scheme and not to
    // a dead port.
    const std::string schemeless = other.url().substr(std::string_view("http://").size());
    for (const std::string& url : {std::string("file://localhost/etc/passwd"), "gopher://" + schemeless}) {
        EXPECT_EQ(Fetch(url), std::nullopt) << url;
        _server.AnswerWith({"", 302, {{"Location", url}}});
        EXPECT_EQ(Fetch(_server.url()), std::nullopt) << url;
    }
    EXPECT_EQ(Fetch(schemeless), std::nullopt);
    EXPECT_EQ(Fetch(""), std::nullopt);
    // Only the first redirect got through; none of the refused addresses reached the other server.
    EXPECT_EQ(other.received().size(), 1u);
}

TEST_F(HttpTest, ReachesThisMachineWithoutTheProxy) {
    // The peer is never told to listen, so a request sent through this proxy would fail.
    const TcpPeer deadProxy;
    setenv("http_proxy", deadProxy.url().c_str(), true);
    // The exception list names an unrelated host, so the proxy is not skipped on account of the
    // environment. Both variables belong to the whole process and are removed again below.
    setenv("no_proxy", "nowhere.invalid", true);
    EXPECT_TRUE(Fetch(_server.url()));
    unsetenv("http_proxy");
    unsetenv("no_proxy");
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const TemporaryDirectory directory;
    const std::string pem = directory.path() + "/server.pem";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '{0}' -out '{0}' 2>/dev/null", pem);
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Certificate and key share one file. The certificate is signed by itself, so no known
    // authority stands behind it.
    httplib::SSLServer impostor(pem.c_str(), pem.c_str());
    ASSERT_TRUE(impostor.is_valid());
    impostor.Get("/", [](const auto&, auto& response) { response.set_content("trust me", "text/plain"); });
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&impostor] { impostor.listen_after_bind(); });

    EXPECT_EQ(Fetch(fmt::format("https://127.0.0.1:{}/", port)), std::nullopt);
    // The listening thread blocks until the server is stopped, and the jthread joins when it is
    // destroyed, so the test could not end without this.
    impostor.stop();
}

TEST_F(HttpTest, TheDriverKeepsToRealTimeWhileATransferIsInFlight) {
    TcpPeer silent;
    silent.Listen();
    engine();
    const HttpTransfer transfer({silent.url()});
    // One step goes before the clock is read, so that the transfer is under way when timing
    // begins.
    Step();
    const auto start = std::chrono::steady_clock::now();
    // Nothing answers the request, so it stays open, and half a second of game time has to take at
    // least as long in real time.
    Wait(0.5f);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

}  // namespace
}  // namespace ostrela
