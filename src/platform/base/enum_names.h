#pragma once

// The names of an enum's members, read from the compiler so that no list has to repeat them. This works for scoped
// enums whose values run from 0 without gaps.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace ostrela {
namespace detail {

template <auto Value>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + std::string_view("Value = ").size());
    text = text.substr(0, text.find_first_of(";]"));
    // A value that is no member is printed as a cast of a number.
    const std::string_view name = text.substr(text.find_last_of(":)") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <class Enum, int Index = 0>
constexpr int CountMembers() {
    if constexpr (MemberName<static_cast<Enum>(Index)>().empty()) {
        return Index;
    } else {
        return CountMembers<Enum, Index + 1>();
    }
}

template <class Enum, int... Index>
constexpr auto ListMembers(std::integer_sequence<int, Index...>) {
    return std::array{MemberName<static_cast<Enum>(Index)>()...};
}

}  // namespace detail

template <class Enum>
inline constexpr int kEnumCount = detail::CountMembers<Enum>();

template <class Enum>
inline constexpr auto kEnumNames = detail::ListMembers<Enum>(std::make_integer_sequence<int, kEnumCount<Enum>>());

template <class Enum>
constexpr int Index(Enum value) {
    return static_cast<int>(value);
}

template <class Enum>
constexpr std::optional<Enum> EnumFromIndex(int index) {
    if (index < 0 || index >= kEnumCount<Enum>) return std::nullopt;
    return static_cast<Enum>(index);
}

// Empty for a value that is no member.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    return EnumFromIndex<Enum>(Index(value)) ? kEnumNames<Enum>[Index(value)] : std::string_view();
}

// Every member in order, for a range-based loop.
template <class Enum>
constexpr auto EnumValues() {
    std::array<Enum, kEnumCount<Enum>> values{};
    for (int index = 0; index < kEnumCount<Enum>; ++index) values[index] = static_cast<Enum>(index);
    return values;
}

}  // namespace ostrela
