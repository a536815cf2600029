#pragma once

#include "app/settings.h"
#include "platform/engine.h"

namespace ostrela {

// The whole game, ready for its first frame. The window's loop and the driver both run it through its engine.
class Game {
public:
    explicit Game(const LaunchOptions& options);

    Engine& engine() { return _engine; }

private:
    Engine _engine;
};

}  // namespace ostrela
