/*
 * Builds a tree of Json values from the reports of nlohmann's event parser. Builder adds each
 * value to the innermost open array or object and keeps scalars as text, which the Try methods
 * turn into numbers only when asked. A look-up that finds nothing returns a shared missing value,
 * so look-ups can be chained without checks.
 */
#include "platform/net/json.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/text.h"

namespace ostrela {
namespace {

constexpr size_t kDeepestNesting = 64;
// Up to here a double holds every whole number.
constexpr double kExactInDouble = 0x1p53;

}  // namespace

// Grows a value from the parser's reports; false stops the parser.
class Json::Builder : public nlohmann::json::json_sax_t {
public:
    Json TakeResult() { return std::move(_result); }

    // A null counts as present and reads like the empty string.
    bool null() override { return AddScalar({}); }
    bool boolean(bool value) override { return AddScalar(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return AddScalar(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return AddScalar(std::to_string(value)); }
    // The parser spells the decimal point as the locale does.
    bool number_float(number_float_t, const string_t& text) override { return AddScalar(ReplaceAll(text, ",", ".")); }
    bool string(string_t& value) override { return AddScalar(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(size_t) override { return Open(Kind::Object); }
    bool key(string_t& name) override {
        _nextName = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Kind::Array); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    // With nothing open, the value is the root. Taking the name also clears it: in {"a":[1]} the
    // array is called "a" and its element has no name.
    Json& Add(Kind kind) {
        Json& value = _open.empty() ? _result : _open.back()->_children.emplace_back();
        value._kind = kind;
        value._name = std::exchange(_nextName, {});
        return value;
    }
    bool AddScalar(std::string text) {
        Add(Kind::Scalar)._text = std::move(text);
        return true;
    }
    bool Open(Kind kind) {
        // The pointers stay good while the tree grows, because only the innermost open value gains
        // children; if its list reallocates, just closed siblings move.
        _open.push_back(&Add(kind));
        // The 65th array or object open at once stops the parser.
        return _open.size() <= kDeepestNesting;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    Json _result;
    std::vector<Json*> _open;
    std::string _nextName;
};

Json Json::Parse(std::string_view text) {
    Builder builder;
    // A tree that was half built when the parser stopped is dropped whole.
    return nlohmann::json::sax_parse(text, &builder) ? builder.TakeResult() : Json();
}

std::string Json::Quote(std::string_view text) {
    // Bytes that are not valid UTF-8 become the replacement character, where the default handler
    // would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Its own lists are empty, so indexing it gives the same missing value again. References to it
// stay valid after the call.
const Json& Json::Missing() {
    static const Json missing;
    return missing;
}

const Json& Json::operator[](std::string_view name) const {
    // Searched from the back, so {"a":1,"a":2} gives 2.
    const auto found = std::ranges::find(members().rbegin(), members().rend(), name, &Json::_name);
    return found == members().rend() ? Missing() : *found;
}

std::optional<int> Json::TryInt() const {
    const std::optional<int64_t> number = TryLong();
    // 3000000000 fits 64 bits but not a 32-bit int, and comes back empty instead of wrapped.
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<int64_t> Json::TryLong() const {
    // Tried first because a double would lose digits: 9007199254740993 would turn into
    // 9007199254740992.
    if (const auto whole = ParseNumber<int64_t>(Trim(_text))) return whole;
    // Some writers spell a whole number as 12.0 or 1.2e1.
    const std::optional<double> number = TryDouble();
    // 1.2e1 passes as 12 and 12.5 fails. Beyond the limit the double may not be the number that
    // was written; the limit also keeps the cast in range.
    if (!number || *number != std::trunc(*number) || std::abs(*number) > kExactInDouble) return std::nullopt;
    return static_cast<int64_t>(*number);
}

std::optional<float> Json::TryFloat() const {
    const std::optional<float> number = ParseNumber<float>(Trim(_text));
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<double> Json::TryDouble() const {
    const std::optional<double> number = ParseNumber<double>(Trim(_text));
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace ostrela
