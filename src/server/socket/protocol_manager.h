#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "server/socket/responses.h"

namespace ostrela::SocketProtocol {

// The table of the messages that the card-game server may send.
class ProtocolManager : public Component {
public:
    static ProtocolManager& GetSharedInstance() { return KeptInstance(_instance); }

    // Reads a descrambled payload. One of an unknown kind, or shorter than its fields, is logged and gives null.
    std::unique_ptr<Response> GetSwitchResponse(ByteView packet) const;
    void AddResponseQueue(std::unique_ptr<Response> response) { _instanceResponse.push_back(std::move(response)); }

private:
    static inline Ref<ProtocolManager> _instance;

    std::vector<std::unique_ptr<Response>> _instanceResponse;
};

}  // namespace ostrela::SocketProtocol
