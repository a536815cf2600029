/*
 * Keeps each component's active flag in step with its own switch and its node, and hands its
 * sequences to the engine's runner. A change of switch or visibility first refreshes that flag,
 * then wakes the component, which queues its start and creates it if that has not happened yet.
 */
#include "platform/scene/component.h"

#include "platform/base/fault.h"
#include "platform/engine.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/sequence_runner.h"

namespace ostrela {

void Component::SetEnabled(bool isEnabled) {
    if (isEnabled == _isEnabled) return;
    _isEnabled = isEnabled;
    RefreshActive();
    Wake();
}

void Component::Start(Sequence sequence) {
    Engine::Get().sequences().Start(*this, {}, std::move(sequence));
}

void Component::Restart(std::string_view name, Sequence sequence) {
    Stop(name);
    Engine::Get().sequences().Start(*this, name, std::move(sequence));
}

void Component::Stop(std::string_view name) {
    Engine::Get().sequences().Stop(*this, name);
}

void Component::StopAllSequences() {
    Engine::Get().sequences().Stop(*this, std::nullopt);
}

// Two passes, so that every component in the list has its new active flag before the first
// OnCreate runs.
void Component::TellOfShowing(std::span<Component* const> components) {
    for (Component* component : components) component->RefreshActive();
    for (Component* component : components) component->Wake();
}

void Component::RefreshActive() {
    const bool isActive = _isEnabled && _node->isShown() && !_isDying;
    if (std::exchange(_isActive, isActive) != isActive) OnActiveChanged();
}

void Component::Wake() {
    if (!_node->isShown() || _isStarted || _isDying) return;
    // _isStarted is not set here, so a component shown again before its start is queued anew,
    // while OnCreate still runs once.
    Engine::Get().tree().QueueStart(*this);
    if (!std::exchange(_isCreated, true)) OnCreate();
}

Node& CreateKeptNode(const std::type_info& service) {
    Node& node = Node::Create(TypeName(service));
    node.KeepAcrossScenes();
    return node;
}

}  // namespace ostrela
