/*
 * Exchanges messages between the game and a stub server and checks both directions: the text that
 * arrives once decrypted, and what an answer does to the cookie, the store and the log. A test
 * that needs a particular answer gives it to the stub before it asks, then reads the latest
 * request back from received(). Settings that the encoder needs are written before engine() is
 * called. The cookie carries over from one request to the next, so the order of the asks within a
 * test matters.
 */
#include <gmock/gmock.h>

#include "platform/net/device_id.h"
#include "platform/scene/scenes.h"
#include "server/account/authorize_manager.h"
#include "server/account/saved_game.h"
#include "server/internet_checker.h"
#include "server/web/encoder.h"
#include "support/exchange_test.h"
#include "support/stub_server.h"

namespace ostrela {
namespace {

class WebProtocolTest : public ExchangeTest {
protected:
    // Ask returns only after the answer has come, so the last request received is this message's
    // own. The answer itself is dropped.
    template <class Message>
    std::string OnTheWire(const Message& message) {
        Ask(message);
        return _server.received().back().message;
    }

    StubServer _server{options()};
};

TEST_F(WebProtocolTest, PostsOneEncryptedFieldWhoseScalarsAreAllTexts) {
    EXPECT_EQ(OnTheWire(ToServer::Test()), R"({"api":"test","api_version":"1"})");
    const StubServer::Received post = _server.received().back();
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.contentType, "application/x-www-form-urlencoded");
    // The pattern allows no second field. Base64's +, / and = must arrive percent-escaped, as a
    // bare + in a form stands for a space.
    EXPECT_THAT(post.body, testing::MatchesRegex("request=([A-Za-z0-9]|%2B|%2F|%3D)+"));

    // The float is cut to seven significant digits, 123.4568, and the keys come out in
    // alphabetical order, not in the order they are set here.
    ToServer::AddTimeattackRankV2 score;
    score.score = 123.456789f;
    score.duration = 20;
    score.normal = 1;
    score.critical = 2;
    score.haymaker = 3;
    EXPECT_EQ(OnTheWire(score), R"({"api":"addtimeattackrank","api_version":"2","critical":"2","duration":"20",)"
                                R"("haymaker":"3","normal":"1","score":"123.4568"})");

