/*
 * Checks which addresses are handed to the browser, using a callback that records them instead of
 * opening anything.
 */
#include "platform/window/device.h"

#include <gmock/gmock.h>

#include "support/game_test.h"

namespace ostrela {
namespace {

using DeviceTest = SandboxTest;

TEST_F(DeviceTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    // The callback is put into the options before engine() is first called.
    options().engine.device.openInBrowser = [&opened](const std::string& address) { opened.push_back(address); };
    engine();
    for (const char* address : {"file:///etc/passwd", "--help", "", "https://example.org/a"}) OpenWebAddress(address);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a"));
}

}  // namespace
}  // namespace ostrela
