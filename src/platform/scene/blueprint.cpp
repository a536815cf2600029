/*
 * Expands scene and prefab XML into blueprints. Scene and Prefab first make sure that the styles
 * and constants are read, since expansion looks names up in them. An element then has its {name}
 * texts replaced, and ExpandNode builds its node in layers: the prefab, the model's pieces, and
 * last the element's own attributes and children, which can therefore change what came before.
 * Documents and blueprints are cached in maps, whose entries stay in place as others are added, so
 * references to them remain valid.
 */
#include "platform/scene/blueprint.h"

#include <algorithm>

#include "platform/base/fault.h"
#include "platform/render/model.h"
#include "platform/scene/fields.h"

namespace ostrela {
namespace {

constexpr int kDeepestPrefab = 32;

// A node's attributes that are short for the same attributes of a <Rect> on it.
constexpr std::string_view kRectAttributes[] = {"size", "anchor", "pivot", "stretch", "margin"};

// Removes the attribute as well as returning it, so that what is left can be read as ordinary
// attributes.
std::optional<Attribute> Take(Element& element, std::string_view name) {
    const Attribute* found = element.TryAttribute(name);
    if (!found) return std::nullopt;
    Attribute taken = *found;
    // Compares with the copy's name, since found points into the list that is being changed.
    std::erase_if(element.attributes, [&](const Attribute& attribute) { return attribute.name == taken.name; });
    return taken;
}

void MoveRectAttributesToChild(Element& node) {
    Element rect{"Rect", {}, {}, {}, node.source};
    for (const std::string_view name : kRectAttributes) {
        if (auto attribute = Take(node, name)) rect.Set(*attribute);
    }
    // From here on it is handled like a written <Rect>, so it changes an inherited one through
    // MergeComponent.
    if (!rect.attributes.empty()) node.children.insert(node.children.begin(), rect);
}

void DescribeNode(Fields& fields, Blueprint& node) {
    fields.Value("name", node.name);
    fields.Value("id", node.id);
    fields.Value("tag", node.tag);
    fields.Value("layer", node.layer);
    fields.Value("shown", node.isShown);
    fields.Value("position", node.position);
    fields.Value("rotation", node.rotation);
    fields.Value("scale", node.scale);
}

// A component of a kind that the node inherited changes that one; any other is added.
void MergeComponent(Element component, Blueprint& node, size_t inheritedCount) {
    // Only components from before the element's own count as inherited. If the node inherits an
    // Animator, a written Animator changes it, while two written Lights are both added. The span
    // is made anew on each call because push_back may move the components.
    const auto inherited = std::span(node.components).first(inheritedCount);
    const auto base = std::ranges::find(inherited, component.name, &Element::name);
    if (base == inherited.end()) return node.components.push_back(std::move(component));
    for (Attribute& attribute : component.attributes) base->Set(std::move(attribute));
    // Child elements are added to the inherited ones and do not replace them.
    for (Element& child : component.children) base->children.push_back(std::move(child));
}

std::string FileOf(const Attribute& reference, std::string_view extension) {
    const std::string file = reference.value + std::string(extension);
    // Checked here so that the failure names the line with the reference.
    if (!Resources::Exists(file)) reference.source.Fail(fmt::format("expected the file {}", file));
    return reference.value;
}

}  // namespace

const Blueprint& BlueprintLibrary::Scene(std::string_view name) {
    const std::string path = fmt::format("Scene/{}", name);
    if (const auto found = _blueprints.find(path); found != _blueprints.end()) return found->second;
    ReadStyles();
    // The right side is evaluated before the entry is made, so an expansion that throws leaves no
    // empty blueprint in the cache.
    return _blueprints[path] = ExpandNode(Substitute(Document(path, "Scene"), {}), 0);
}

const Blueprint& BlueprintLibrary::Prefab(std::string_view path) {
    if (const auto found = _blueprints.find(path); found != _blueprints.end()) return found->second;
    ReadStyles();
    // A prefab asked for by itself gets no arguments, so its parameters all need defaults.
    Element noArguments{"Node", {}, {}, {}, Document(path, "Prefab").source};
    return _blueprints[std::string(path)] = ExpandPrefab(path, noArguments, 0);
}

const Element& BlueprintLibrary::Document(std::string_view path, std::string_view rootName) {
    const auto found = _documents.find(path);
    return found != _documents.end() ? found->second : _documents.emplace(path, ReadXml(path, rootName)).first->second;
}

void BlueprintLibrary::ReadStyles() {
    // The cached document doubles as the mark that the styles have been read.
    if (_documents.contains("Styles")) return;
    for (const Element& entry : Document("Styles", "Styles").children) {
        // Entries are worked in file order: one can use the constants and styles above it, but not
        // those below.
        Element style = Styled(Substitute(entry, {}));
        const std::optional<Attribute> name = Take(style, "name");
        // Looked up after Take, which may shift the attributes that this points to.
        const Attribute* value = style.TryAttribute("value");
        if (name && style.name == "Style") {
            _styles[name->value] = style;
        } else if (name && style.name == "Constant" && value) {
            _constants[name->value] = value->value;
        } else {
            style.source.Fail("expected <Style name=...> or <Constant name=... value=...>");
        }
    }
}

// Replaces each {name} in the attributes. The counter of a repeat is left for the repeat itself.
Element BlueprintLibrary::Substitute(Element element, const Values& values) const {
    for (Attribute& attribute : element.attributes) {
        std::string& text = attribute.value;
        for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
            const std::string name = text.substr(open + 1, text.find('}', open) - open - 1);
            // A parameter hides a constant of the same name.
            const Values& scope = values.contains(name) ? values : _constants;
            const auto found = scope.find(name);
            if (found == scope.end()) {
                attribute.source.Fail(fmt::format("expected a parameter or a constant named \"{}\"", name));
            }
            text.replace(open, name.size() + 2, found->second);
            // Continues behind the inserted text, so braces in it are not expanded again. Without
            // this, replacing {i} by itself would never end.
            open += found->second.size();
        }
    }
    Values inner = values;
    // The repeat's own attributes have already been filled in with the outer values. In nested
    // repeats, {i} in the inner one's step is thus the outer counter, while {i} in its body waits
    // for the inner.
    if (element.name == "Repeat") inner["i"] = "{i}";
    for (Element& child : element.children) child = Substitute(std::move(child), inner);
    return element;
}

