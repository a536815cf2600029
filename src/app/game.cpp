/*
 * Builds a running game from the launch options and takes it down again. The constructor registers
 * the components, starts an embedded server for each needed address that is empty, and only then
 * loads the first scene, whose scripts may want to reach a server at once.
 */
#include "app/game.h"

#include "app/components.h"
#include "local_server/local_server.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/scenes.h"
#include "server/web/encoder.h"

namespace ostrela {

Game::Game(const LaunchOptions& options) : _engine(options.engine) {
    RegisterGameComponents(_engine.builder().registry());
    ServeUnlessSet("OSTRELA_SERVER_URL", "server.db");
    if (options.firstScene == "ServerTest") ServeUnlessSet("OSTRELA_TEST_SERVER_URL", "test-server.db");
    Scenes::Load(options.firstScene);
    // Load only asks for the scene; this makes the switch now, so that a scene that did not open
    // is noticed before the first frame.
    _engine.builder().SwitchIfDue();
    if (Scenes::Current().empty()) throw Fault("the game cannot start without its first scene");
}

// The transfers go first, or a server would wait for the rest of a request that was only half sent.
Game::~Game() {
    // _servers is declared after _engine and is therefore destroyed before it, so the scene tree
    // must be emptied here, while the servers still stand.
    _engine.tree().DestroyEverything();
}

// The address is a reference into the engine's settings: writing the new server's address there
// makes it look like a configured one. The setting must already have an entry, or at() throws.
void Game::ServeUnlessSet(const std::string& addressSetting, std::string_view databaseName) {
    std::string& address = _engine.config().settings.at(addressSetting);
    if (!address.empty()) return;
    const std::string file = fmt::format("{}/{}", _engine.config().dataDirectory, databaseName);
    _servers.push_back(std::make_unique<LocalServer>(file, Encoder::PayloadCipher(), _engine.clock()));
    address = _servers.back()->address();
}

}  // namespace ostrela
