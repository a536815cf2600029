/*
 * Turns the text of content files into values. Numbers, vectors and angles share the helpers at
 * the top, while booleans and enums go through ParseChoice. Each overload here assigns only once
 * its text has been read in full, so a Fault leaves the old value in place.
 */
#include "platform/scene/parse_value.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/fault.h"

namespace ostrela {
namespace {

template <class Number>
Number Parse(std::string_view text, std::string_view expected) {
    const std::optional<Number> number = ParseNumber<Number>(Trim(text));
    if (!number) throw Fault("expected {}, found \"{}\"", expected, text);
    return *number;
}

Vec4 ParseVector(std::string_view text, size_t fewest, size_t most) {
    const std::vector<std::string_view> words = Split(text, ' ');
    // Comes before the count check, so a lone number passes even where four are asked for: "2"
    // becomes (2, 2, 2, 2).
    if (words.size() == 1) return Vec4(Parse<float>(words[0], "a number"));
    // The upper bound also keeps the axis index below within the four components. For a Vec3, "1
    // 2" passes and gives (1, 2, 0).
    if (words.size() < fewest || words.size() > most) throw Fault("expected {} numbers, found \"{}\"", most, text);
    Vec4 vector(0);
    for (int axis = 0; const std::string_view word : words) vector[axis++] = Parse<float>(word, "a number");
    return vector;
}

}  // namespace

void ParseValue(std::string_view text, std::string& value) {
    value = text;
}

void ParseValue(std::string_view text, bool& value) {
    constexpr std::string_view kChoices[] = {"false", "true"};
    // The comparison with 1 depends on "true" being second in the list.
    value = ParseChoice(text, kChoices) == 1;
}

void ParseValue(std::string_view text, int& value) {
    value = Parse<int>(text, "a whole number");
}

void ParseValue(std::string_view text, float& value) {
    value = Parse<float>(text, "a number");
}

void ParseValue(std::string_view text, Vec2& value) {
    value = Vec2(ParseVector(text, 2, 2));
}

void ParseValue(std::string_view text, Vec3& value) {
    value = Vec3(ParseVector(text, 2, 3));
}

void ParseValue(std::string_view text, Vec4& value) {
    value = ParseVector(text, 4, 4);
}

void ParseValue(std::string_view text, Quat& value) {
    value = Euler(Vec3(ParseVector(text, 3, 3)));
}

void ParseValue(std::string_view text, Color& value) {
    // Length and digits are settled here because the channel reader below does not look at the
    // result of from_chars.
    const bool isColor = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!isColor) throw Fault("expected a colour as #rrggbb or #rrggbbaa, found \"{}\"", text);
    const auto channel = [text](size_t at) {
        // Stays at 255 when the text ends before this channel, which makes #rrggbb opaque.
        // "#ff8000" gives 1, 128/255 or about 0.5, 0, and alpha 1.
        int level = 255;
        if (at < text.size()) std::from_chars(text.data() + at, text.data() + at + 2, level, 16);
        return static_cast<float>(level) / 255;
    };
    value = {channel(1), channel(3), channel(5), channel(7)};
}

// The match is exact, with no trimming or change of case. The enum overload casts the returned
// index straight to its type, so the names must stand in the order of values counted from 0.
int ParseChoice(std::string_view text, std::span<const std::string_view> choices) {
    const auto found = std::ranges::find(choices, text);
    if (found == choices.end()) throw Fault("expected one of {}, found \"{}\"", fmt::join(choices, ", "), text);
    return static_cast<int>(found - choices.begin());
}

}  // namespace ostrela
