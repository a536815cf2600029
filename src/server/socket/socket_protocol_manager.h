#pragma once

#include <mutex>

#include "platform/scene/callback.h"
#include "platform/scene/component.h"
#include "server/socket/packet_channel.h"
#include "server/socket/requests.h"
#include "server/socket/responses.h"

namespace ostrela {

// The client of a card-game server, which nothing in the game starts. It hands its handler at most one message a frame.
// A connection that fails or breaks closes the client, and closing destroys it; GetSharedInstance then makes a new one.
class SocketProtocolManager : public Component {
public:
    // Runs on a worker thread, so it may call Send and must leave the scene alone.
    using BooleanDelegate = PacketChannel::Outcome;
    using ResponseDelegate = Callback<const SocketProtocol::Response&>;
    using ResceiveInfo = PacketChannel::ResceiveInfo;

    static SocketProtocolManager& GetSharedInstance() { return KeptInstance(_instance); }

    // An earlier connection ends first, with its Disconnect, and the client lives on.
    void Connect(const std::string& address, int port, BooleanDelegate connectDelegate = {});
    // Replaces the handler. Without one, packets are dropped.
    void AddRespnoseDelegate(ResponseDelegate handler) { _responseDelegate = std::move(handler); }
    void Send(const SocketProtocol::Request& request, BooleanDelegate sendDelegate = {});
    // The handler gets a Disconnect now, and another when the client is destroyed.
    void Close();

    void SetPacketSeed(uint8_t seed) { _scrambler.SetSeed(seed); }
    void EncryptPacket(std::span<uint8_t> bytes) const { _scrambler.Apply(bytes); }
    void DecryptPacket(std::span<uint8_t> bytes) const { _scrambler.Apply(bytes); }

private:
    void OnFrame() override;
    void OnDestroy() override { Disconnect(); }

    void Dispatch(SocketProtocol::ByteView packet) const;
    void Disconnect();

    static inline Ref<SocketProtocolManager> _instance;

    Scrambler _scrambler;
    PacketChannel _channel{_scrambler};
    // Those of the last connect and the last send. Each outcome goes to the handler that its own call gave, and Send
    // may be called from a handler, so the last send's is kept under a lock.
    BooleanDelegate _connectDelegate;
    std::mutex _sendLock;
    BooleanDelegate _sendDelegate;
    ResponseDelegate _responseDelegate;
    bool _hasConnected = false;
    bool _isDisconnecting = false;
};

}  // namespace ostrela
