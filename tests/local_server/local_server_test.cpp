/*
 * Sends requests to the local server, both typed and as raw encrypted form posts, and checks its
 * refusals, its saves, its weekly ranking and how it copes with a damaged database. Typed messages
 * go through Ask, while Post builds the form by hand so that a test can send text that no message
 * type would produce. Both rely on the account that Become last signed in, so it has to run before
 * a request that needs a player.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "local_server/refusal.h"
#include "platform/base/enum_names.h"
#include "platform/net/http.h"
#include "server/account/authorize_manager.h"
#include "server/web/cookie.h"
#include "server/web/encoder.h"
#include "support/exchange_test.h"

namespace ostrela {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class LocalServerTest : public ExchangeTest {
protected:
    std::string PathOf(std::string_view file) { return fmt::format("{}/{}", options().engine.dataDirectory, file); }

    // Each name has a device of its own.
    void Become(const std::string& name) {
        // The temporary stream closes at the end of this statement, so the name is on disk before
        // the request below goes out.
        std::ofstream(PathOf("device-id")) << name;
        ToServer::AuthorizedV3 request;
        request.nickname = name;
        ASSERT_EQ(Ask(request).code, 0);
    }

    void Score(const std::string& name, float distance) {
        Become(name);
        AuthorizeManager::GetSharedInstance().PostTimeTrialScore(distance, 1, 2, 3, 20);
        // Nothing above waits for an answer, so this gives the score time to arrive before a later
        // Become changes the player.
        Wait(0.1f);
    }

    Refusal Post(const std::string& field) {
        const HttpTransfer transfer(
            {Setting("OSTRELA_SERVER_URL"), {{{"request", field}}}, Cookie::GetSharedInstance().GetCookie()});
        WaitFor("the answer", [&transfer] { return transfer.isDone(); });
        // An answer without a numeric code makes value() throw, which fails the test rather than
        // passing for some refusal.
        return static_cast<Refusal>(Json::Parse(Encoder::AES_decrypt(transfer.text()))["code"].TryInt().value());
    }

    // The members are spliced in straight after the version, so they are either empty or begin
    // with a comma.
    Refusal Post(std::string_view api, std::string_view members) {
        return Post(Encoder::AES_encrypt(fmt::format(R"({{"api":"{}","api_version":"3"{}}})", api, members)));
    }
};

TEST_F(LocalServerTest, RefusesStrangersAndMalformedRequests) {
    engine();
    for (const char* cookie : {"", "auth=", "auth=guess"}) {
        Cookie::GetSharedInstance().SetCookie(cookie);
        // This message is answered even to a stranger, so the refusals below come from the missing
        // account and not from a broken connection.
        EXPECT_EQ(Post("test", ""), Refusal::None);
        for (const char* api :
             {"save", "awaketimeattack", "addtimeattackrank", "gettimeattackrank", "getmail", "acceptmail"}) {
            EXPECT_EQ(Post(api, ""), Refusal::NotAuthorized) << api;
        }
    }

    Become("Ann");
    EXPECT_EQ(Post("not Base64"), Refusal::Malformed);
    EXPECT_EQ(Post(Encoder::AES_encrypt("[]")), Refusal::Malformed);
    EXPECT_EQ(Post("dance", ""), Refusal::UnknownMessage);
    // Ann is signed in by now, so these fail on content alone: a missing member, a word or an
    // infinity for a number, or a negative start.
    const std::pair<const char*, const char*> malformed[] = {
        {"authorized", ""},
        {"save", R"(,"user":{"level":"1","exp":"lots"})"},
        {"addtimeattackrank", R"(,"score":"inf")"},
        {"gettimeattackrank", R"(,"begin":"-1","length":"5")"},
        {"acceptmail", R"(,"post_type":"1")"},
    };
    for (const auto& [api, members] : malformed) EXPECT_EQ(Post(api, members), Refusal::Malformed) << api;
}

TEST_F(LocalServerTest, ReturnsARecordOnlyToItsOwnerAndOnlyWhenItIsAhead) {
    const auto save = [this](int experience, int gold) {
        ToServer::Save request;
        request.exp = experience;
        request.gold = gold;
        return Ask(request).gold;
    };
    Become("Ann");
    // Gold comes back only when the stored experience is greater than the one sent. The tie at 100
    // is saved, so 2 replaces 1; 99 and 0 are behind, and both get 2 back, which shows that
    // neither 3 nor 4 was stored.
    EXPECT_EQ(save(100, 1), std::nullopt);
    EXPECT_EQ(save(100, 2), std::nullopt);
    EXPECT_EQ(save(99, 3), 2);
    EXPECT_EQ(save(0, 4), 2);
    Become("Bob");
    EXPECT_EQ(save(0, 5), std::nullopt);
}

TEST_F(LocalServerTest, RanksEachPlayersBestOfTheWeekAndRewardsItOnce) {
    SetClock("2026-03-24 14:59:00");
    Score("Ann", 50.5f);
    Score("Bob", 90);
    // The quote and the comment marker would break an SQL statement put together from text, so the
    // name has to come back unchanged.
    Score("Bob'; --", 70);
    Score("Ann", 20);
    ToServer::GetTimeattackRank page;
    // The start counts from zero: 1 skips Bob's 90 and leaves ranks 2 and 3. Ann's later 20 does
    // not replace her 50.5.
    page.begin = 1;
    const ToClient::GetTimeattackRank ranking = Ask(page);
    EXPECT_THAT(ranking.ranks, ElementsAre(FieldsAre(2, "Bob'; --", 70.0f), FieldsAre(3, "Ann", 50.5f)));
    EXPECT_EQ(ranking.myRank, 3);
    EXPECT_EQ(ranking.rankSize, 3);
    EXPECT_FALSE(Ask(ToServer::GetMail()).timeattack);

    SetClock("2026-03-24 15:00:01");
    EXPECT_EQ(Ask(page).rankSize, 0);
    ToServer::AcceptMail again;
    again.post_type = 1;
    // The index is read before the reward is claimed, so that the same claim can be sent again
    // afterwards.
    again.post_idx = Ask(ToServer::GetMail()).timeattack.value().post_idx;

    std::vector<std::vector<ChestType>> claims;
    AuthorizeManager& account = AuthorizeManager::GetSharedInstance();
    account.seasonRewardListener = {owner(), [&claims](const auto& chests) { claims.push_back(chests); }};
    // The first pass only asks and leaves 3 in the store without calling the listener. The second
    // claims the chests, and the third gets an empty list, so two entries are collected.
    for (const bool isClaim : {false, true, true}) {
        account.GetTimeTrialSeasonResult(isClaim);
        Wait(0.1f);
        EXPECT_EQ(store().GetInt("TimeTrialSeasonResult"), isClaim ? 0 : 3);
    }
    using enum ChestType;
    EXPECT_THAT(claims, ElementsAre(ElementsAre(Epic, Great, Great, Great, Great), ElementsAre()));
    EXPECT_EQ(Ask(again).code, Index(Refusal::NoSuchMail));
    Become("Bob");
    EXPECT_EQ(Ask(ToServer::GetMail()).timeattack.value().tier, 1);
}

TEST_F(LocalServerTest, SetsADamagedFileAsideAndServesOn) {
    std::ofstream(PathOf("server.db")) << std::string(4096, 'x');
    Become("Ann");
    // The full size shows that the damaged bytes were kept under the new name, not cut short or
    // overwritten.
    EXPECT_EQ(std::filesystem::file_size(PathOf("server.db.damaged")), 4096u);
}

}  // namespace
}  // namespace ostrela
