/*
 * Builds and searches the node tree, attaches components and spreads visibility through it.
 * Parents own their children, and the scene tree owns the top nodes. A change of visibility runs
 * down the branch and gathers the affected components, which are then told together.
 */
#include "platform/scene/node.h"

#include "platform/base/fault.h"
#include "platform/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_tree.h"

namespace ostrela {

void FailOnEmptyRef() {
    throw Fault("an empty reference was followed: its object is gone or was never set");
}

Node::Node(std::string name) : _name(std::move(name)) {}

// Defined here because deleting the owned components needs the complete Component type, which the
// header only declares.
Node::~Node() = default;

Node& Node::Create(std::string name, Node* parent) {
    Node& node = Engine::Get().tree().AddNode(std::move(name), parent);
    node.RefreshShown();
    return node;
}

Layer Node::layer() const {
    if (_layer) return *_layer;
    return _parent ? _parent->layer() : Layer::World;
}

Node& Node::Root() {
    return _parent ? _parent->Root() : *this;
}

// Takes the first child that matches and never tries a later one of the same name. If two children
// are called A and only the second holds B, "A/B" gives null.
Node* Node::TryChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        return slash == path.npos ? child.get() : child->TryChild(path.substr(slash + 1));
    }
    return nullptr;
}

Node& Node::Child(std::string_view path) const {
    Node* child = TryChild(path);
    if (!child) throw Fault("\"{}\" has no child \"{}\"", Path(), path);
    return *child;
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

// The list that owns this node. It depends on _parent, so SetParent asks once before changing that
// and once after.
std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    return _parent ? _parent->_children : Engine::Get().tree()._topNodes;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    component->_turn = Engine::Get().tree().NextTurn();
    return *_components.emplace_back(std::move(component));
}

Component& Node::AddAndWake(Component* component) {
    Attach(std::unique_ptr<Component>(component));
    // OnBound comes first because the next two calls may already run OnActiveChanged and OnCreate,
    // which can then rely on it.
    component->OnBound();
    component->RefreshActive();
    component->Wake();
    return *component;
}

void Node::FailToFind(const std::type_info& type) const {
    throw Fault("\"{}\" has no {}", Path(), TypeName(type));
}

void Node::SetShown(bool isOn) {
    _isSwitchedOn = isOn;
    RefreshShown();
}

// The whole branch changes before any component hears of it, because what they do may show and hide nodes again.
void Node::RefreshShown() {
    std::vector<Component*> changed;
    PassShownDown(changed);
    Component::TellOfShowing(changed);
}

void Node::PassShownDown(std::vector<Component*>& changed) {
    const bool isShown = _isSwitchedOn && (!_parent || _parent->_isShown);
    // Children depend on this node only through _isShown, so an unchanged node ends the walk.
    // Hiding a parent thus skips a child that was switched off already, with its whole branch, and
    // does not raise its hide count.
    if (isShown == _isShown) return;
    _isShown = isShown;
    if (!isShown) ++_hideCount;
    for (const auto& component : _components) changed.push_back(component.get());
    for (const auto& child : _children) child->PassShownDown(changed);
}

void Node::Destroy(float delay) {
    Engine::Get().tree().Doom(*this, delay);
}

}  // namespace ostrela
