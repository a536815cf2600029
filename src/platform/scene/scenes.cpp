/*
 * Passes the game's spawn and scene calls on to the engine's SceneBuilder, with prefab paths first
 * resolved to blueprints by its library.
 */
#include "platform/scene/scenes.h"

#include "platform/engine.h"
#include "platform/scene/scene_builder.h"

namespace ostrela {

Node& Spawn(std::string_view prefabPath, Node* parent) {
    SceneBuilder& builder = Engine::Get().builder();
    return builder.Build(builder.blueprints().Prefab(prefabPath), parent);
}

Node& Spawn(std::string_view prefabPath, Vec3 position) {
    SceneBuilder& builder = Engine::Get().builder();
    return builder.Build(builder.blueprints().Prefab(prefabPath), nullptr, position);
}

Node& SpawnLike(const Node& original, Node* parent) {
    return Engine::Get().builder().BuildLike(original, parent);
}

void Scenes::Load(std::string_view name) {
    Engine::Get().builder().RequestScene(name, 0);
}

void Scenes::LoadInBackground(std::string_view name) {
    // The one frame to wait makes SwitchIfDue pass over the request once, which leaves a frame to
    // be drawn before the switch; Load's 0 does not.
    Engine::Get().builder().RequestScene(name, 1);
}

const std::string& Scenes::Current() {
    return Engine::Get().builder().currentScene();
}

}  // namespace ostrela
