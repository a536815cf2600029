#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ostrela {

// Where something was written, for error messages.
struct SourceLine {
    std::shared_ptr<const std::string> file;
    int line = 0;

    // Throws a Fault that begins with the file and the line.
    [[noreturn]] void Fail(std::string_view message) const;
};

struct Attribute {
    std::string name;
    std::string value;
    SourceLine source;
};

// An element of an XML document, with everything below it.
struct Element {
    std::string name;
    std::string text;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    SourceLine source;

    const Attribute* TryAttribute(std::string_view attributeName) const;
    // Replaces the attribute of the same name, or adds it.
    void Set(Attribute attribute);

    // Paths are element names joined by "/".
    const Element* TryChild(std::string_view path) const;
    const Element& Child(std::string_view path) const;
};

// Reads the XML resource at `path` (without its extension), whose root element must be named `rootName`.
Element ReadXml(std::string_view path, std::string_view rootName);

}  // namespace ostrela
