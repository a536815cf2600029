#pragma once

// How values are written in content files. Each overload throws a Fault that says what it expected; a type of your own
// joins in by declaring an overload beside it.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/base/text.h"
#include "platform/scene/resources.h"

namespace ostrela {

void ParseValue(std::string_view text, std::string& value);
// "true" or "false".
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
// Numbers with blanks between them. A single number stands for every axis, and a missing z is 0.
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Vec4& value);
// Euler angles.
void ParseValue(std::string_view text, Quat& value);
// "#rrggbb" or "#rrggbbaa".
void ParseValue(std::string_view text, Color& value);

int ParseChoice(std::string_view text, std::span<const std::string_view> choices);

// A member's name.
template <class Enum>
requires std::is_enum_v<Enum>
void ParseValue(std::string_view text, Enum& value) {
    value = static_cast<Enum>(ParseChoice(text, kEnumNames<Enum>));
}

// A resource path; the empty text is no resource.
template <class T>
void ParseValue(std::string_view text, std::shared_ptr<T>& value) {
    value = text.empty() ? nullptr : Resources::Load<std::remove_const_t<T>>(text);
}

template <class T>
void ParseValue(std::string_view text, std::optional<T>& value) {
    ParseValue(text, value.emplace());
}

// Values with commas between them.
template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view item : Split(text, ',')) ParseValue(item, values.emplace_back());
}

}  // namespace ostrela
