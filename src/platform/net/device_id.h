#pragma once

#include <string>

namespace ostrela {

// What servers know this device by, and so a secret that stays out of the log. It is random, made once for a data
// directory and kept in a file of its own, so that a server can still restore a player whose store was damaged.
std::string DeviceUniqueIdentifier();

}  // namespace ostrela