Element BlueprintLibrary::Styled(Element component) const {
    const std::optional<Attribute> name = Take(component, "style");
    if (!name) return component;
    const auto style = _styles.find(name->value);
    if (style == _styles.end()) name->source.Fail(fmt::format("expected a style named \"{}\"", name->value));
    for (const Attribute& attribute : style->second.attributes) {
        // The component's own attributes win over the style's.
        if (!component.TryAttribute(attribute.name)) component.Set(attribute);
    }
    return component;
}

// Takes the prefab's parameters out of the instance's attributes.
Blueprint BlueprintLibrary::ExpandPrefab(std::string_view path, Element& instance, int depth) {
    // The depth counts prefabs within prefabs, not nodes; more than 32 levels is taken for a
    // cycle.
    if (depth > kDeepestPrefab) instance.source.Fail(fmt::format("the prefab {} contains itself", path));
    // A copy, because the parameters are removed below and the cached document has to serve the
    // next instance.
    Element prefab = Document(path, "Prefab");
    Values arguments;
    for (const Element& child : prefab.children) {
        if (child.name != "Param") continue;
        std::string name;
        std::optional<std::string> value;
        // Parameters are read in order, so a default can use those declared above it.
        Fields::Read(Substitute(child, arguments), [&](Fields& fields) {
            fields.Required("name", name);
            fields.Value("default", value);
        });
        // An argument goes to the prefab alone: if a parameter is called "position", the
        // instance's position no longer moves the node itself.
        if (const auto given = Take(instance, name)) value = given->value;
        if (!value) instance.source.Fail(fmt::format("expected the attribute \"{}\" for {}", name, path));
        arguments[name] = *value;
    }
    std::erase_if(prefab.children, [](const Element& child) { return child.name == "Param"; });
    // The last part of the path is the name, so "Shop/Door" gives "Door"; a path without a slash
    // is used whole.
    if (!prefab.TryAttribute("name"))
        prefab.Set({"name", std::string(path.substr(path.rfind('/') + 1)), prefab.source});
    return ExpandNode(Substitute(std::move(prefab), arguments), depth + 1);
}

