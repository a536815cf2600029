#pragma once

// Small operations on text. None of them depends on the locale.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrela {

std::string_view Trim(std::string_view text);

// The pieces between separators, trimmed; empty ones are dropped.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Of the ASCII letters only.
std::string ToLower(std::string text);

// The number, when the whole text is one that fits the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace ostrela
