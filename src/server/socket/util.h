#pragma once

// The fields of the card-game protocol, which are little-endian. Each operation moves `position` past its field.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ostrela::SocketProtocol {

static_assert(std::endian::native == std::endian::little, "fields are copied as they lie in memory");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// Thrown by a read that would pass the end of its buffer.
struct TooShort : std::runtime_error {
    TooShort() : std::runtime_error("the body is shorter than its fields") {}
};

namespace Util {

ByteView Take(ByteView buffer, size_t& position, size_t count);

template <class Number>
Number GetFromBuffer(ByteView buffer, size_t& position) {
    Number number;
    std::memcpy(&number, Take(buffer, position, sizeof number).data(), sizeof number);
    return number;
}
inline constexpr auto GetByteFromBuffer = &GetFromBuffer<uint8_t>;
inline constexpr auto GetCharFromBuffer = &GetFromBuffer<char>;
inline constexpr auto GetShortFromBuffer = &GetFromBuffer<int16_t>;
inline constexpr auto GetIntFromBuffer = &GetFromBuffer<int32_t>;
inline constexpr auto GetFloatFromBuffer = &GetFromBuffer<float>;
inline constexpr auto GetULongFromBuffer = &GetFromBuffer<uint64_t>;
std::string GetStringFromBuffer(ByteView buffer, size_t& position, size_t count);

// Both grow the buffer if they must. A text is written without its length.
void SetBuffer(Bytes& buffer, std::string_view text, size_t& position);
template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number>>>
void SetBuffer(Bytes& buffer, Number value, size_t& position) {
    SetBuffer(buffer, std::string_view(reinterpret_cast<const char*>(&value), sizeof value), position);
}

}  // namespace Util
}  // namespace ostrela::SocketProtocol
