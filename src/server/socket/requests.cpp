#include "server/socket/requests.h"

#include <algorithm>

#include "platform/net/device_id.h"

namespace ostrela::SocketProtocol {

Bytes ToServer::Authorized::GetBody() const {
    const std::string device = DeviceUniqueIdentifier();
    return {device.begin(), device.end()};
}

Bytes ToServer::Test::GetBody() const {
    constexpr uint8_t kLeadingByte = 3;
    const auto beginsCharacter = [](char byte) { return (byte & 0xc0) != 0x80; };

    Bytes body;
    size_t position = 0;
    Util::SetBuffer(body, kLeadingByte, position);
    Util::SetBuffer(body, static_cast<uint8_t>(std::ranges::count_if(_testMessage, beginsCharacter)), position);
    Util::SetBuffer(body, _testMessage, position);
    return body;
}

}  // namespace ostrela::SocketProtocol
