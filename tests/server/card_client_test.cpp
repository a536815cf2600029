/*
 * Checks the card game's messages twice: as payloads handed to the table that turns bytes into
 * responses, and as framed packets over a real connection. A payload begins with two bytes that
 * name its kind, and its fields follow with no padding. Read covers the first way; the second runs
 * the shared client frame by frame against a TcpPeer until the peer hangs up.
 */
#include <gmock/gmock.h>

#include "platform/scene/time.h"
#include "server/socket/protocol_manager.h"
#include "server/socket/socket_protocol_manager.h"
#include "support/game_test.h"
#include "support/tcp_peer.h"

namespace ostrela {
namespace {

using namespace SocketProtocol;
using testing::ElementsAre;
using testing::FieldsAre;

class CardClientTest : public SandboxTest {
protected:
    // The two scramble bytes cancel out, so that packets can be written here as they are.
    CardClientTest() {
        // Both settings must be in place before engine() starts the engine.
        options().engine.settings["OSTRELA_PACKET_SEED"] = "77";
        options().engine.settings["OSTRELA_PACKET_VALUE"] = "77";
        engine();
    }

    // Also checks that the payload is dropped when any of its end is missing.
    template <class Message>
    Message Read(const Bytes& payload) {
        const ProtocolManager& table = ProtocolManager::GetSharedInstance();
        // Tries each shorter length, from nothing to one byte less than the whole, and expects no
        // response from any.
        for (size_t size = 0; size < payload.size(); ++size) {
            EXPECT_EQ(table.GetSwitchResponse(std::span(payload).first(size)), nullptr) << size;
        }
        const std::unique_ptr<Response> response = table.GetSwitchResponse(payload);
        return dynamic_cast<Message&>(*response);
    }

    bool StepUntil(const std::function<bool()>& holds) {
        return Eventually([&] {
            Step();
            return holds();
        });
    }
};

TEST_F(CardClientTest, ReadsEveryMessageAndDropsOneThatIsCutShort) {
    // Numbers are little-endian: fe ff ff ff is -2 and 1 1 0 0 is 257. A text follows its length
    // in bytes, so the é below counts as 2.
    const auto welcome = Read<ToClient::Authorized>({1, 1, 0xfe, 0xff, 0xff, 0xff, 1, 1, 0, 0, 2, 'M', 'e'});
    EXPECT_EQ(std::tie(welcome.channelID, welcome.channelUserCount, welcome.myChatName), std::tuple(-2, 257, "Me"));
    EXPECT_EQ(Read<ToClient::Chat>({1, 2, 2, 0xc3, 0xa9}).chatMessage, "é");
    // 200 has to stay unsigned; as a signed byte it would read -56.
    EXPECT_EQ(Read<ToClient::StayPlayer>({2, 7, 200}).newTurn, 200);

    const auto hit = Read<ToClient::HitCard>({2, 5, 1, 2, 3, 4, 5, 1, 'K'});
    EXPECT_EQ(std::tie(hit.newTurn, hit.hitPlayerTurn, hit.hitPlayerState, hit.hitPlayerScore), std::tuple(1, 2, 3, 4));
    EXPECT_THAT(hit.hitPlayerCard, FieldsAre(5, "K"));

    const auto dealer = Read<ToClient::HitDealer>({2, 6, 1, 21, 1, 3, 2, '1', '0', 2, 4, 5, 6, 7});
    EXPECT_EQ(std::tie(dealer.dealerPlayState, dealer.dealerScore), std::tuple(1, 21));
    EXPECT_THAT(dealer.dealerCards, ElementsAre(FieldsAre(3, "10")));
    EXPECT_THAT(dealer.result, ElementsAre(FieldsAre(4, 5), FieldsAre(6, 7)));

    // Lists follow their count: one dealer card (5, "A"), then two gamers, the first with no cards
    // and the second with one. The slot, 13, comes after them all.
    const auto all = Read<ToClient::ReceiveAllInfo>(
        {2, 1, 9, 0, 0, 0, 1, 2, 3, 4, 1, 5, 1, 'A', 2, 6, 7, 8, 0, 9, 10, 11, 1, 12, 1, 'Q', 13});
    EXPECT_EQ(std::tie(all.roomID, all.roomState, all.turnCursor, all.dealerPlayState, all.dealerScore, all.userSlotID),
              std::tuple(9, 1, 2, 3, 4, 13));
    EXPECT_THAT(all.dealerCards, ElementsAre(FieldsAre(5, "A")));
    EXPECT_THAT(all.gamers,
                ElementsAre(FieldsAre(6, 7, 8, ElementsAre()), FieldsAre(9, 10, 11, ElementsAre(FieldsAre(12, "Q")))));
}

TEST_F(CardClientTest, TalksToAServerOneMessageAFrameUntilItHangsUp) {
    TcpPeer peer;
    peer.Listen();
    std::vector<int> ids;
    std::vector<uint64_t> frames;
    Object owner;
    const Ref<SocketProtocolManager> client = &SocketProtocolManager::GetSharedInstance();
    client->AddRespnoseDelegate({&owner, [&](const Response& message) {
                                     ids.push_back(message.GetHeader(1));
                                     frames.push_back(Time::Current().frame);
                                 }});
    client->Connect(TcpPeer::kHost, peer.port());
    peer.Accept();

    ToServer::Test greeting;
    greeting._testMessage = "aé";
    client->Send(greeting);
    client->Send(ToServer::Hit());
    // Each payload follows its length in two bytes, low byte first: 7 for the greeting, then 2 for
    // the hit, in the order sent.
    EXPECT_EQ(peer.Receive(13), (Bytes{7, 0, 3, 1, 3, 2, 'a', 0xc3, 0xa9, 2, 0, 2, 3}));

    // A stay and a chat, then an unknown kind, a stay without its body and another stay.
    peer.Send({3, 0, 2, 7, 1, 3, 0, 1, 2, 0, 2, 0, 9, 9, 2, 0, 2, 7, 3, 0, 2, 7, 2});
    ASSERT_TRUE(StepUntil([&] { return ids.size() == 3; }));
    // The unknown kind and the stay without a body reach no delegate, but each uses up its frame,
    // so the last stay comes at + 4, not + 2.
    EXPECT_THAT(frames, ElementsAre(frames[0], frames[0] + 1, frames[0] + 4));
    EXPECT_EQ(_log.Count("dosen't find response : 9 9"), 1);

    peer.HangUp();
    ASSERT_TRUE(StepUntil([&] { return !client; }));
    // The hang-up reaches the same delegate as two more messages, whose second header byte is 0,
    // before the client is gone.
    EXPECT_THAT(ids, ElementsAre(7, 2, 7, 0, 0));
    EXPECT_EQ(_log.Count("Server has dead"), 1);
}

}  // namespace
}  // namespace ostrela
