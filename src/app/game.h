#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings.h"
#include "platform/engine.h"

namespace ostrela {

class LocalServer;

// The whole game with its embedded servers, ready for its first frame. The window's loop and the driver both run it
// through its engine.
class Game {
public:
    explicit Game(const LaunchOptions& options);
    ~Game();

    Engine& engine() { return _engine; }

private:
    void ServeUnlessSet(const std::string& addressSetting, std::string_view databaseName);

    Engine _engine;
    std::vector<std::unique_ptr<LocalServer>> _servers;
};

}  // namespace ostrela
