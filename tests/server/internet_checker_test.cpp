#include "server/internet_checker.h"

#include <thread>

#include "support/game_test.h"
#include "support/tcp_peer.h"

namespace ostrela {
namespace {

// The pause after a success, the transport's time limit, and a little more.
constexpr float kMostSecondsToGiveUp = 5 + 10 + 1;

class InternetCheckerTest : public SandboxTest {};

TEST_F(InternetCheckerTest, AProbeThatIsNeverAnsweredGivesUpInTime) {
    TcpPeer page;
    page.Listen();
    // The first probe is answered. The next one's connection is made, but nobody takes it up.
    const std::jthread server([&page] {
        page.Accept();
        const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        page.Send({ok.begin(), ok.end()});
    });
    engine();
    const InternetChecker& checker = InternetChecker::GetSharedInstance(page.url());
    WaitFor("the page's answer", [&checker] { return checker.GetIsConnected(); });
    WaitFor(
        "the probe to give up", [&checker] { return !checker.GetIsConnected(); }, kMostSecondsToGiveUp);
    EXPECT_EQ(_log.Count("Connection change > False"), 1);
}

}  // namespace
}  // namespace ostrela
