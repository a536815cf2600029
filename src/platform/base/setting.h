#pragma once

#include <string>
#include <string_view>

namespace ostrela {

// A setting of this deployment (an address, a key, an identifier) by its name, such as "OSTRELA_SERVER_URL".
// cmake/Settings.cmake lists them all; any other name is a fault.
const std::string& Setting(std::string_view name);

}  // namespace ostrela
