/*
 * Runs the time trial's ranking and reward screens, partly against a stub server and partly on the
 * player's own record. A test prepares the server's answers or the clock, opens the lobby in the
 * time trial mode and then reads rows, texts, sprites or the whole picture. Claiming a reward
 * leads through the chest overlay, and two tests follow it over a restart to see that it pays
 * once. The stub is given the test's options, so it is set up before the lobby opens.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/equipment/unopened_chests.h"
#include "driver/target.h"
#include "lobby/time_trial/time_trial_rank_ui_controller.h"
#include "lobby/time_trial/time_trial_reward_ui_controller.h"
#include "platform/net/json.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/image.h"
#include "support/run_test.h"
#include "support/stub_server.h"

namespace ostrela {
namespace {

std::string Ranking(std::string_view field) {
    return fmt::format("TimeTrialRankUIController.{}", field);
}

std::string Reward(std::string_view field) {
    return fmt::format("TimeTrialRewardUIController.{}", field);
}

// Rows count from 0 while ranks count from 1, so Row(1) holds rank 2. A child has to bring its own
// slash.
std::string Row(int index, std::string_view child = "") {
    return fmt::format("TimeTrialRankUIController/Scroll View/Viewport/RankingItem{}{}", index, child);
}

class SeasonScreenTest : public RunTest {
protected:
    // A hundred rows of a thousand players, the player's being the eleventh. The second row has that nickname. A server
    // may send bare rows beyond them.
    void OpenCrowdedRanking(std::string_view nickname, int rowCount = 100) {
        StubServer server(options());
        std::string rows;
        for (int rank = 1; rank <= 100; ++rank) {
            // The nickname goes into the JSON as it is, so a caller has to escape it. Scores fall
            // with the rank: rank 2 gets 898.5.
            rows += fmt::format(R"({}{{"rank":"{}","nickname":"{}","score":"{}.5"}})", rank == 1 ? "" : ",", rank,
                                rank == 2 ? nickname : "Rival", 900 - rank);
        }
        for (int rank = 101; rank <= rowCount; ++rank) rows += fmt::format(R"(,{{"rank":"{}"}})", rank);
        server.AnswerWithData(fmt::format(R"({{"my_rank":"11","rank_size":"1000","ranks":[{}]}})", rows),
                              {{"Set-Cookie", "auth=1"}});
        OpenLobby(GameMode::TimeTrial);
        Tap("GameUIController._timeTrialRankButton");
        // The server goes when this method returns, so the rows have to be there by then.
        Until(Ranking("_rankingItem"));
        Wait(0.5f);
    }

    SpritePtr SpriteOfRow(int index) { return Find(Row(index)).Get<Image>().sprite(); }

    // Expects the chest overlay to come up by itself. The chests are awaited, opened and confirmed
    // in turn, and the overlay has to close after the last without another press.
    void OpenEveryChest(int count) {
        Until("OpenChestUIController");
        for (int chest = 0; chest < count; ++chest) {
            Until("OpenChestUIController._tapPrompt");
            Tap("OpenChestUIController._getChestButton");
            Until("OpenChestUIController._gachaEquipmentInfoUI/OKButton");
            Wait(1);
            Tap("OpenChestUIController._gachaEquipmentInfoUI/OKButton");
        }
        WaitFor("the overlay to close", [this] { return !IsShown("OpenChestUIController"); });
    }
};

TEST_F(SeasonScreenTest, TheRankingListsTheServersRowsOnceAndScrollsToTheLast) {
    OpenCrowdedRanking("<b>Ann</b>");
    EXPECT_EQ(TextOf(Ranking("_myRankText")), "#11");
    // 11 of 1000 is 1.1 percent, which is rounded up to 2.
    EXPECT_EQ(TextOf(Ranking("_percentageText")), "(2%)");
    EXPECT_EQ(TextOf(Row(1, "/RankText")), "#2");
    EXPECT_EQ(TextOf(Row(1, "/NickNameText")), "<b>Ann</b>");
    EXPECT_EQ(TextOf(Row(1, "/DistanceText")), "898.50m");
    // Row 10 is the player's own and wears a third sprite, so row 12 is the one compared with row
    // 0.
    EXPECT_EQ(SpriteOfRow(0), SpriteOfRow(12));
    EXPECT_NE(SpriteOfRow(0), SpriteOfRow(1));
    EXPECT_NE(SpriteOfRow(10), SpriteOfRow(0));
    EXPECT_NE(SpriteOfRow(10), SpriteOfRow(1));

    // A second answer must not replace the first: the rank stays at 11 and does not become 1.
    Find("TimeTrialRankUIController").Get<TimeTrialRankUIController>().SetTimeTrialRank({{1, "Late", 5}}, 1, 1);
    EXPECT_EQ(TextOf(Ranking("_myRankText")), "#11");

    const Vec2 top = CentreOf(Row(0));
    const Vec2 low = CentreOf(Row(10));
    // Each drag covers ten rows, so twelve are more than the 89 rows that bring row 99 to where
    // row 10 stood. The list has to stop at its end.
    for (int drag = 0; drag < 12; ++drag) Drag(low, top);
    EXPECT_NEAR(CentreOf(Row(99)).y, low.y, 75);
    Back();
    EXPECT_FALSE(IsShown("TimeTrialRankUIController"));
}

TEST_F(SeasonScreenTest, TheRankingShowsNoMoreRowsThanItAskedFor) {
    OpenCrowdedRanking("Ann", 60000);
    EXPECT_TRUE(IsShown(Row(99)));
    EXPECT_EQ(FindTarget(Row(100)), nullptr);
    EXPECT_EQ(TextOf(Row(99, "/RankText")), "#100");
}

TEST_F(SeasonScreenTest, AnyNicknameStaysInsideItsPlace) {
    OpenCrowdedRanking("");
    const Bitmap without = Picture();
    // Place and size are taken while this screen exists, for use after the game has quit.
    const Vec2 name = CentreOf(Row(1, "/NickNameText"));
    const Vec2 room = Find(Row(1, "/NickNameText")).Get<Rect>().size() / 2.0f + 1.0f;
    Quit();

    std::string nickname;
    // The doubled backslash leaves an escape for the JSON parser, which makes a line break of it.
    for (int line = 0; line < 12; ++line) nickname += "Очень длинное имя 騎士 อัศวิน WWWWWWWWWWWWWWWWWWWWWWWW\\n";
    OpenCrowdedRanking(nickname);
    const Bitmap with = Picture();
    int changedInside = 0;
    int changedOutside = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (with.At(x, y) == without.At(x, y)) continue;
            // The picture counts y from the top and the layout from the bottom, hence 1136 - y.
            const Vec2 offset = glm::abs(Vec2(x, 1136 - y) - name);
            ++(offset.x <= room.x && offset.y <= room.y ? changedInside : changedOutside);
        }
    }
    // Shows that the name was drawn at all, as two equal pictures would also leave nothing changed
    // outside.
    EXPECT_GT(changedInside, 0);
    EXPECT_EQ(changedOutside, 0);
}

TEST_F(SeasonScreenTest, ThePercentageIsShownBeyondTheTopTenOfARankingWithASize) {
    OpenLobby(GameMode::TimeTrial);
    Tap("GameUIController._timeTrialRewardButton");
    struct Case {
        int rank;
        int64_t size;
        std::string_view shown;
    };
    // 14 of 200 is exactly 7 percent. With a size of 0 there is nothing to divide by, and rank 0
    // stands for no place.
    for (const Case& test : {Case{10, 1000, "#10"}, {14, 200, "#14(7%)"}, {11, 0, "#11"}, {0, 50, "-"}}) {
        Find("TimeTrialRewardUIController").Get<TimeTrialRewardUIController>().SetRank(test.rank, test.size);
        // A hidden percentage counts as empty, because the text of an earlier case may still be in
        // it.
        const std::string percentage = IsShown(Reward("_percentageText")) ? TextOf(Reward("_percentageText")) : "";
        EXPECT_EQ(TextOf(Reward("_rankText")) + percentage, test.shown);
    }
}

TEST_F(SeasonScreenTest, TheCountdownRunsOutAndTurnsToTheNextSeason) {
    // Ten seconds before the season ends. The wait of 12 passes the end, and the nearly seven days
    // then left read D-7.
    SetClock("2026-01-13 14:59:50");
    OpenLobby(GameMode::TimeTrial);
    Tap("GameUIController._timeTrialRankButton");
    EXPECT_TRUE(TextOf(Ranking("_seasonRemainTime")).starts_with("00:00:0"));
    EXPECT_FALSE(IsShown(Ranking("_rankingItem")));
    Wait(12);
    EXPECT_EQ(TextOf(Ranking("_seasonRemainTime")), "D-7");

    Tap(Ranking("_seasonEndInfoButton"));
    Tap("PopupUIController._okButton");
    Tap(Ranking("_closeButton"));
    EXPECT_FALSE(IsShown("TimeTrialRankUIController"));
}

TEST_F(SeasonScreenTest, LastSeasonsWinnerOpensFiveChestsOnce) {
    SetClock("2026-01-07 10:00:00");
    StartRun(GameMode::TimeTrial);
    _pilot.Jump();
    _pilot.Jump(Aim::Miss);
    Until("MyRecordUIController");
    Quit();

    // A week on, the season of the 7th is over, and the player's own run has won it.
    SetClock("2026-01-14 10:00:00");
    OpenLobby(GameMode::TimeTrial);
    EXPECT_TRUE(IsShown("GameUIController._timeTrialRewardNotiImage"));
    Tap("GameUIController._timeTrialRewardButton");
    EXPECT_FALSE(IsShown(Reward("_seasonRemainTime")));
    Tap(Reward("_getRewardButton"));
    EXPECT_FALSE(IsShown("GameUIController._timeTrialRewardNotiImage"));
    OpenEveryChest(5);
    EXPECT_FALSE(IsShown(Reward("_getRewardButton")));
    EXPECT_TRUE(IsShown(Reward("_seasonRemainTime")));
    Back();
    EXPECT_FALSE(IsShown("TimeTrialRewardUIController"));
    Quit();

    OpenLobby(GameMode::TimeTrial);
    EXPECT_FALSE(IsShown("GameUIController._timeTrialRewardNotiImage"));
    Tap("GameUIController._timeTrialRewardButton");
    EXPECT_FALSE(IsShown(Reward("_getRewardButton")));
}

// A server that refuses the acceptance offers the same mail again and again; it is paid once.
TEST_F(SeasonScreenTest, AMailOfferedAgainAfterARefusedAcceptancePaysOnce) {
    StubServer server(options());
    server.AnswerWithData(R"({"mails":[{"post_type":"1","post_idx":"7","tier":"1","season":"3"}]})",
                          {{"Set-Cookie", "auth=1"}});
    server.AnswerApiWith("acceptmail", server.Refusal(2));
    const auto acceptances = [&server] {
        return std::ranges::count_if(server.received(), [](const StubServer::Received& request) {
            return Json::Parse(request.message)["api"].text() == "acceptmail";
        });
    };

    OpenLobby(GameMode::TimeTrial);
    ASSERT_TRUE(IsShown("GameUIController._timeTrialRewardNotiImage"));
    Tap("GameUIController._timeTrialRewardButton");
    Tap(Reward("_getRewardButton"));
    OpenEveryChest(5);
    WaitFor("the acceptance", [&] { return acceptances() == 1; });
    // The mail is noted as paid although the server refused, which lets the next start recognise
    // it.
    EXPECT_EQ(store().GetText(StoredKey::kPaidSeasonMails), "7");
    Quit();

    OpenLobby(GameMode::TimeTrial);
    EXPECT_FALSE(IsShown("GameUIController._timeTrialRewardNotiImage")) << "the offer again is known to be paid";
    EXPECT_EQ(store().GetInt(StoredKey::kTimeTrialSeasonResult), 0);
    Tap("GameUIController._timeTrialRewardButton");
    EXPECT_FALSE(IsShown(Reward("_getRewardButton")));

    // Claimed while the check at the start still held it to be owed.
    Find("TimeTrialRewardUIController").Get<TimeTrialRewardUIController>().SetRewardUI(1);
    Tap(Reward("_getRewardButton"));
    // This claim just repeats the message to the server: two acceptances sent, and no chest beyond
    // the first five.
    WaitFor("the acceptance sent again", [&] { return acceptances() == 2; });
    Wait(1);
    EXPECT_FALSE(IsShown("LoadingUIController"));
    EXPECT_FALSE(IsShown("OpenChestUIController"));
    EXPECT_TRUE(ReadUnopenedChests().empty());
    EXPECT_EQ(store().GetText(StoredKey::kPaidSeasonMails), "7");
}

}  // namespace
}  // namespace ostrela
