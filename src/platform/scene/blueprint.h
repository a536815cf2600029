#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/xml.h"

namespace ostrela {

// A node as a file describes it, with prefabs, models, repeats and styles already worked in.
struct Blueprint {
    std::string name;
    std::string id;
    std::string tag;
    std::optional<Layer> layer;
    bool isShown = true;
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::vector<Element> components;
    std::vector<Blueprint> children;
    SourceLine source;
};

// Reads scene and prefab files into blueprints, each once; docs/content.md describes the files. What it returns stays
// valid for as long as it lives.
class BlueprintLibrary {
public:
    // The scene's top nodes are the blueprint's children.
    const Blueprint& Scene(std::string_view name);
    const Blueprint& Prefab(std::string_view path);

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    const Element& Document(std::string_view path, std::string_view rootName);
    void ReadStyles();
    Element Substitute(Element element, const Values& values) const;
    Element Styled(Element component) const;

    Blueprint ExpandPrefab(std::string_view path, Element& instance, int depth);
    Blueprint ExpandNode(Element element, int depth);
    void Apply(Element element, Blueprint& node, int depth);
    void ApplyEdit(Element edit, Blueprint& node, int depth);
    void ApplyRepeat(Element repeat, Blueprint& parent, int depth);

    std::map<std::string, Element, std::less<>> _documents;
    std::map<std::string, Blueprint, std::less<>> _blueprints;
    std::map<std::string, Element, std::less<>> _styles;
    Values _constants;
};

}  // namespace ostrela
