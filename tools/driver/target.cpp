/*
 * Turns a target's text into a scene node, and a node into the pixel at its middle. The text is
 * cut from the left into views of the caller's string: first the part before the child path, then
 * the class, then the field and its index. Nothing is kept between calls, so a lookup goes by the
 * scene tree as it stands then.
 */
#include "driver/target.h"

#include <typeinfo>
#include <unordered_map>

#include "platform/base/fault.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_tree.h"
#include "platform/ui/canvas.h"

namespace ostrela {
namespace {

// Leaves what follows the separator in `text`.
std::string_view TakeUpTo(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // With no separator the head is the whole text, and the minimum keeps the cut within it.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

// Keyed by the type's address, which is cheap to compare; a type that had two addresses would only be named twice.
std::vector<Component*> InstancesOf(std::string_view className) {
    std::unordered_map<const std::type_info*, bool> isMeant;
    std::vector<Component*> instances;
    Engine::Get().tree().ForEachComponent([&](Component& component) {
        // typeid gives the object's dynamic type, so an instance of a derived class does not match
        // its base's name.
        const auto [entry, isNew] = isMeant.try_emplace(&typeid(component));
        if (isNew) entry->second = TypeName(typeid(component)) == className;
        if (entry->second) instances.push_back(&component);
    });
    return instances;
}

// `_slots[2]` splits into `_slots` and 2; without a bracket the index is 0. An index past the end
// gives null, not a Fault, so FindTarget goes on to the next instance.
Node* FollowField(Component& component, std::string_view field) {
    if (field.empty()) return &component.node();
    const std::string_view name = TakeUpTo(field, '[');
    const std::optional<size_t> index = field.empty() ? 0 : ParseNumber<size_t>(TakeUpTo(field, ']'));
    if (!index) throw Fault("expected a number as the index of {}", name);
    const auto links = Fields::FindLink(component, name);
    if (!links) throw Fault("{} has no link named {}", TypeName(typeid(component)), name);
    return *index < links->size() ? (*links)[*index] : nullptr;
}

// Depth first, with the node itself before its children.
const MeshView* FirstShownMesh(const Node& node) {
    const MeshView* view = node.TryGet<MeshView>();
    if (view && view->isActive() && view->mesh()) return view;
    for (const auto& child : node.children()) {
        if (const MeshView* found = FirstShownMesh(*child)) return found;
    }
    return nullptr;
}

Vec3 CentreOf(const Node& node) {
    if (const Rect* rect = node.TryGet<Rect>()) return TransformPoint(node.worldMatrix(), {rect->box().centre(), 0});
    const MeshView* view = FirstShownMesh(node);
    return view ? TransformPoint(view->node().worldMatrix(), view->mesh()->bounds().center) : node.position();
}

}  // namespace

Node* FindTarget(std::string_view target) {
    std::string_view head = TakeUpTo(target, '/');
    const auto below = [target](Node* node) { return node && !target.empty() ? node->TryChild(target) : node; };
    if (head.starts_with('#')) return below(Engine::Get().tree().FindById(head.substr(1)));

    Node* first = nullptr;
    // The class is cut off once, before the first pass, which leaves only the field in `head`.
    for (Component* instance : InstancesOf(TakeUpTo(head, '.'))) {
        Node* node = below(FollowField(*instance, head));
        if (node && node->isShown()) return node;
        // A hidden node is returned only if no instance leads to a shown one.
        if (!first) first = node;
    }
    return first;
}

Vec2 CentrePixelOf(const Node& node) {
    if (node.layer() == Layer::Interface) return Canvas::ToPixels(Vec2(CentreOf(node)));
    const Camera* topmost = nullptr;
    Engine::Get().tree().ForEachComponent([&](const Component& component) {
        const auto* camera = dynamic_cast<const Camera*>(&component);
        if (!camera || !camera->isActive() || !camera->Sees(node.layer())) return;
        // Of equal orders the later camera wins: with 0, 1, 1 it is the third.
        if (!topmost || camera->order() >= topmost->order()) topmost = camera;
    });
    if (!topmost) throw Fault("no camera sees \"{}\"", node.Path());
    return Vec2(topmost->WorldToScreen(CentreOf(node)));
}

}  // namespace ostrela
