/*
 * Reads the device's identifier from its file in the data directory, or makes a random one and
 * writes it there.
 */
#include "platform/net/device_id.h"

#include <filesystem>
#include <fstream>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/net/crypto.h"

namespace ostrela {

std::string DeviceUniqueIdentifier() {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(Engine::Get().config().dataDirectory) / "device-id";
    std::string identifier;
    // A missing or empty file fails to yield a word and leads to a new identifier.
    if (std::ifstream(file) >> identifier) return identifier;

    identifier = RandomToken();
    std::ofstream stream(file);
    std::error_code ignored;
    // Access is narrowed while the file is still empty, before the secret goes in.
    if (stream) fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
    // std::endl flushes, so a full disk shows up in this test, as does a file that did not open.
    if (!(stream << identifier << std::endl))
        Log::Warning("The device's identifier cannot be kept in {}", file.string());
    return identifier;
}

}  // namespace ostrela
