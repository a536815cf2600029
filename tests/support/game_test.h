#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "platform/base/log.h"
#include "platform/storage/settings_store.h"

namespace ostrela {

// A test that drives the real game. The log is recorded, and an error in it that the test did not expect fails it.
class GameTest : public testing::Test, public Driver {
protected:
    using Driver::Run;

    void TearDown() override;
    void ExpectErrorsInLog() { _expectsErrors = true; }

    Log::Recording _log;

private:
    bool _expectsErrors = false;
};

// A test of the platform layer: the game opens on an empty scene, and the test writes the content that it needs.
class SandboxTest : public GameTest {
protected:
    SandboxTest();

    // The file, named with its extension, hides a shipped one of the same name.
    void WriteAsset(std::string_view file, std::string_view contents);
    // Switches to a scene of these nodes and runs its first frame.
    void LoadScene(std::string_view nodesXml);

private:
    TemporaryDirectory _assets;
    int _sceneCount = 0;
};

}  // namespace ostrela
