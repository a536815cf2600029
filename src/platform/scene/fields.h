#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/parse_value.h"

// A member under its own name: `fields.Link(FIELD(_goldText))`.
#define FIELD(member) #member, member

namespace ostrela {

struct Element;

// Fills an object from one XML element. The object names each thing that the element may say; whatever else the
// element says, and whatever cannot be read or found, is a Fault that gives the file and the line.
class Fields {
public:
    using Describer = std::function<void(Fields&)>;

    // Links are resolved from `owner`; an element that describes no component needs none.
    static void Read(const Element& element, const Describer& describe, Node* owner = nullptr);
    // The nodes that a component's link of that name leads to now; nothing when it has no such link.
    static std::optional<std::vector<Node*>> FindLink(Component& component, std::string_view name);

    // An attribute that may be left out, which leaves the value as it is.
    template <class T>
    void Value(std::string_view name, T& value) {
        Parse(name, false, [&value](std::string_view text) { ParseValue(text, value); });
    }
    template <class T>
    void Required(std::string_view name, T& value) {
        Parse(name, true, [&value](std::string_view text) { ParseValue(text, value); });
    }

    // A path to a node, or to the node that carries a T: "Panel/Title", ".", "../Sibling" or "#id/Child".
    template <class T>
    void Link(std::string_view name, Ref<T>& link) {
        LinkEach(name, std::span(&link, 1), true);
    }
    template <class T>
    void OptionalLink(std::string_view name, Ref<T>& link) {
        LinkEach(name, std::span(&link, 1), false);
    }
    // Paths with commas between them, in which "Slot*" stands for every child whose name begins so.
    template <class T, size_t Count>
    void Link(std::string_view name, std::array<Ref<T>, Count>& links) {
        LinkEach(name, std::span<Ref<T>>(links), true);
    }
    template <class T>
    void Link(std::string_view name, std::vector<Ref<T>>& links) {
        if (_element) links.resize(CountTargets(name));
        LinkEach(name, std::span(links), true);
    }

    // Describes each child element of that name, in order.
    void Each(std::string_view elementName, const Describer& describe);

    // For a fault that only the object itself can see.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    using Binder = std::function<void(size_t index, Node& target)>;

    Fields(const Element* element, Node* owner) : _element(element), _owner(owner) {}

    template <class T>
    void LinkEach(std::string_view name, std::span<Ref<T>> links, bool isRequired) {
        if (!_element && name == _soughtLink) {
            _foundLink.emplace();
            for (const Ref<T>& link : links) _foundLink->push_back(link ? &NodeOf(*link) : nullptr);
        }
        Bind(name, links.size(), isRequired, [links](size_t index, Node& target) {
            if constexpr (std::is_same_v<T, Node>) {
                links[index] = &target;
            } else {
                links[index] = &target.Get<T>();
            }
        });
    }
    static Node& NodeOf(Node& node) { return node; }
    static Node& NodeOf(const Component& component) { return component.node(); }

    void Parse(std::string_view name, bool isRequired, const std::function<void(std::string_view)>& parse);
    void Bind(std::string_view name, size_t count, bool isRequired, const Binder& bind);
    size_t CountTargets(std::string_view name);
    void RejectUnknown() const;

    // Null while a link is being looked up.
    const Element* _element;
    Node* _owner;
    std::vector<std::string_view> _knownAttributes;
    std::vector<std::string_view> _knownElements;
    std::string_view _soughtLink;
    std::optional<std::vector<Node*>> _foundLink;
};

// The nodes that paths as in a link lead to from `start`, which may be null when they all begin with an id.
std::vector<Node*> FollowPaths(Node* start, std::string_view paths);

}  // namespace ostrela
