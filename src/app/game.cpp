#include "app/game.h"

#include "app/components.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scenes.h"

namespace ostrela {

Game::Game(const LaunchOptions& options) : _engine(options.engine) {
    RegisterGameComponents(_engine.builder().registry());
    Scenes::Load(options.firstScene);
    _engine.builder().SwitchIfDue();
    if (Scenes::Current().empty()) throw Fault("the game cannot start without its first scene");
}

}  // namespace ostrela
