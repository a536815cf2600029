/*
 * Runs a PacketChannel against a local TcpPeer and checks how it frames, queues, refuses and
 * breaks. The channel works on threads of its own, so the tests poll it through NextPacket and
 * Breaks instead of expecting results at once. Outcomes of Connect and Send may arrive on another
 * thread; Close and the destructor wait for them, and only then are the counts final.
 */
#include "server/socket/packet_channel.h"

#include <numeric>
#include <thread>

#include <gtest/gtest.h>

#include "support/tcp_peer.h"

namespace ostrela {
namespace {

using SocketProtocol::Bytes;

// Together they flip the top bit.
const Scrambler kScrambler(0x8f, 0x0f);

Bytes Framed(const Bytes& payload) {
    // The length goes first, low byte first and not scrambled: 256 bytes give 0, 1.
    Bytes frame = {static_cast<uint8_t>(payload.size()), static_cast<uint8_t>(payload.size() >> 8)};
    for (const uint8_t byte : payload) frame.push_back(byte ^ 0x80);
    return frame;
}

class PacketChannelTest : public testing::Test {
protected:
    PacketChannelTest() { _peer.Listen(); }

    void Connect(PacketChannel::Outcome connected = {}) {
        _channel.Connect(TcpPeer::kHost, _peer.port(), std::move(connected));
        _peer.Accept();
    }

    std::optional<Bytes> NextPacket() {
        std::optional<Bytes> packet;
        Eventually([&] { return (packet = _channel.TakePacket()).has_value(); });
        return packet;
    }

    bool Breaks() {
        // Packets still waiting are taken first; the exception is asked for only once none is
        // left.
        return Eventually([this] { return !_channel.TakePacket() && _channel.TakeException(); });
    }

    TcpPeer _peer;
    PacketChannel _channel{kScrambler};
};

TEST_F(PacketChannelTest, APacketThatComesByteByByteIsTakenOnceItIsWhole) {
    Connect();
    for (const uint8_t byte : Framed({2, 7, 9})) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(_channel.TakePacket(), std::nullopt);
        _peer.Send({byte});
    }
    EXPECT_EQ(NextPacket(), (Bytes{2, 7, 9}));
}

TEST_F(PacketChannelTest, PacketsThatComeJoinedAreTakenOneByOneWhileMoreArrive) {
    std::vector<Bytes> payloads;
    Bytes stream;
    for (const size_t size : {2, 3, 1022, 2, 32767, 256, 5000, 2}) {
        Bytes& payload = payloads.emplace_back(size);
        std::iota(payload.begin(), payload.end(), static_cast<uint8_t>(size));
        std::ranges::copy(Framed(payload), std::back_inserter(stream));
    }
    Connect();
    // Sent from a second thread, because the peer could block on a full connection while nobody
    // takes packets.
    const std::jthread sender([&] { _peer.Send(stream); });
    for (const Bytes& payload : payloads) EXPECT_EQ(NextPacket(), payload);
    EXPECT_FALSE(_channel.TakeException());
}

TEST_F(PacketChannelTest, SendsInOrderFromEitherThreadAndRefusesWhatIsTooLarge) {
    Connect([this](bool) { _channel.Send({1, 0}, {}); });
    EXPECT_EQ(_peer.Receive(4), Framed({1, 0}));

    std::atomic<int> sent = 0;
    std::atomic<int> refused = 0;
    const auto count = [&](bool isSent) { ++(isSent ? sent : refused); };
    const Bytes largest(32767, 5);
    _channel.Send(largest, count);
    // One byte over the limit. It must leave nothing on the wire, so {2, 4} follows the largest
    // packet directly.
    _channel.Send(Bytes(32768), count);
    _channel.Send({2, 4}, count);
    EXPECT_EQ(_peer.Receive(2 + largest.size()), Framed(largest));
    EXPECT_EQ(_peer.Receive(4), Framed({2, 4}));
    _channel.Close();
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(refused, 1);
    EXPECT_FALSE(_channel.TakeException());
}

TEST_F(PacketChannelTest, AnImpossibleLengthAHangUpAndARefusalEachBreakIt) {
    // Lengths 0, 1 and 32768: too short for the two bytes that name a kind, or over the largest
    // payload. The length alone has to break the channel, as no payload follows.
    for (const Bytes& length : {Bytes{0, 0}, Bytes{1, 0}, Bytes{0, 0x80}}) {
        Connect();
        _peer.Send(length);
        EXPECT_TRUE(Breaks());
    }
    Connect();
    _peer.HangUp();
    EXPECT_TRUE(Breaks());

    // Never told to listen, so its port refuses the connection.
    const TcpPeer deaf;
    std::atomic<bool> wasRefused = false;
    _channel.Connect(TcpPeer::kHost, deaf.port(), [&](bool isConnected) { wasRefused = !isConnected; });
    EXPECT_TRUE(Breaks());
    _channel.Close();
    EXPECT_TRUE(wasRefused);
}

TEST_F(PacketChannelTest, AsMuchAsMayWaitIsKeptAndAByteMoreBreaksIt) {
    Bytes stream;
    while (stream.size() < PacketChannel::kMostWaitingBytes) {
        std::ranges::copy(Framed(Bytes(PacketChannel::kLargestPayload, 1)), std::back_inserter(stream));
    }
    ASSERT_EQ(stream.size(), PacketChannel::kMostWaitingBytes);
    Connect();
    _peer.Send(stream);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(_channel.TakeException());
    _peer.Send({2});
    // Before any packet is taken.
    EXPECT_TRUE(Eventually([this] { return _channel.TakeException(); }));
    // Breaking also drops the whole packets that were waiting.
    EXPECT_EQ(_channel.TakePacket(), std::nullopt);
}

// The count is no atomic on purpose: it is a race unless the destructor has waited for every outcome.
TEST_F(PacketChannelTest, NoWorkerOutlivesItsChannel) {
    for (int round = 0; round < 50; ++round) {
        int outcomes = 0;
        auto channel = std::make_unique<PacketChannel>(kScrambler);
        // reset() empties the pointer before it destroys the channel, so an outcome that runs
        // meanwhile needs this reference.
        PacketChannel& kept = *channel;
        kept.Connect(TcpPeer::kHost, _peer.port(), [&](bool) { kept.Send({1, 0}, [&](bool) { ++outcomes; }); });
        // The later rounds write more than a peer that never reads will take.
        const int writes = round < 47 ? round : 400;
        for (int write = 0; write < writes; ++write) kept.Send(Bytes(30000), [&](bool) { ++outcomes; });
        channel.reset();
        // One outcome for each write and one for the packet sent on connecting, whether or not
        // they got through.
        EXPECT_EQ(outcomes, writes + 1);
    }
}

}  // namespace
}  // namespace ostrela
