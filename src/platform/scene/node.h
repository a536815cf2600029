#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace ostrela {

class Component;
struct Blueprint;

// Which cameras see a node. A node without a layer of its own is on its parent's.
enum class Layer { World, WorldOverlay, Interface, Showcase };

// A named place in the scene with a pose, children and components. It has no behaviour of its own.
class Node final : public Object {
public:
    // A shown, empty node, at the top of the scene unless it is given a parent.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    Layer layer() const;
    std::optional<Layer> ownLayer() const { return _layer; }

    // The tree. Paths are names joined by "/", and searches find hidden nodes too.
    Node* parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
    Node& Root();
    Node* TryChild(std::string_view path) const;
    Node& Child(std::string_view path) const;
    std::string Path() const;
    // Makes this the parent's last child, or a top node, and keeps its world pose.
    void SetParent(Node* parent);

    // Components. Get is for those that must be there.
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    template <class T>
    T* TryGet() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        T* found = TryGet<T>();
        if (!found) FailToFind(typeid(T));
        return *found;
    }
    template <class T>
    T& Get(std::string_view path) const {
        return Child(path).Get<T>();
    }
    // On a shown node the component is created before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(AddAndWake(new T(std::forward<Args>(args)...)));
    }

    // A node is shown when its own switch and those of all its ancestors are on.
    bool isShown() const { return _isShown; }
    bool isSwitchedOn() const { return _isSwitchedOn; }
    void SetShown(bool isOn);
    // How often it has gone from shown to hidden.
    uint32_t hideCount() const { return _hideCount; }

    // Takes effect, for the children too, at the end of the frame in which the delay of game time has passed.
    void Destroy(float delay = 0);
    // For a top node: scene loads leave it standing.
    void KeepAcrossScenes() { _isKept = true; }

    // The pose in the parent's space.
    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    // The pose in the world.
    const Mat4& worldMatrix() const;
    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const;
    Vec3 scale() const;
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    // Both leave the node as it is when there is no direction to face.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - position()); }
    // About one of the node's own axes.
    void Turn(Vec3 axis, float degrees);
    // Changes whenever the world pose may have, so that whatever mirrors the pose can tell when to catch up.
    uint32_t poseVersion() const;

private:
    friend class SceneTree;
    friend class SceneBuilder;

    explicit Node(std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    Component& AddAndWake(Component* component);
    [[noreturn]] void FailToFind(const std::type_info& type) const;
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    void RefreshShown();
    void PassShownDown(std::vector<Component*>& changed);
    void ForgetWorldPose();

    std::string _name;
    std::string _tag;
    std::optional<Layer> _layer;
    const Blueprint* _blueprint = nullptr;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    bool _isSwitchedOn = true;
    bool _isShown = false;
    bool _isKept = false;
    uint32_t _hideCount = 0;

    Vec3 _localPosition = kZero;
    Quat _localRotation = kNoRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix{1};
    mutable Quat _worldRotation = kNoRotation;
    mutable bool _isWorldPoseStale = true;
    mutable uint32_t _poseVersion = 0;
};

}  // namespace ostrela
