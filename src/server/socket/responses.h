#pragma once

#include <map>

#include "server/socket/util.h"

namespace ostrela::SocketProtocol {

// A message from the card-game server. What its states, scores and card types mean is the server's affair.
class Response {
public:
    virtual ~Response() = default;

    // The category, then the id, and 0 beyond them.
    uint8_t GetHeader(size_t index) const { return index < _header.size() ? _header[index] : 0; }
    void SetHeader(Bytes header) { _header = std::move(header); }
    // Reads what follows the header, or throws TooShort.
    virtual void ReceiveResponse(ByteView /*body*/) {}

private:
    Bytes _header;
};

template <uint8_t Category, uint8_t Id>
struct ResponseOf : Response {
    static constexpr uint8_t kCategory = Category;
    static constexpr uint8_t kId = Id;

    ResponseOf() { SetHeader({Category, Id}); }
};

namespace ToClient {

struct CardInfo {
    int type = 0;
    std::string symbol;
};

// Never received: the client makes it to say that the connection has ended.
struct Disconnect : ResponseOf<0, 0> {};

struct Test : ResponseOf<0, 0> {
    void ReceiveResponse(ByteView body) override;

    std::string _recevieMessage;
};

struct Authorized : ResponseOf<1, 1> {
    void ReceiveResponse(ByteView body) override;

    int channelID = 0;
    int channelUserCount = 0;
    std::string myChatName;
    std::vector<std::string> channelUsers;
};

struct Chat : ResponseOf<1, 2> {
    void ReceiveResponse(ByteView body) override;

    std::string chatMessage;
};

struct ReceiveAllInfo : ResponseOf<2, 1> {
    struct Gamer {
        int slotID = 0;
        int playState = 0;
        int score = 0;
        std::vector<CardInfo> cards;
    };

    void ReceiveResponse(ByteView body) override;

    int roomID = 0;
    int roomState = 0;
    int turnCursor = 0;
    int dealerPlayState = 0;
    int dealerScore = 0;
    std::vector<CardInfo> dealerCards;
    std::vector<Gamer> gamers;
    int userSlotID = 0;
    bool isBegin = false;
};

struct HitCard : ResponseOf<2, 5> {
    void ReceiveResponse(ByteView body) override;

    int newTurn = 0;
    int hitPlayerTurn = 0;
    int hitPlayerState = 0;
    int hitPlayerScore = 0;
    CardInfo hitPlayerCard;
};

struct HitDealer : ResponseOf<2, 6> {
    void ReceiveResponse(ByteView body) override;

    int dealerPlayState = 0;
    int dealerScore = 0;
    std::vector<CardInfo> dealerCards;
    std::map<int, int> result;
};

struct StayPlayer : ResponseOf<2, 7> {
    void ReceiveResponse(ByteView body) override;

    int newTurn = 0;
};

}  // namespace ToClient
}  // namespace ostrela::SocketProtocol
