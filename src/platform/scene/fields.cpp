/*
 * One describing routine serves two purposes here. Given an element, it fills an object from
 * attributes and follows paths to nodes; given none, it only reports where a named link leads.
 * While it runs, the names it asks for are recorded, and Read then rejects whatever the element
 * holds beyond them, so that check has to come last.
 */
#include "platform/scene/fields.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/fault.h"
#include "platform/engine.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/xml.h"

namespace ostrela {
namespace {

// Uses up one step per call and appends the nodes reached when no steps are left. From a node
// whose child Panel holds Slot1 and Slot2, "Panel/Slot*" first moves to Panel, then branches and
// adds both in child order. A "#id" step ignores the current node, which is why a null start works
// for such paths.
void FollowSteps(Node* node, std::span<const std::string_view> steps, std::vector<Node*>& found) {
    if (steps.empty()) return found.push_back(node);
    const std::string_view step = steps.front();
    const auto rest = steps.subspan(1);

    if (step.starts_with('#')) {
        Node* named = Engine::Get().tree().FindById(step.substr(1));
        if (!named) throw Fault("expected a node with the id \"{}\"", step.substr(1));
        return FollowSteps(named, rest, found);
    }
    if (!node) throw Fault("there is no node to look for \"{}\" in", step);
    if (step == ".") return FollowSteps(node, rest, found);
    if (step == "..") {
        if (!node->parent()) throw Fault("\"{}\" has no parent", node->Path());
        return FollowSteps(node->parent(), rest, found);
    }
    if (!step.ends_with('*')) return FollowSteps(&node->Child(step), rest, found);

    const size_t before = found.size();
    for (const auto& child : node->children()) {
        if (child->name().starts_with(step.substr(0, step.size() - 1))) FollowSteps(child.get(), rest, found);
    }
    // The list may already hold nodes from earlier paths or branches, so the test is whether it
    // grew, not whether it is empty.
    if (found.size() == before) throw Fault("\"{}\" has no child \"{}\"", node->Path(), step);
}

std::string ListOrNone(const std::vector<std::string_view>& names) {
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

std::vector<Node*> FollowPaths(Node* start, std::string_view paths) {
    std::vector<Node*> found;
    for (const std::string_view path : Split(paths, ',')) FollowSteps(start, Split(path, '/'), found);
    return found;
}

void Fields::Read(const Element& element, const Describer& describe, Node* owner) {
    Fields fields(&element, owner);
    describe(fields);
    fields.RejectUnknown();
}

// Without an element Parse returns at once, so describing changes no field and LinkEach just notes
// the current targets. A link that is not set appears as a null entry, unlike the empty optional
// for an unknown name.
std::optional<std::vector<Node*>> Fields::FindLink(Component& component, std::string_view name) {
    Fields fields(nullptr, nullptr);
    fields._soughtLink = name;
    component.Describe(fields);
    return fields._foundLink;
}

void Fields::Parse(std::string_view name, bool isRequired, const std::function<void(std::string_view)>& parse) {
    if (!_element) return;
    const Attribute* attribute = _element->TryAttribute(name);
    // The caller's name may be a temporary, the attribute's is not.
    if (attribute) _knownAttributes.push_back(attribute->name);
    if (!attribute && isRequired) Fail(fmt::format("expected the attribute \"{}\"", name));
    if (!attribute) return;
    try {
        parse(attribute->value);
    } catch (const Fault& fault) {
        // The value parser knows only the text, so its message is raised again here with the
        // element, the attribute and the attribute's place in the file.
        attribute->source.Fail(fmt::format("<{}> {}: {}", _element->name, name, fault.what()));
    }
}

void Fields::Bind(std::string_view name, size_t count, bool isRequired, const Binder& bind) {
    Parse(name, isRequired, [&](std::string_view paths) {
        // All paths are followed and counted before the first bind, so a wrong count leaves the
        // links untouched.
        const std::vector<Node*> targets = FollowPaths(_owner, paths);
        if (targets.size() != count) throw Fault("expected {} nodes, found {}", count, targets.size());
        for (size_t index = 0; index < count; ++index) bind(index, *targets[index]);
    });
}

// Gives a vector of links its size before Bind follows the same paths again. The attribute is
// required, so leaving it out is a fault and not an empty list.
size_t Fields::CountTargets(std::string_view name) {
    size_t count = 0;
    Parse(name, true, [&](std::string_view paths) { count = FollowPaths(_owner, paths).size(); });
    return count;
}

void Fields::Each(std::string_view elementName, const Describer& describe) {
    if (!_element) return;
    // Recorded even if no such child exists, so that RejectUnknown can list it as expected. Only
    // the view is kept, so the name's text must last until that check.
    _knownElements.push_back(elementName);
    for (const Element& child : _element->children) {
        if (child.name == elementName) Read(child, describe, _owner);
    }
}

void Fields::Fail(std::string_view message) const {
    _element->source.Fail(fmt::format("<{}>: {}", _element->name, message));
}

void Fields::RejectUnknown() const {
    for (const Attribute& attribute : _element->attributes) {
        if (std::ranges::count(_knownAttributes, attribute.name) > 0) continue;
        attribute.source.Fail(fmt::format("<{}> has no attribute \"{}\"", _element->name, attribute.name));
    }
    for (const Element& child : _element->children) {
        if (std::ranges::count(_knownElements, child.name) > 0) continue;
        child.source.Fail(
            fmt::format("<{}> cannot hold <{}>; expected: {}", _element->name, child.name, ListOrNone(_knownElements)));
    }
}

}  // namespace ostrela