Blueprint BlueprintLibrary::ExpandNode(Element element, int depth) {
    Blueprint node;
    if (const auto prefab = Take(element, "prefab")) {
        node = ExpandPrefab(FileOf(*prefab, ".xml"), element, depth);
    }
    // Both references are taken out before Apply reads the remaining attributes as the node's
    // fields.
    if (const auto model = Take(element, "model")) AddModelToBlueprint(FileOf(*model, ".glb"), model->source, node);
    // Replaces the prefab's source line with that of the element using it.
    node.source = element.source;
    Apply(std::move(element), node, depth);
    return node;
}

void BlueprintLibrary::Apply(Element element, Blueprint& node, int depth) {
    MoveRectAttributesToChild(element);
    std::vector<Element> children = std::exchange(element.children, {});
    Fields::Read(element, [&node](Fields& fields) { DescribeNode(fields, node); });

    // Counted before the loop, so that components added by it do not pass for inherited ones.
    const size_t inheritedCount = node.components.size();
    for (Element& child : children) {
        if (child.name == "Node") {
            node.children.push_back(ExpandNode(std::move(child), depth));
        } else if (child.name == "Edit") {
            ApplyEdit(std::move(child), node, depth);
        } else if (child.name == "Repeat") {
            ApplyRepeat(std::move(child), node, depth);
        } else {
            MergeComponent(Styled(std::move(child)), node, inheritedCount);
        }
    }
}

void BlueprintLibrary::ApplyEdit(Element edit, Blueprint& node, int depth) {
    const std::optional<Attribute> paths = Take(edit, "path");
    if (!paths) edit.source.Fail("<Edit>: expected the attribute \"path\"");
    // "Door/Handle,Window" edits two nodes: the Handle inside Door, and Window. Each name picks
    // the first child so called, and only among those made so far, so an edit has to follow what
    // it changes.
    for (const std::string_view path : Split(paths->value, ',')) {
        Blueprint* target = &node;
        for (const std::string_view name : Split(path, '/')) {
            const auto child = std::ranges::find(target->children, name, &Blueprint::name);
            if (child == target->children.end()) {
                paths->source.Fail(fmt::format("<Edit>: \"{}\" has no child \"{}\"", target->name, name));
            }
            target = &*child;
        }
        Apply(edit, *target, depth);
    }
}

void BlueprintLibrary::ApplyRepeat(Element repeat, Blueprint& parent, int depth) {
    // The body has no attributes, so applying it to the parent adds its contents without renaming
    // or moving the parent.
    const Element body{"Node", {}, {}, std::exchange(repeat.children, {}), repeat.source};
    int count = 0;
    int columns = 0;
    Vec3 step = kZero;
    Vec3 rowStep = kZero;
    Fields::Read(repeat, [&](Fields& fields) {
        fields.Required("count", count);
        fields.Value("step", step);
        fields.Value("columns", columns);
        fields.Value("rowStep", rowStep);
    });
    for (int i = 0; i < count; ++i) {
        const size_t firstNew = parent.children.size();
        Apply(Substitute(body, {{"i", std::to_string(i)}}), parent, depth);
        const int row = columns > 0 ? i / columns : 0;
        // With 3 columns, i = 4 is row 1, column 1: one step plus one rowStep. Without columns the
        // row stays 0 and the offset is i steps.
        const Vec3 offset = step * static_cast<float>(i - row * columns) + rowStep * static_cast<float>(row);
        // Moves just the children made in this round, on top of their own positions.
        for (Blueprint& made : std::span(parent.children).subspan(firstNew)) made.position += offset;
    }
}

}  // namespace ostrela
