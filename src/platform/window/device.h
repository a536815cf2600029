#pragma once

#include <functional>
#include <string>

namespace ostrela {

// The machine that the game runs on. The window fills this in; the driver leaves it as it is here.
struct DeviceFacts {
    // A language code such as "en" or "ko"; Chinese comes with its region, as "zh_CN" or "zh_TW".
    std::string locale = "en";
    std::string model = "Driver";
    std::string name = "driver";
    std::string operatingSystem = "None";
    // Empty when there is no browser to show an address in.
    std::function<void(const std::string&)> openInBrowser;
};

const DeviceFacts& Device();
// The game's own, such as "1.0.0".
const std::string& VersionText();
// Logs an http or https address and shows it in the browser. Anything else is refused with a warning.
void OpenWebAddress(const std::string& address);

}  // namespace ostrela
