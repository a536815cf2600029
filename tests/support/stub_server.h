#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/crypto.h"

namespace httplib {
class Server;
}

namespace ostrela {

struct LaunchOptions;

// Somebody else's game server, over real HTTP: it gives every request the answer that the test has chosen last for its
// api, or else for all, and keeps what it was sent.
class StubServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::multimap<std::string, std::string> headers;
        // The connection ends halfway through the body.
        bool isCutShort = false;
    };

    struct Received {
        std::string method;
        std::string contentType;
        std::string cookie;
        std::string body;
        // The decrypted "request" field.
        std::string message;
    };

    // Makes itself the game's server and its test server.
    explicit StubServer(LaunchOptions& options);
    ~StubServer();

    const std::string& url() const { return _url; }
    std::string Encrypt(std::string_view text) const { return _cipher.Encrypt(text); }

    void AnswerWith(Answer answer);
    // Success, with that JSON as the envelope's data.
    void AnswerWithData(std::string_view data, std::multimap<std::string, std::string> headers = {});
    // For the requests of that api only, such as "acceptmail".
    void AnswerApiWith(const std::string& api, Answer answer);
    // A refusal with that code.
    Answer Refusal(int code) const;
    std::vector<Received> received() const;

private:
    TextCipher _cipher;
    std::unique_ptr<httplib::Server> _http;
    std::string _url;
    std::thread _listener;
    mutable std::mutex _lock;
    Answer _answer;
    std::map<std::string, Answer> _answersByApi;
    std::vector<Received> _received;
};

}  // namespace ostrela
