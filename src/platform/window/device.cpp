/*
 * Reads the machine's facts and the version from the engine's configuration at each call, keeping
 * no copy, and passes web addresses to whatever opener that configuration holds.
 */
#include "platform/window/device.h"

#include "platform/base/log.h"
#include "platform/engine.h"

namespace ostrela {

const DeviceFacts& Device() {
    return Engine::Get().config().device;
}

const std::string& VersionText() {
    return Engine::Get().config().version;
}

void OpenWebAddress(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        return Log::Warning("\"{}\" is not a web address and was not opened", address);
    }
    Log::Debug("Opening {}", address);
    // An empty std::function throws when it is called, so without an opener the address is only
    // logged.
    if (Device().openInBrowser) Device().openInBrowser(address);
}

}  // namespace ostrela
