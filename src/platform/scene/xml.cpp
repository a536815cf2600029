/*
 * Turns an XML resource into a tree of Element values that own their strings and know their lines.
 * ReadXml loads the text, notes its line ends, parses it in place and has Convert copy the
 * parser's nodes, so the tree outlives both the buffer and the document. Bad input and failed
 * lookups by Child end in SourceLine::Fail.
 */
#include "platform/scene/xml.h"

#include <algorithm>

#include <pugixml.hpp>

#include "platform/base/fault.h"
#include "platform/scene/resources.h"

namespace ostrela {
namespace {

// Turns the parser's byte offsets into lines.
class SourceMap {
public:
    SourceMap(std::string file, std::string_view text) : _file(std::make_shared<std::string>(std::move(file))) {
        for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
            _lineEnds.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    SourceLine At(ptrdiff_t offset) const {
        return {_file, 1 + static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin())};
    }

private:
    std::shared_ptr<const std::string> _file;
    std::vector<ptrdiff_t> _lineEnds;
};

Element Convert(pugi::xml_node node, const SourceMap& lines) {
    Element element{node.name(), node.child_value(), {}, {}, lines.At(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // Parsed in place, names lie as far apart in memory as they do in the file.
        const SourceLine source = lines.At(node.offset_debug() + (attribute.name() - node.name()));
        // The parser accepts a repeated attribute, so it is caught here, at the place of the
        // second one.
        if (element.TryAttribute(attribute.name())) source.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value(), source});
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, lines));
    }
    return element;
}

}  // namespace

void SourceLine::Fail(std::string_view message) const {
    throw Fault("{}:{}: {}", file ? *file : "(made in code)", line, message);
}

const Attribute* Element::TryAttribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

void Element::Set(Attribute attribute) {
    // The new attribute is held by value, so the erasure cannot touch it. A replaced attribute
    // moves to the end of the list.
    std::erase_if(attributes, [&](const Attribute& old) { return old.name == attribute.name; });
    attributes.push_back(std::move(attribute));
}

// Takes the first child of each name and does not go back: for "a/b", if the first "a" has no "b",
// the result is null even when a later "a" has one.
const Element* Element::TryChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto found = std::ranges::find(children, path.substr(0, slash), &Element::name);
    if (found == children.end()) return nullptr;
    return slash == path.npos ? &*found : found->TryChild(path.substr(slash + 1));
}

const Element& Element::Child(std::string_view path) const {
    const Element* child = TryChild(path);
    if (!child) source.Fail(fmt::format("expected <{}> inside <{}>", path, name));
    return *child;
}

Element ReadXml(std::string_view path, std::string_view rootName) {
    const std::string file = fmt::format("{}.xml", path);
    std::string text = Resources::ReadFile(file);
    // Must come before the parse, which changes the text in place.
    const SourceMap lines(file, text);

    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) lines.At(result.offset).Fail(fmt::format("expected well-formed XML: {}", result.description()));

    Element root = Convert(document.document_element(), lines);
    if (root.name != rootName) root.source.Fail(fmt::format("expected <{}>, found <{}>", rootName, root.name));
    return root;
}

}  // namespace ostrela
