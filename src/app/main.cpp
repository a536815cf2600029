/*
 * Starts the windowed game: it reads the command line, completes the options with facts known only
 * at run time, and runs the engine in the window until that closes.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "platform/base/log.h"
#include "platform/window/window.h"

using namespace ostrela;

int main(int argc, char** argv) try {
    LaunchOptions options;
    CLI::App commandLine("Ostrela, a one-finger action game: charge a jump and fly from tile to tile.", "ostrela");
    options.AddTo(commandLine, "The window's size");
    // The macro returns from main by itself after a bad option, --help or --version, so nothing
    // below runs then.
    CLI11_PARSE(commandLine, argc, argv);

    if (options.engine.dataDirectory.empty()) options.engine.dataDirectory = DefaultDataDirectory();
    options.engine.soundOutput = SoundOutput::Device;
    options.engine.seed = std::random_device()();
    Window window(options.engine.screenSize);
    // The requested size only opens the window; the engine gets the size in pixels that the window
    // really has.
    options.engine.screenSize = window.pixelSize();
    options.engine.device = ReadDeviceFacts();
    Game game(options);
    window.Run(game.engine());
    return 0;
} catch (const std::exception& error) {
    // This is a function try block, so the game and the window are already destroyed when the
    // handler runs.
    Log::Error("{}", error.what());
    ShowFailure(error.what());
    return 1;
}
