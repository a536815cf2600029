#pragma once

#include <memory>
#include <string>
#include <thread>

#include "local_server/game_api.h"
#include "platform/net/crypto.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace ostrela {

// The game server that runs inside the game when no other is named. It speaks real HTTP on a free loopback port, from
// when it is made until it is destroyed, and answers one request at a time in the order they came.
class LocalServer {
public:
    // The clock must outlive it.
    LocalServer(std::string databaseFile, TextCipher cipher, const Clock& clock);
    ~LocalServer();

    // Empty when this machine gave it no port.
    const std::string& address() const { return _address; }

private:
    void Answer(const httplib::Request& request, httplib::Response& response);

    TextCipher _cipher;
    GameApi _api;
    std::unique_ptr<httplib::Server> _http;
    std::string _address;
    std::thread _listener;
};

}  // namespace ostrela
