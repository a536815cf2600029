#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ostrela {

// Owns every node and gives the components their turns.
class SceneTree {
public:
    const std::vector<std::unique_ptr<Node>>& topNodes() const { return _topNodes; }
    // The node that a scene file gave this id.
    Node* FindById(std::string_view id) const;
    // In the order of the tree, hidden ones included.
    void ForEachComponent(const std::function<void(Component&)>& visit) const;

    // The steps of a frame.
    void NotifyPause(bool isPaused) const;
    void StartPending();
    void RunFrame();
    void RunAfterFrame();
    void DestroyDoomed();

    // Both at once, so only between frames. The first spares the nodes that are kept across scenes.
    void DestroyScene();
    void DestroyEverything();

private:
    friend class Node;
    friend class Component;
    friend class SceneBuilder;

    struct Doomed {
        Ref<Node> node;
        double time;
    };

    Node& AddNode(std::string name, Node* parent);
    uint64_t NextTurn() { return ++_lastTurn; }
    void QueueStart(Component& component) { _pendingStart.emplace_back(&component); }
    void Doom(Node& node, float delay);
    void Retire(Node& node);
    void JoinTurns(std::vector<Component*>& turns, Component& component);

    std::vector<std::unique_ptr<Node>> _topNodes;
    std::map<std::string, Ref<Node>, std::less<>> _ids;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Component*> _frameTurns;
    std::vector<Component*> _afterFrameTurns;
    std::vector<Doomed> _doomed;
    uint64_t _lastTurn = 0;
};

}  // namespace ostrela
