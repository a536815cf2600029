#include "server/socket/packet_channel.h"

#include "server/server_log.h"

namespace ostrela {
namespace {

namespace Util = SocketProtocol::Util;

// A category and an id.
constexpr int kSmallestPayload = 2;

}  // namespace

void PacketChannel::Connect(const std::string& address, int port, Outcome connected) {
    Close();
    _bufferQueue.clear();
    _isOverrun = false;
    _responseRealSize = 0;
    _isException = false;

    TcpConnection::Handlers handlers;
    handlers.connected = [this, connected](bool isConnected) {
        isConnected ? Log("[[OnConnectEnd]] Connected!") : Break("[[OnConnectEnd]] Failed to connect server");
        if (connected) connected(isConnected);
    };
    handlers.received = [this](SocketProtocol::ByteView bytes) { CallReceiveEnd({bytes}); };
    handlers.ended = [this](bool wasOrderly) {
        Break(wasOrderly ? "[[CallReceiveEnd]] Server has dead" : "[[CallReceiveEnd]] Failed receive");
    };
    _socket.Connect(address, port, BUFFSIZE, std::move(handlers));
}

void PacketChannel::CallReceiveEnd(const ResceiveInfo& info) {
    const std::scoped_lock lock(_queueLock);
    if (_isOverrun) return;
    if (_bufferQueue.size() + info.ByteArray.size() > kMostWaitingBytes) {
        _isOverrun = true;
        _bufferQueue.clear();
        return Break(fmt::format("[[CallReceiveEnd]] ERROR more than {} bytes wait to be read", kMostWaitingBytes));
    }
    _bufferQueue.insert(_bufferQueue.end(), info.ByteArray.begin(), info.ByteArray.end());
}

void PacketChannel::Send(Bytes payload, Outcome sent) {
    if (payload.size() > kLargestPayload) {
        Log(fmt::format("[[Send]] ERROR a payload of {} bytes is too large", payload.size()));
        if (sent) sent(false);
        return;
    }

    Bytes frame;
    size_t position = 0;
    Util::SetBuffer(frame, static_cast<int16_t>(payload.size()), position);
    _scrambler.Apply(payload);
    frame.insert(frame.end(), payload.begin(), payload.end());
    _socket.Write(std::move(frame), [this, sent](bool isSent) {
        isSent ? Log("[[OnSendEnd]] send success") : Break("[[OnSendEnd]] ERROR send faild");
        if (sent) sent(isSent);
    });
}

std::optional<PacketChannel::Bytes> PacketChannel::TakePacket() {
    const std::scoped_lock lock(_queueLock);
    if (_responseRealSize == 0) {
        if (_bufferQueue.size() < sizeof(int16_t)) return std::nullopt;
        size_t position = 0;
        _responseRealSize = Util::GetShortFromBuffer(TakeBytes(sizeof(int16_t)), position);
    }
    if (_responseRealSize < kSmallestPayload) {
        // There is no telling where the next packet would begin.
        Break(fmt::format("[[Update]] ERROR a packet cannot be {} bytes long", _responseRealSize));
        return std::nullopt;
    }
    if (std::ssize(_bufferQueue) < _responseRealSize) return std::nullopt;

    Bytes payload = TakeBytes(std::exchange(_responseRealSize, 0));
    _scrambler.Apply(payload);
    return payload;
}

PacketChannel::Bytes PacketChannel::TakeBytes(size_t count) {
    const auto end = _bufferQueue.begin() + static_cast<ptrdiff_t>(count);
    Bytes bytes(_bufferQueue.begin(), end);
    _bufferQueue.erase(_bufferQueue.begin(), end);
    return bytes;
}

void PacketChannel::Break(std::string_view why) {
    Log(why);
    _isException = true;
}

void PacketChannel::Log(std::string_view text) const {
    if (_isLog) LogWithTime(fmt::format("{} :: ", text));
}

}  // namespace ostrela
