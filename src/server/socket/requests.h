#pragma once

#include <array>

#include "server/socket/util.h"

namespace ostrela::SocketProtocol {

// A category and an id.
using Header = std::array<uint8_t, 2>;

// A message to the card-game server.
class Request {
public:
    virtual ~Request() = default;

    virtual Header GetHeader() const = 0;
    virtual Bytes GetBody() const { return {}; }
};

template <uint8_t Category, uint8_t Id>
struct RequestOf : Request {
    Header GetHeader() const final { return {Category, Id}; }
};

namespace ToServer {

struct Authorized : RequestOf<1, 0> {
    Bytes GetBody() const override;
};

struct Chat : RequestOf<1, 2> {
    Bytes GetBody() const override { return {chatMessage.begin(), chatMessage.end()}; }

    std::string chatMessage;
};

struct QuickJoin : RequestOf<2, 0> {};
struct BeginGame : RequestOf<2, 2> {};

struct Hit : RequestOf<2, 3> {
    // It is not sent.
    int slotID = -1;
};

struct Stay : RequestOf<2, 4> {};

struct Test : RequestOf<3, 1> {
    Bytes GetBody() const override;

    std::string _testMessage;
};

}  // namespace ToServer
}  // namespace ostrela::SocketProtocol
