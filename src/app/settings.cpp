/*
 * Gathers the launch options in layers. The constructor fills in the compiled-in defaults and lets
 * environment variables replace them; AddTo then ties the command line's options to the same
 * fields, so an option that is not given leaves the earlier value in place. The helpers find the
 * assets and check a picture size.
 */
#include "app/settings.h"

#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "build_defaults.h"
#include "platform/base/fault.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace ostrela {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// An installed game finds its content beside itself; one in a build folder uses the source tree's.
std::string FindAssets() {
    // With an error code these calls do not throw. A check that fails counts as no installed
    // directory, and the source tree's assets are used.
    std::error_code ignored;
    const auto installed = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / kInstalledAssets;
    return std::filesystem::is_directory(installed, ignored) ? installed.lexically_normal().string() : kSourceAssets;
}

// For example, 1280x720 gives {1280, 720}. A wrong number of sides or an unreadable number becomes
// 0, which lies below the smallest side, so all bad input ends in the one error.
PixelSize ParseSize(const std::string& text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const auto side = [&sides](size_t index) {
        const int pixels = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
        if (pixels >= kSmallestSide && pixels <= kLargestSide) return pixels;
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    };
    return {side(0), side(1)};
}

}  // namespace

LaunchOptions::LaunchOptions() {
    engine.assetDirectories = {FindAssets()};
    engine.version = kVersion;
    for (const auto& [name, compiledIn] : kSettingDefaults) {
        const char* overridden = std::getenv(name);
        // A variable that is set but empty still overrides the default. An empty server address
        // makes Game start its embedded server.
        engine.settings[name] = overridden ? overridden : compiledIn;
    }
}

void LaunchOptions::AddTo(CLI::App& commandLine, const std::string& sizeMeaning) {
    commandLine.set_version_flag("--version", fmt::format("Ostrela {}", kVersion));
    // CLI11 keeps references to these fields and writes to them during parsing, and the --size
    // callback holds this, so the LaunchOptions object must stay where it is until then.
    commandLine.add_option("--server", engine.settings["OSTRELA_SERVER_URL"], "The game server's address")
        ->type_name("URL");
    commandLine.add_option("--data-dir", engine.dataDirectory, "Where the player's data is kept")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { engine.screenSize = ParseSize(text); }, sizeMeaning)
        ->type_name("WxH");
    // The name ServerTest has a further effect in Game, which then also provides the test server.
    commandLine.add_option("--scene", firstScene, "The scene to open first")->type_name("NAME");
    commandLine.add_flag_callback(
        "--verbose", [] { Log::ShowDebugLines(true); }, "Write debug lines to the log");
}

std::string DefaultDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. With HOME as /home/me the result is then
    // /home/me/.local/share/ostrela.
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/ostrela", dataHome);
    const char* home = std::getenv("HOME");
    if (!home) throw Fault("HOME is not set; say where to keep the player's data with --data-dir");
    return fmt::format("{}/.local/share/ostrela", home);
}

}  // namespace ostrela
