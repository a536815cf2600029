/*
 * Owns the nodes and gives their components their start, frame and destroy calls. Components wait
 * in _pendingStart until StartPending adds them to the two turn lists, which RunFrame and
 * RunAfterFrame walk. Destruction has two stages: Doom records a node with its time, and
 * DestroyDoomed retires what is due before it frees it. The turn lists hold plain pointers, so
 * dying components have to leave them before their nodes go.
 */
#include "platform/scene/scene_tree.h"

#include <algorithm>

#include "platform/scene/time.h"

namespace ostrela {
namespace {

void CollectComponents(const Node& node, std::vector<Component*>& components) {
    for (const auto& component : node.components()) components.push_back(component.get());
    for (const auto& child : node.children()) CollectComponents(*child, components);
}

}  // namespace

Node* SceneTree::FindById(std::string_view id) const {
    const auto found = _ids.find(id);
    return found == _ids.end() ? nullptr : found->second.get();
}

// The components are gathered before the first visit, so a visit may add nodes without disturbing
// the walk; their components are not visited this time.
void SceneTree::ForEachComponent(const std::function<void(Component&)>& visit) const {
    std::vector<Component*> components;
    for (const auto& node : _topNodes) CollectComponents(*node, components);
    for (Component* component : components) visit(*component);
}

Node& SceneTree::AddNode(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    node->_parent = parent;
    auto& siblings = node->Siblings();
    return *siblings.emplace_back(std::move(node));
}

void SceneTree::NotifyPause(bool isPaused) const {
    ForEachComponent([isPaused](Component& component) {
        if (component.isActive()) component.OnPause(isPaused);
    });
}

void SceneTree::JoinTurns(std::vector<Component*>& turns, Component& component) {
    // Keeps the list sorted by turn although components start in any order: among turns 3, 5 and
    // 8, a component with turn 6 goes in before 8.
    turns.insert(std::ranges::upper_bound(turns, component._turn, {}, &Component::_turn), &component);
}

void SceneTree::StartPending() {
    // Starting one may show others, which then start in the same step.
    while (!_pendingStart.empty()) {
        for (const Ref<Component>& component : std::exchange(_pendingStart, {})) {
            // The exchange comes last, so a component that is inactive now leaves the queue
            // without being marked as started, and can still start if it is queued again.
            if (!component || !component->isActive() || std::exchange(component->_isStarted, true)) continue;
            JoinTurns(_frameTurns, *component);
            JoinTurns(_afterFrameTurns, *component);
            component->OnStart();
        }
    }
}

void SceneTree::RunFrame() {
    for (Component* component : _frameTurns) {
        if (component->isActive()) component->OnFrame();
    }
    // Each started component joins both lists, and those that don't use this step drop out here.
    // Erasing during the loop would invalidate its iterators.
    std::erase_if(_frameTurns, [](const Component* component) { return !component->_usesFrame; });
}

void SceneTree::RunAfterFrame() {
    for (Component* component : _afterFrameTurns) {
        if (component->isActive()) component->OnAfterFrame();
    }
    std::erase_if(_afterFrameTurns, [](const Component* component) { return !component->_usesAfterFrame; });
}

void SceneTree::Doom(Node& node, float delay) {
    // Doomed at 12 s with a delay of 0.5, the node is due once elapsed time reaches 12.5. A delay
    // of 0 is due at the next DestroyDoomed.
    _doomed.push_back({&node, Time::Current().elapsed + static_cast<double>(delay)});
}

void SceneTree::Retire(Node& node) {
    std::vector<Component*> components;
    CollectComponents(node, components);
    for (Component* component : components) {
        // A node may be doomed twice, or along with its parent; the mark keeps OnDestroy from
        // being called again.
        if (std::exchange(component->_isDying, true)) continue;
        if (component->_isCreated) component->OnDestroy();
        component->RefreshActive();
    }
}

void SceneTree::DestroyDoomed() {
    // Everything that goes in this frame hears of it while all of it still stands. OnDestroy may doom more.
    std::vector<Ref<Node>> retired;
    // Goes by index because OnDestroy may make the vector grow and move. What it dooms without
    // delay is reached by this same loop.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        if (!_doomed[i].node || _doomed[i].time > Time::Current().elapsed) continue;
        retired.push_back(_doomed[i].node);
        Retire(*retired.back());
    }
    if (retired.empty()) return;

    const auto isDying = [](const Component* component) { return component->_isDying; };
    std::erase_if(_frameTurns, isDying);
    std::erase_if(_afterFrameTurns, isDying);
    for (const Ref<Node>& node : retired) {
        // An ancestor earlier in the list has already taken this node with it.
        if (!node) continue;
        auto& siblings = node->Siblings();
        siblings.erase(std::ranges::find(siblings, node.get(), &std::unique_ptr<Node>::get));
    }
    // The freed nodes' entries now read empty and leave; those still waiting for their time stay.
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.node; });
}

void SceneTree::DestroyScene() {
    for (const auto& node : _topNodes) {
        if (!node->_isKept) node->Destroy();
    }
    DestroyDoomed();
}

void SceneTree::DestroyEverything() {
    // The scene goes first, as it may still use the services.
    while (!_topNodes.empty()) {
        DestroyScene();
        for (const auto& node : _topNodes) node->_isKept = false;
    }
}

}  // namespace ostrela
