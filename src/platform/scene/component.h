#pragma once

#include <span>
#include <string_view>

#include "platform/scene/node.h"
#include "platform/scene/sequence.h"

namespace ostrela {

class Collider;
class Fields;

// A piece of behaviour on a node. The scene calls the On... operations at fixed moments of the frame, in the order of
// the scene file. Its other operations may be called at any time, also before it has been created.
class Component : public Object {
public:
    Node& node() const { return *_node; }

    // Disabling one component (an image, a camera, a collider) is not hiding its node. Active is enabled and shown.
    bool isEnabled() const { return _isEnabled; }
    bool isActive() const { return _isActive; }
    void SetEnabled(bool isEnabled);
    // Shows or hides the component's node.
    void SetShown(bool isOn) const { _node->SetShown(isOn); }

    // Runs a sequence up to its first wait. It ends early when the node is hidden or destroyed, and none starts on a
    // hidden node. A step that brings this about itself still runs on to its next wait.
    void Start(Sequence sequence);
    // Stops the sequence of that name, if there is one, and starts this one under it.
    void Restart(std::string_view name, Sequence sequence);
    void Stop(std::string_view name);
    void StopAllSequences();

    // Names what a scene file may say about this component. It does nothing else, as tools call it to find links.
    virtual void Describe(Fields&) {}

    // The physics world's reports, to every component of the nodes that carry the collider or its body.
    virtual void OnContact(Collider& /*other*/) {}
    virtual void OnTrigger(Collider& /*other*/) {}

protected:
    // Once its own fields and those of everything loaded with it are filled, shown or not.
    virtual void OnBound() {}
    // Whenever isActive changes, also just before destruction. For joining and leaving a system, not for game logic.
    virtual void OnActiveChanged() {}

    // When the node is first shown, at once.
    virtual void OnCreate() {}
    // Before the first OnFrame; if the node was hidden meanwhile, at its next showing.
    virtual void OnStart() {}
    virtual void OnFrame() { _usesFrame = false; }
    virtual void OnAfterFrame() { _usesAfterFrame = false; }
    // When the game loses or regains the player's attention; only shown components hear of it.
    virtual void OnPause(bool /*isPaused*/) {}
    // Only if it was created.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class SceneTree;
    friend class SceneBuilder;

    static void TellOfShowing(std::span<Component* const> components);
    void RefreshActive();
    void Wake();

    Node* _node = nullptr;
    uint64_t _turn = 0;
    bool _isEnabled = true;
    bool _isActive = false;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isDying = false;
    // Cleared by the first call that reaches the default, so that a frame visits only components that have work.
    bool _usesFrame = true;
    bool _usesAfterFrame = true;
};

// The one instance of a service, made on first use on a node named after its class that scene loads leave standing.
Node& CreateKeptNode(const std::type_info& service);
template <class Service>
Service& KeptInstance(Ref<Service>& instance) {
    if (!instance) instance = &CreateKeptNode(typeid(Service)).template Add<Service>();
    return *instance;
}

}  // namespace ostrela
