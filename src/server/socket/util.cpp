#include "server/socket/util.h"

#include <algorithm>

#include "platform/base/log.h"

namespace ostrela::SocketProtocol {

ByteView Util::Take(ByteView buffer, size_t& position, size_t count) {
    if (position > buffer.size() || count > buffer.size() - position) throw TooShort();
    position += count;
    return buffer.subspan(position - count, count);
}

std::string Util::GetStringFromBuffer(ByteView buffer, size_t& position, size_t count) {
    Log::Debug("{} {} {}", buffer.size(), position, count);
    const ByteView bytes = Take(buffer, position, count);
    return {bytes.begin(), bytes.end()};
}

void Util::SetBuffer(Bytes& buffer, std::string_view text, size_t& position) {
    buffer.resize(std::max(buffer.size(), position + text.size()));
    std::ranges::copy(text, buffer.data() + position);
    position += text.size();
}

}  // namespace ostrela::SocketProtocol
