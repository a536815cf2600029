#pragma once

#include <string>

#include "platform/engine.h"

namespace CLI {
class App;
}

namespace ostrela {

// How to start the game: the compiled-in defaults, overridden by the environment, then by the command line.
struct LaunchOptions {
    LaunchOptions();

    // Adds the options that the game and the driver share. They are written here when the command line is parsed.
    // What --size measures differs: the game's window, or the driver's pictures.
    void AddTo(CLI::App& commandLine, const std::string& sizeMeaning);

    EngineConfig engine;
    std::string firstScene = "StartUp";
};

// The user's data directory, by the XDG rules.
std::string DefaultDataDirectory();

}  // namespace ostrela
