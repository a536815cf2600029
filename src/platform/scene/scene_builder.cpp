/*
 * Builds living nodes from blueprints in separate passes, and replaces the scene on request.
 * MakeNodes creates the whole batch and lists its components with their elements, Bind reads their
 * fields and calls OnBound, and only then are the shown components told of it. SwitchIfDue carries
 * out a requested switch and builds the new scene through the same BuildAll.
 */
#include "platform/scene/scene_builder.h"

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_tree.h"

namespace ostrela {

Node& SceneBuilder::MakeNodes(const Blueprint& blueprint, Node* parent, std::vector<Unbound>& unbound) const {
    SceneTree& tree = Engine::Get().tree();
    Node& node = tree.AddNode(blueprint.name, parent);
    // BuildLike builds from this pointer later, so the blueprint has to stay in place for as long
    // as the node may be copied.
    node._blueprint = &blueprint;
    node._tag = blueprint.tag;
    node._layer = blueprint.layer;
    node._isSwitchedOn = blueprint.isShown;
    node._localPosition = blueprint.position;
    node._localRotation = blueprint.rotation;
    node._localScale = blueprint.scale;

    if (!blueprint.id.empty()) {
        // FindById reads empty once a node is gone, so an id is taken only while its node lives
        // and a reloaded scene can use the same ids again.
        if (tree.FindById(blueprint.id)) blueprint.source.Fail(fmt::format("the id \"{}\" is taken", blueprint.id));
        tree._ids[blueprint.id] = &node;
    }
    for (const Element& element : blueprint.components) {
        std::unique_ptr<Component> component = _registry.Make(element.name);
        if (!component) element.source.Fail(fmt::format("expected a component or <Node>, found <{}>", element.name));
        unbound.push_back({&node.Attach(std::move(component)), &element});
    }
    for (const Blueprint& child : blueprint.children) MakeNodes(child, &node, unbound);
    return node;
}

void SceneBuilder::Bind(const std::vector<Unbound>& unbound) {
    for (const Unbound& item : unbound) {
        const auto describe = [&item](Fields& fields) {
            fields.Value("enabled", item.component->_isEnabled);
            item.component->Describe(fields);
        };
        Fields::Read(*item.element, describe, &item.component->node());
    }
    // A second loop, so that OnBound can rely on the fields of every component in the batch,
    // whatever their order.
    for (const Unbound& item : unbound) {
        try {
            item.component->OnBound();
        } catch (const Fault& fault) {
            item.element->source.Fail(fmt::format("<{}>: {}", item.element->name, fault.what()));
        }
    }
}

std::vector<Node*> SceneBuilder::BuildAll(std::span<const Blueprint> blueprints, Node* parent,
                                          std::optional<Vec3> position) const {
    std::vector<Node*> nodes;
    std::vector<Unbound> unbound;
    for (const Blueprint& blueprint : blueprints) {
        nodes.push_back(&MakeNodes(blueprint, parent, unbound));
        // Set before binding and showing, so that components already find the node in its place.
        if (position) nodes.back()->SetPosition(*position);
    }
    Bind(unbound);

    std::vector<Component*> shown;
    for (Node* node : nodes) node->PassShownDown(shown);
    Component::TellOfShowing(shown);
    return nodes;
}

Node& SceneBuilder::Build(const Blueprint& blueprint, Node* parent, std::optional<Vec3> position) const {
    return *BuildAll(std::span(&blueprint, 1), parent, position).front();
}

Node& SceneBuilder::BuildLike(const Node& original, Node* parent) const {
    if (!original._blueprint) throw Fault("\"{}\" was made in code and has no file to be made from", original.Path());
    return Build(*original._blueprint, parent);
}

void SceneBuilder::RequestScene(std::string_view name, int framesToWait) {
    // The first request holds until SwitchIfDue takes it; later ones are dropped without a
    // message.
    if (!_requestedScene.empty()) return;
    if (!Resources::Exists(fmt::format("Scene/{}.xml", name)))
        return Log::Error("There is no scene named \"{}\"", name);
    _requestedScene = name;
    _framesToWait = framesToWait;
}

void SceneBuilder::SwitchIfDue() {
    // With 0 frames to wait, the first call switches. With 1, the first call only lowers the count
    // and the second switches. Without a request the count is left alone.
    if (_requestedScene.empty() || _framesToWait-- > 0) return;
    const std::string name = std::exchange(_requestedScene, {});
    // Looked up before the old scene is destroyed, so a lookup that throws leaves that scene
    // standing.
    const Blueprint& scene = _blueprints.Scene(name);
    SceneTree& tree = Engine::Get().tree();
    tree.DestroyScene();
    _currentScene = name;
    ++_loadCount;
    BuildAll(scene.children, nullptr, std::nullopt);
    tree.StartPending();
}

}  // namespace ostrela
