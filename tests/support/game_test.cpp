/*
 * Ends a test by quitting the game and checking its log, and prepares a sandbox whose own asset
 * directory is searched before the others.
 */
#include "support/game_test.h"

#include <filesystem>
#include <fstream>

#include "platform/scene/scenes.h"

namespace ostrela {

void GameTest::TearDown() {
    // Quitting comes first so that errors logged on the way out count too.
    Quit();
    if (!_expectsErrors) {
        EXPECT_EQ(_log.errorCount(), 0) << "the game logged an error";
    }
}

SandboxTest::SandboxTest() {
    auto& directories = options().engine.assetDirectories;
    directories.insert(directories.begin(), _assets.path());
    WriteAsset("Scene/Empty.xml", "<Scene/>");
    options().firstScene = "Empty";
}

void SandboxTest::WriteAsset(std::string_view file, std::string_view contents) {
    const std::filesystem::path path = std::filesystem::path(_assets.path()) / file;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game reads it.
    std::ofstream(path, std::ios::binary) << contents;
}

void SandboxTest::LoadScene(std::string_view nodesXml) {
    const std::string name = fmt::format("Test{}", ++_sceneCount);
    WriteAsset(fmt::format("Scene/{}.xml", name), fmt::format("<Scene>{}</Scene>", nodesXml));
    engine();
    Scenes::Load(name);
    Step();
    Step();
}

}  // namespace ostrela
