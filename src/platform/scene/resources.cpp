/*
 * Keeps game content in one cache held by the engine, so that each resource is read once and then
 * shared. Fetch fills the cache with the read function it is given, while Unload and FreeUnused
 * empty it. Locate finds the real path of a file for Exists and ReadFile.
 */
#include "platform/scene/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/base/fault.h"
#include "platform/engine.h"

namespace ostrela {

std::shared_ptr<void> Resources::Fetch(std::type_index type, std::string_view path,
                                       std::shared_ptr<void> (*read)(const std::string&)) {
    auto& cache = Engine::Get().resources()._cache;
    const std::pair key(type, std::string(path));
    auto found = cache.find(key);
    // The read runs before the entry goes in, so a read that throws leaves nothing cached and the
    // next request tries again.
    if (found == cache.end()) found = cache.emplace(key, Entry{read(key.second)}).first;
    found->second.wasAskedFor = true;
    return found->second.resource;
}

void Resources::Unload(const void* resource) {
    std::erase_if(Engine::Get().resources()._cache,
                  [resource](const auto& item) { return item.second.resource.get() == resource; });
}

void Resources::FreeUnused() {
    auto& cache = Engine::Get().resources()._cache;
    // A count of 1 is the cache's own reference. As the marks are cleared below, an unheld
    // resource survives the first call after its last request and goes at the second.
    std::erase_if(cache,
                  [](const auto& item) { return !item.second.wasAskedFor && item.second.resource.use_count() == 1; });
    for (auto& [key, entry] : cache) entry.wasAskedFor = false;
}

std::string Resources::Locate(std::string_view file) const {
    for (const std::string& directory : _directories) {
        std::string candidate = fmt::format("{}/{}", directory, file);
        // With the error code, a path that can't be examined counts as not found instead of
        // throwing.
        if (std::error_code ignored; std::filesystem::is_regular_file(candidate, ignored)) return candidate;
    }
    return {};
}

bool Resources::Exists(std::string_view file) {
    return !Engine::Get().resources().Locate(file).empty();
}

std::string Resources::ReadFile(std::string_view file) {
    const Resources& resources = Engine::Get().resources();
    const std::ifstream stream(resources.Locate(file), std::ios::binary);
    if (!stream) throw Fault("{}: expected this file in {}", file, resources._directories.back());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

}  // namespace ostrela
