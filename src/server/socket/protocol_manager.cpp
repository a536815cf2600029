#include "server/socket/protocol_manager.h"

#include "platform/base/log.h"

namespace ostrela::SocketProtocol {
namespace {

template <class Message, class... Others>
std::unique_ptr<Response> MakeOneOf(uint8_t category, uint8_t id) {
    if (category == Message::kCategory && id == Message::kId) return std::make_unique<Message>();
    if constexpr (sizeof...(Others) > 0) return MakeOneOf<Others...>(category, id);
    return nullptr;
}

}  // namespace

std::unique_ptr<Response> ProtocolManager::GetSwitchResponse(ByteView packet) const try {
    using namespace ToClient;
    size_t position = 0;
    const uint8_t category = Util::GetByteFromBuffer(packet, position);
    const uint8_t id = Util::GetByteFromBuffer(packet, position);
    auto response = MakeOneOf<Authorized, Chat, ReceiveAllInfo, HitCard, HitDealer, StayPlayer>(category, id);
    if (response) {
        response->ReceiveResponse(packet.subspan(position));
    } else {
        Log::Debug("[[GetSwitchResponse]] dosen't find response : {} {}", category, id);
    }
    return response;
} catch (const TooShort& error) {
    Log::Debug("[[GetSwitchResponse]] ERROR {}", error.what());
    return nullptr;
}

}  // namespace ostrela::SocketProtocol
