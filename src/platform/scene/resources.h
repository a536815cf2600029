#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace ostrela {

// The game's content by resource path, which is a file's path under assets/ without its extension. A resource type
// says how it is read with `static std::shared_ptr<T> Read(const std::string& path)`. Resources are shared and
// counted: unloading drops only this cache's reference, never anything from under another user.
class Resources {
public:
    // A file is taken from the first of the directories that has it.
    explicit Resources(std::vector<std::string> directories) : _directories(std::move(directories)) {}

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        const auto read = [](const std::string& name) -> std::shared_ptr<void> { return T::Read(name); };
        return std::static_pointer_cast<T>(Fetch(typeid(T), path, read));
    }
    static void Unload(const void* resource);
    // Frees what nobody holds and nobody has asked for since the previous call, so that reloading a scene is cheap.
    static void FreeUnused();

    // These take a path with its extension.
    static bool Exists(std::string_view file);
    static std::string ReadFile(std::string_view file);

private:
    struct Entry {
        std::shared_ptr<void> resource;
        bool wasAskedFor = true;
    };

    static std::shared_ptr<void> Fetch(std::type_index type, std::string_view path,
                                       std::shared_ptr<void> (*read)(const std::string&));
    std::string Locate(std::string_view file) const;

    std::vector<std::string> _directories;
    std::map<std::pair<std::type_index, std::string>, Entry> _cache;
};

}  // namespace ostrela
