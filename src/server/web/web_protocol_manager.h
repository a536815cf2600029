#pragma once

#include <memory>
#include <string>

#include "platform/scene/callback.h"
#include "platform/scene/component.h"
#include "server/web/message.h"

namespace ostrela {

struct HttpRequest;

// One exchange with the game server. It posts the request, calls the handler exactly once on a later frame, whatever
// came of it, and destroys itself. It belongs to the current scene: after a scene load the handler is never called.
class WebProtocolManager : public Component {
public:
    using ResponseDelegate = Callback<const WebProtocol::Response&>;

    // A new one on every call.
    static WebProtocolManager& Instance();

    // Sends a message on a transport of its own, with a handler that takes that message's kind of answer.
    template <class Message, class Answer = typename Message::AnswerType>
    static void Send(const std::string& address, Message message,
                     Callback<const std::type_identity_t<Answer>&> handler = {}) {
        WebProtocolManager& transport = Instance();
        const auto pass = [handler](const WebProtocol::Response& answer) {
            handler(static_cast<const Answer&>(answer));
        };
        transport.SendRequest(address, std::make_unique<Message>(std::move(message)), {&transport, pass});
    }

    // Waits until the transfer is done or has had its time, and counts the game time that this took into `elapsed`.
    static Sequence WaitFor(const HttpTransfer& www, float& elapsed);

    // False when nothing was sent; the handler is then never called.
    bool SendRequest(const std::string& address, std::unique_ptr<WebProtocol::Request> request,
                     ResponseDelegate handler);
    bool SendRequest(std::unique_ptr<WebProtocol::Request> request, ResponseDelegate handler);
    void SetHostname(std::string address) { _hostname = std::move(address); }
    void Close() { node().Destroy(); }

    bool _isLog = true;
    bool _isEncrypt = true;

private:
    static constexpr float _timeout = 10;

    Sequence AsyncProtocol(HttpRequest post);
    std::unique_ptr<WebProtocol::Response> PreProcessResponse(const HttpTransfer& www) const;
    void Log(std::string_view text) const;

    ResponseDelegate _responseDelegate;
    std::unique_ptr<WebProtocol::Request> _request;
    std::string _hostname;
};

}  // namespace ostrela
