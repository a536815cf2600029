#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrela {

// A JSON value that is read leniently, as befits what a stranger sent: nothing throws, a number may come as a text,
// and what is missing or of the wrong kind reads as 0, the empty text or an empty list.
class Json {
public:
    // The missing value when the text is not JSON, or is nested deeper than any honest message.
    static Json Parse(std::string_view text);
    // The text as a JSON string, with its quotation marks.
    static std::string Quote(std::string_view text);

    bool isPresent() const { return _kind != Kind::Missing; }
    bool isObject() const { return _kind == Kind::Object; }

    // Of two members of one name, the later.
    const Json& operator[](std::string_view name) const;
    // An array's elements and an object's members, in the order they were written.
    const std::vector<Json>& elements() const { return _kind == Kind::Array ? _children : Missing()._children; }
    const std::vector<Json>& members() const { return isObject() ? _children : Missing()._children; }
    // What this member is called in its object.
    const std::string& name() const { return _name; }

    // A number's text has every digit that was written.
    const std::string& text() const { return _text; }
    int Int() const { return TryInt().value_or(0); }
    int64_t Long() const { return TryLong().value_or(0); }
    float Float() const { return TryFloat().value_or(0); }

    // Empty unless the value is a finite number that the type can hold.
    std::optional<int> TryInt() const;
    std::optional<int64_t> TryLong() const;
    std::optional<float> TryFloat() const;
    std::optional<double> TryDouble() const;

private:
    enum class Kind { Missing, Scalar, Array, Object };
    class Builder;

    static const Json& Missing();

    Kind _kind = Kind::Missing;
    std::string _name;
    std::string _text;
    std::vector<Json> _children;
};

}  // namespace ostrela
