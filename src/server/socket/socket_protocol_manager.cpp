#include "server/socket/socket_protocol_manager.h"

#include "server/server_log.h"
#include "server/socket/protocol_manager.h"

namespace ostrela {

void SocketProtocolManager::Connect(const std::string& address, int port, BooleanDelegate connectDelegate) {
    if (std::exchange(_hasConnected, true)) Disconnect();
    if (connectDelegate) _connectDelegate = std::move(connectDelegate);
    _channel.Connect(address, port, _connectDelegate);
}

void SocketProtocolManager::Send(const SocketProtocol::Request& request, BooleanDelegate sendDelegate) {
    _channel.Log(fmt::format("[[Send]] {}", FullClassName(typeid(request))));
    SocketProtocol::Bytes payload = request.GetBody();
    const SocketProtocol::Header header = request.GetHeader();
    payload.insert(payload.begin(), header.begin(), header.end());
    {
        const std::scoped_lock lock(_sendLock);
        _sendDelegate = sendDelegate;
    }
    _channel.Send(std::move(payload), std::move(sendDelegate));
}

void SocketProtocolManager::Close() {
    if (_instance == this) _instance = nullptr;
    Disconnect();
    node().Destroy();
}

void SocketProtocolManager::OnFrame() {
    if (const auto packet = _channel.TakePacket()) Dispatch(*packet);
    if (_channel.TakeException()) {
        _channel.Log("[[Update]] Exception!");
        Close();
    }
}

void SocketProtocolManager::Dispatch(SocketProtocol::ByteView packet) const {
    if (!_responseDelegate) return;
    const auto response = SocketProtocol::ProtocolManager::GetSharedInstance().GetSwitchResponse(packet);
    if (!response) return _channel.Log("[[ReceiveSwitch]] ERROR : doens't found response");
    const SocketProtocol::Response& message = *response;
    _channel.Log(fmt::format("[[ReceiveSwitch]] {}", FullClassName(typeid(message))));
    _responseDelegate(message);
}

void SocketProtocolManager::Disconnect() {
    // The handler may answer the notice by closing.
    if (std::exchange(_isDisconnecting, true)) return;
    _responseDelegate(SocketProtocol::ToClient::Disconnect());
    _channel.Close();
    _isDisconnecting = false;
}

}  // namespace ostrela
