#include "server/socket/responses.h"

#include "platform/base/log.h"

namespace ostrela::SocketProtocol::ToClient {
namespace {

// Takes a body's fields from first to last.
class Reader {
public:
    explicit Reader(ByteView body) : _body(body) {}

    int Byte() { return Util::GetByteFromBuffer(_body, _position); }
    int Int() { return Util::GetIntFromBuffer(_body, _position); }

    std::string Text() {
        const int count = Byte();
        return Util::GetStringFromBuffer(_body, _position, count);
    }

    CardInfo Card(std::string_view whose) {
        CardInfo card{Byte(), Text()};
        Log::Debug("{} card : {} {} {}", whose, card.type, card.symbol.size(), card.symbol);
        return card;
    }

    std::vector<CardInfo> Cards(int count, std::string_view whose) {
        std::vector<CardInfo> cards(count);
        for (CardInfo& card : cards) card = Card(whose);
        return cards;
    }

private:
    ByteView _body;
    size_t _position = 0;
};

}  // namespace

void Test::ReceiveResponse(ByteView body) {
    Reader read(body);
    read.Byte();
    _recevieMessage = read.Text();
}

void Authorized::ReceiveResponse(ByteView body) {
    Reader read(body);
    channelID = read.Int();
    channelUserCount = read.Int();
    myChatName = read.Text();
}

void Chat::ReceiveResponse(ByteView body) {
    chatMessage = Reader(body).Text();
    Log::Debug("chat : {}", chatMessage);
}

void ReceiveAllInfo::ReceiveResponse(ByteView body) {
    Reader read(body);
    roomID = read.Int();
    roomState = read.Byte();
    turnCursor = read.Byte();
    dealerPlayState = read.Byte();
    dealerScore = read.Byte();
    dealerCards = read.Cards(read.Byte(), "dealer");
    gamers.resize(read.Byte());
    Log::Debug("gamer count : {}", gamers.size());
    for (Gamer& gamer : gamers) {
        gamer.slotID = read.Byte();
        gamer.playState = read.Byte();
        gamer.score = read.Byte();
        gamer.cards = read.Cards(read.Byte(), "gamer");
        Log::Debug("gamer card cnt : {}", gamer.cards.size());
    }
    userSlotID = read.Byte();
}

void HitCard::ReceiveResponse(ByteView body) {
    Reader read(body);
    newTurn = read.Byte();
    hitPlayerTurn = read.Byte();
    hitPlayerState = read.Byte();
    hitPlayerScore = read.Byte();
    Log::Debug("{} {} {} {}", newTurn, hitPlayerTurn, hitPlayerState, hitPlayerScore);
    hitPlayerCard = read.Card("hit");
}

void HitDealer::ReceiveResponse(ByteView body) {
    Reader read(body);
    dealerPlayState = read.Byte();
    dealerScore = read.Byte();
    const int cardCount = read.Byte();
    Log::Debug("{} {} {}", dealerPlayState, dealerScore, cardCount);
    dealerCards = read.Cards(cardCount, "dealer");
    for (int left = read.Byte(); left > 0; --left) {
        const int key = read.Byte();
        result[key] = read.Byte();
        Log::Debug("result {}", result[key]);
    }
}

void StayPlayer::ReceiveResponse(ByteView body) {
    newTurn = Reader(body).Byte();
}

}  // namespace ostrela::SocketProtocol::ToClient
