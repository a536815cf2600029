#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/net/tcp_connection.h"
#include "server/scrambler.h"
#include "server/socket/util.h"

namespace ostrela {

// Scrambled packets over one TCP connection, each behind the two bytes of its length. All that the card-game client
// shares with its worker thread is in here. Outcomes, which may be empty, are reported on that thread; Send may be
// called from any thread, and the rest only from the owner's.
class PacketChannel {
public:
    using Bytes = SocketProtocol::Bytes;
    using Outcome = TcpConnection::Outcome;

    static constexpr size_t kLargestPayload = 32767;
    // Packets are taken one a frame, so a burst of them waits; a server that runs further ahead than this is cut off.
    static constexpr size_t kMostWaitingBytes = 16 * (sizeof(int16_t) + kLargestPayload);

    // What one read brought in, at most BUFFSIZE bytes. The connection keeps its stream to itself.
    struct ResceiveInfo {
        SocketProtocol::ByteView ByteArray;
    };

    explicit PacketChannel(const Scrambler& scrambler) : _scrambler(scrambler) {}
    ~PacketChannel() { Close(); }

    // Forgets the connection before this one and all that it left.
    void Connect(const std::string& address, int port, Outcome connected);
    // A payload that is too large is refused at once, and the connection goes on.
    void Send(Bytes payload, Outcome sent);
    // No outcome is reported after this has returned.
    void Close() { _socket.Close(); }

    // The oldest payload that has arrived whole, descrambled.
    std::optional<Bytes> TakePacket();
    // Whether the connection has failed or broken since this was last asked.
    bool TakeException() { return _isException.exchange(false); }

    void Log(std::string_view text) const;

    std::atomic<bool> _isLog = true;

private:
    static constexpr size_t BUFFSIZE = 1024;

    void CallReceiveEnd(const ResceiveInfo& info);
    void Break(std::string_view why);
    Bytes TakeBytes(size_t count);

    const Scrambler& _scrambler;
    std::mutex _queueLock;
    std::deque<uint8_t> _bufferQueue;
    // Set once too much has come, after which nothing more is kept.
    bool _isOverrun = false;
    // The length of the payload that is being assembled; 0 between packets.
    int _responseRealSize = 0;
    std::atomic<bool> _isException = false;
    TcpConnection _socket;
};

}  // namespace ostrela