    ToServer::AuthorizedV3 authorization;
    authorization.extern_id = "7";
    authorization.nickname = "\"기사\"\\\n";
    // The answer carries a cookie because an accepted authorisation without one logs an error,
    // which would fail the test when it ends.
    _server.AnswerWithData("{}", {{"Set-Cookie", "auth=1"}});
    EXPECT_EQ(OnTheWire(authorization),
              R"({"api":"authorized","api_version":"3","device_model":"Driver","device_name":"driver","extern_id":"7",)"
              R"("nickname":"\"기사\"\\\n","os":"None","uuid":")" +
                  DeviceUniqueIdentifier() + "\"}");
}

TEST_F(WebProtocolTest, TakesTheCookieFromASuccessfulAuthorisationAndKeepsItOutOfTheLog) {
    // The first piece between semicolons that begins with auth, in either case, is expected back
    // without its attributes. In the second row a space stands before auth, so nothing matches and
    // the first row's cookie is dropped. In the third, aut is too short and AUTH_key comes before
    // auth=2.
    const std::pair<const char*, const char*> cases[] = {
        {"auth=s3cret; path=/", "auth=s3cret"},
        {"id=1; auth=s3cret", ""},
        {"id=1;aut;;AUTH_key=s3cret;auth=2", "AUTH_key=s3cret"},
    };
    for (const auto& [header, cookie] : cases) {
        _server.AnswerWithData("{}", {{"set-cookie", header}});
        Ask(ToServer::AuthorizedV3());
        Ask(ToServer::Test());
        EXPECT_EQ(_server.received().back().cookie, cookie) << header;
    }

    // An answer with a code other than 0 leaves the cookie alone: the next request still carries
    // AUTH_key. The accepted answer after it brings none, which logs the error and clears the old
    // cookie for the request that follows.
    _server.AnswerWith({_server.Encrypt(R"({"code":5,"data":"no"})"), 200, {{"Set-Cookie", "auth=other"}}});
    EXPECT_EQ(Ask(ToServer::AuthorizedV3()).code, 5);
    _server.AnswerWithData("{}");
    ExpectErrorsInLog();
    Ask(ToServer::AuthorizedV3());
    EXPECT_EQ(_server.received().back().cookie, "AUTH_key=s3cret");
    EXPECT_EQ(_log.Count("don't recevied cookie"), 1);
    Ask(ToServer::Test());
    EXPECT_EQ(_server.received().back().cookie, "");

    for (const std::string& secret :
         {std::string("s3cret"), DeviceUniqueIdentifier(), Setting("OSTRELA_PAYLOAD_KEY")}) {
        EXPECT_EQ(_log.Count(secret), 0);
    }
}

TEST_F(WebProtocolTest, AHostileAnswerIsOneFailureAndChangesNothing) {
    // Were this record restored, the stored gold would turn from 777 to 1, so an answer wrongly
    // accepted shows in the comparison below.
    const std::string data = R"({"user":{"level":9,"exp":9000,"gold":1}})";
    // The code is spliced in as raw JSON, which lets a row put a word, null or a table there.
    // Extra members go between the code and the data.
    const auto envelope = [&](const std::string& code, const std::string& more = "") {
        return _server.Encrypt("{\"code\":" + code + more + ",\"data\":" + data + "}");
    };
    const std::string good = envelope("0");
    const std::string invalid = "invalid response data";
    // The message need only be part of the failure's text. 4294967296 is 2 to the 32nd, so cut to
    // 32 bits it would read as 0, the code of success.
    const struct {
        const char* name;
        StubServer::Answer answer;
        std::string message;
    } cases[] = {
        {"server error", {good, 500}, "HTTP status 500"},
        {"not found", {good, 404}, "HTTP status 404"},
        {"endless redirects", {good, 307, {{"Location", _server.url()}}}, "redirects"},
        {"connection cut", {good, 200, {}, true}, "partial"},
        {"huge", {envelope("0", ",\"x\":\"" + std::string(5 << 20, 'x') + "\"")}, "too large"},
        {"empty", {""}, invalid},
        {"cipher text cut", {good.substr(0, 64)}, invalid},
        {"JSON cut", {_server.Encrypt("{\"code\":0,\"data\":" + data)}, invalid},
        {"not encrypted", {"{\"code\":0,\"data\":" + data + "}"}, invalid},
        {"another key", {TextCipher(std::string(32, 'k')).Encrypt("{\"code\":0,\"data\":" + data + "}")}, invalid},
        {"not UTF-8", {envelope("0", ",\"x\":\"\xff\"")}, invalid},
        {"a list", {_server.Encrypt("[0,{}]")}, invalid},
        {"no data", {_server.Encrypt(R"({"code":0})")}, invalid},
        {"a word for a code", {envelope("\"ok\"")}, invalid},
        {"null for a code", {envelope("null")}, invalid},
        {"a table for a code", {envelope("{}")}, invalid},
        {"a fraction for a code", {envelope("0.5")}, invalid},
        {"a code that wraps to 0", {envelope("4294967296")}, invalid},
        {"deeply nested", {envelope("0", ",\"x\":" + std::string(500000, '[') + std::string(500000, ']'))}, invalid},
    };

    store().SetInt("Gold", 777);
    engine();
    // The whole save as one text, so that a single comparison covers every value it holds.
    const auto stored = [] { return Encoder::JsonEncode(*CollectSavedGame().GetRequestData()); };
    const std::string before = stored();
    // Waits a full second instead of stopping at the first notice, so that a second one would be
    // counted too.
    const auto countNoticesOfASave = [this] {
        int count = 0;
        AuthorizeManager::GetSharedInstance().saveEndCallback.Add({owner(), [&count] { ++count; }});
        AuthorizeManager::GetSharedInstance().SaveGameData();
        Wait(1);
        return count;
    };
    for (const auto& [name, answer, message] : cases) {
        SCOPED_TRACE(name);
        _server.AnswerWith(answer);
        // The same answer is met twice: here by a bare message, whose failure can be read, and
        // then by the manager's own save, which would restore the record.
        const ToClient::SaveV3 failure = Ask(CollectSavedGame());
        EXPECT_EQ(failure.code, -1);
        EXPECT_THAT(failure.message, testing::HasSubstr(message));
        EXPECT_EQ(countNoticesOfASave(), 1);
        EXPECT_EQ(stored(), before);
    }

    // A code given as the text "0" passes as a number, unlike "ok" above.
    _server.AnswerWith({envelope("\"0\"")});
    EXPECT_EQ(countNoticesOfASave(), 1);
    EXPECT_EQ(store().GetInt("Gold"), 1) << "the same record in a sound envelope is restored";
}

TEST_F(WebProtocolTest, ReadsRankingsAndMailLeniently) {
    // One answer serves both requests, as each reads its own members. Numbers may come as texts
    // and may exceed 32 bits. An entry that is no table keeps its place in the ranks with empty
    // values, and of the mails the second is taken.
    _server.AnswerWithData(R"({"my_rank":"2","rank_size":5000000000,
        "ranks":[{"rank":1,"nickname":"Ann","score":"12.5"},{"rank":"2","score":3},"rubbish"],
        "mails":[{"post_type":1,"post_idx":4,"tier":1},{"post_type":"1","post_idx":"5000000000","tier":3,"season":9},
                 {"post_type":2,"post_idx":6}]})");
    const ToClient::GetTimeattackRank ranking = Ask(ToServer::GetTimeattackRank());
    EXPECT_EQ(ranking.myRank, 2);
    EXPECT_EQ(ranking.rankSize, 5000000000);
    using testing::FieldsAre;
    EXPECT_THAT(ranking.ranks,
                testing::ElementsAre(FieldsAre(1, "Ann", 12.5f), FieldsAre(2, "", 3.0f), FieldsAre(0, "", 0.0f)));
    EXPECT_THAT(Ask(ToServer::GetMail()).timeattack, testing::Optional(FieldsAre(5000000000, 3, 9)));
}

