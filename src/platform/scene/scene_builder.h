#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/blueprint.h"
#include "platform/scene/component_registry.h"

namespace ostrela {

// Turns blueprints into living nodes, and switches from one scene to the next.
class SceneBuilder {
public:
    ComponentRegistry& registry() { return _registry; }
    BlueprintLibrary& blueprints() { return _blueprints; }
    const std::string& currentScene() const { return _currentScene; }
    // How many scenes have been loaded, which tells a reload from staying put.
    int loadCount() const { return _loadCount; }

    Node& Build(const Blueprint& blueprint, Node* parent, std::optional<Vec3> position = std::nullopt) const;
    Node& BuildLike(const Node& original, Node* parent) const;

    void RequestScene(std::string_view name, int framesToWait);
    // The last step of a frame.
    void SwitchIfDue();

private:
    struct Unbound {
        Component* component;
        const Element* element;
    };

    std::vector<Node*> BuildAll(std::span<const Blueprint> blueprints, Node* parent,
                                std::optional<Vec3> position) const;
    Node& MakeNodes(const Blueprint& blueprint, Node* parent, std::vector<Unbound>& unbound) const;
    static void Bind(const std::vector<Unbound>& unbound);

    ComponentRegistry _registry;
    BlueprintLibrary _blueprints;
    std::string _currentScene;
    std::string _requestedScene;
    int _framesToWait = 0;
    int _loadCount = 0;
};

}  // namespace ostrela
