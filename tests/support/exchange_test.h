#pragma once

#include "platform/base/setting.h"
#include "server/web/account_messages.h"
#include "server/web/save_messages.h"
#include "server/web/time_trial_messages.h"
#include "server/web/web_protocol_manager.h"
#include "support/game_test.h"

namespace ostrela {

namespace ToClient = WebProtocol::ToClient;
namespace ToServer = WebProtocol::ToServer;

// A test of what passes between the game and its server.
class ExchangeTest : public SandboxTest {
protected:
    // Something for callbacks to belong to.
    Object* owner() { return &_owner; }

    // Sends the message to the game's server, and checks that its handler is called once and on a later frame.
    template <class Message, class Answer = typename Message::AnswerType>
    Answer Ask(const Message& message) {
        engine();
        std::vector<Answer> answers;
        WebProtocolManager::Send(Setting("OSTRELA_SERVER_URL"), message,
                                 {owner(), [&answers](const Answer& answer) { answers.push_back(answer); }});
        EXPECT_TRUE(answers.empty());
        WaitFor("the answer", [&answers] { return !answers.empty(); });
        Wait(0.1f);
        EXPECT_EQ(answers.size(), 1u);
        return answers.front();
    }

private:
    Object _owner;
};

}  // namespace ostrela