TEST_F(WebProtocolTest, ARefusedMessageAndASceneLoadCallNoHandler) {
    engine();
    // Any call of this handler fails the test.
    const WebProtocolManager::ResponseDelegate handler{owner(), [](const auto&) { ADD_FAILURE(); }};
    auto incomplete = std::make_unique<ToServer::SaveV3>();
    // Without its items the message is refused at once, and the false returned is the only sign of
    // it.
    incomplete->items.reset();
    EXPECT_FALSE(WebProtocolManager::Instance().SendRequest(_server.url(), std::move(incomplete), handler));

    // The reference does not keep the manager alive: it reads as null at the end, once the scene
    // load has removed the manager.
    const Ref<WebProtocolManager> transport = &WebProtocolManager::Instance();
    Scenes::Load("Empty");
    // The request is accepted while the manager still exists, so its silence afterwards comes from
    // the load and not from a refusal.
    CallNextFrame({owner(), [&] {
                       EXPECT_TRUE(transport->SendRequest(_server.url(), std::make_unique<ToServer::Test>(), handler));
                   }});
    Wait(11);
    EXPECT_FALSE(transport);
}

TEST_F(WebProtocolTest, TheEncodersOtherSecretsAreSettings) {
    auto& settings = options().engine.settings;
    settings["OSTRELA_STRING_KEY"] = std::string(32, 'k');
    settings["OSTRELA_STRING_IV"] = std::string(16, 'v');
    settings["OSTRELA_PACKET_VALUE"] = "1";
    engine();
    EXPECT_EQ(Encoder::DecryptString(TextCipher(std::string(32, 'k'), std::string(16, 'v')).Encrypt("text")), "text");

    // The seed 0x10 and the packet value 1 combine to 0x11, and each byte is XORed with that: 0x00
    // gives 0x11 and 0xff gives 0xee.
    std::vector<uint8_t> packet = {0x00, 0xff};
    Encoder::SetPacketSeed(0x10);
    Encoder::EncryptPacket(packet);
    EXPECT_THAT(packet, testing::ElementsAre(0x11, 0xee));
}

TEST_F(WebProtocolTest, TheProbeFollowsTheConnectionAtItsOwnPace) {
    engine();
    const InternetChecker& probe = InternetChecker::GetSharedInstance();
    Wait(0.5f);
    EXPECT_TRUE(probe.GetIsConnected());
    _server.AnswerWith({"", 503});
    // The next probe is due about five seconds after the first, so at 4.9 seconds the failure has
    // not been seen yet, and at 5.2 it has.
    Wait(4.4f);
    EXPECT_TRUE(probe.GetIsConnected());
    Wait(0.3f);
    EXPECT_FALSE(probe.GetIsConnected());
    Wait(6);
    // A steady five seconds would make three requests in these 11.2 seconds. The fourth shows that
    // the probe asks sooner while disconnected, and the single log entry that repeated failures
    // are no change.
    EXPECT_EQ(_server.received().size(), 4u);
    EXPECT_EQ(_log.Count("Connection change > False"), 1);
}

}  // namespace
}  // namespace ostrela
