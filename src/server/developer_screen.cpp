/*
 * Draws a grid of buttons anew each frame and, when one is pressed, sends a request with fixed or
 * random sample values through WebProtocolManager. Where the answer matters, a callback goes along
 * with the request and logs fields of it. The answer to a save leads further: the links in it are
 * fetched by a coroutine, whose text is logged in turn. Two counters place the buttons, so the
 * order of the calls in a frame is the layout.
 */
#include "server/developer_screen.h"

#include "core/text/number_text.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/net/http.h"
#include "platform/ui/immediate_gui.h"
#include "server/web/account_messages.h"
#include "server/web/save_messages.h"
#include "server/web/time_trial_messages.h"
#include "server/web/web_protocol_manager.h"

namespace ostrela {
namespace {

namespace ToClient = WebProtocol::ToClient;
namespace ToServer = WebProtocol::ToServer;
using WebProtocol::Table;

ToServer::SaveV2 SampleSave() {
    constexpr int kItemsOfEachType = 10;
    constexpr int kLevelsOfAnItem = 10;

    // Only the item levels change from one press to the next. The checksums come from settings,
    // and the other values are fixed.
    ToServer::SaveV2 save;
    save.checksum = Table{{"armor", Setting("OSTRELA_TEST_ARMOR_CHECKSUM")},
                          {"weapon", Setting("OSTRELA_TEST_WEAPON_CHECKSUM")},
                          {"local_en", ""}};
    for (int index = 0; index < kItemsOfEachType; ++index) {
        // The ids run from H0 to W9, 40 in all, with the same slot letters that saved_game.cpp
        // puts before a piece's index.
        for (const char letter : {'H', 'A', 'B', 'W'}) {
            (*save.items)[fmt::format("{}{}", letter, index)] = Random().Int(0, kLevelsOfAnItem);
        }
    }
    // clang-format off
    save.user = Table{
        {"level", 1}, {"exp", 1}, {"gold", 1}, {"time_ticket", 2}, {"way_point", 1}, {"next_way_point", 2},
        {"get_way_point", 3}, {"health_point", 1}, {"attack_point", 1}, {"fatality_point", 1}, {"helmet", "H1"},
        {"armor", "A1"}, {"boots", "B1"}, {"weapon", "W1"},
    };
    save.general = Table{
        {"quest_5m", 5}, {"quest_5m_goal", 5}, {"quest_5m_progress", 1}, {"quest_5m_duration", 0}, {"quest_2h", 2},
        {"quest_2h_goal", 2}, {"quest_2h_progress", 2}, {"quest_2h_duration", 0}, {"quest_12h", 12},
        {"quest_12h_goal", 12}, {"quest_12h_progress", 3}, {"quest_12h_duration", 0}, {"arrive_quest", 0},
        {"free_gold_time", 0}, {"free_gold_cnt", 5}, {"purchase_cnt", 7},
    };
    // Every counter holds a different number from 1 to 34, so two that were swapped can be told
    // apart. The names differ in places from kAchievements in saved_game.cpp:
    // get_small_box_free_cnt and backattack_cnt are only here.
    save.achievement = Table{
        {"kill_goblin_cnt", 1}, {"kill_prog_cnt", 2}, {"kill_skeleton_cnt", 3}, {"enter_boss_cnt", 4},
        {"kill_minotaurs_cnt", 5}, {"get_str_cnt", 6}, {"get_cri_cnt", 7}, {"get_hp_cnt", 8}, {"get_exp_cnt", 9},
        {"get_luck_cnt", 10}, {"get_small_box_free_cnt", 14}, {"get_small_box_ads_cnt", 15}, {"reset_stats_cnt", 16},
        {"fatality_cnt", 17}, {"haymaker_cnt", 18}, {"backattack_cnt", 19}, {"attack_cnt", 20}, {"drop_cnt", 21},
        {"die_goblin_cnt", 22}, {"die_prog_cnt", 23}, {"die_skeleton_cnt", 24}, {"jump_cnt", 25}, {"gold_accrue", 26},
        {"die_minotaurs", 27}, {"die_minotaurs_drop", 28}, {"get_boss_atk_cnt", 29}, {"buy_big_box_cnt", 30},
        {"get_small_box_dungeon_cnt", 11}, {"get_big_box_dungeon_cnt", 12}, {"get_high_box_dungeon_cnt", 13},
        {"die_dungeon_drop_cnt", 31}, {"die_dungeon_without_boss_cnt", 32}, {"die_dungeon_boss_cnt", 33},
        {"kill_dungeon_boss_cnt", 34},
    };
    // clang-format on
    return save;
}

// The request and the callback are taken by value because the coroutine outlives the call that
// starts it; references to the caller's temporaries would dangle after the first wait.
Sequence Download(HttpRequest request, test::OnDownloadXMLCallback callback) {
    const HttpTransfer www(request);
    float elapsed = 0;
    co_await WebProtocolManager::WaitFor(www, elapsed);
    // An empty page still arrives as a text, of no length; only a failure arrives as nullopt.
    callback(www.hasSucceeded() ? std::optional(www.text()) : std::nullopt);
}

}  // namespace

// Buttons with no NextLine between them share a row. ResetButtons has to come last, or the next
// frame would go on below this one.
void test::OnFrame() {
    if (Button("test web")) WebProtocolManager::Send(_hostname, ToServer::Test());
    NextLine();
    if (Button("authorized v3")) SendAuthorization();
    NextLine();
    if (Button("save v3")) SendSave();
    NextLine();
    if (Button("awake timeattack")) WebProtocolManager::Send(_hostname, ToServer::AwakeTimeattack());
    if (Button("add rank v2")) SendScore();
    if (Button("get rank")) AskForRanking();
    NextLine();
    if (Button("get mail")) AskForMail();
    if (Button("accept mail")) AcceptMail();
    ResetButtons();
}

bool test::Button(std::string_view title) {
    // The column advances on every call, pressed or not, so each button keeps its place. With the
    // size halved to 120 by 60 in OnStart, the step is 130 by 90, and "get rank", in column 2 of
    // row 3, has its corner at 270, 280.
    const Vec2 corner = begin + (size + gap) * Vec2(buttonCount++, buttonLineCount);
    return node().Get<ImmediateGui>().Button(corner, size, title);
}

void test::NextLine() {
    buttonCount = 0;
    ++buttonLineCount;
}

void test::ResetButtons() {
    buttonCount = 0;
    buttonLineCount = 0;
}

void test::SendAuthorization() {
    ToServer::AuthorizedV2 request;
    request.extern_id = "gamecenter!";
    const auto onAnswer = [](const ToClient::Authorized& answer) {
        if (answer.code == 0) Log::Debug("{}", answer.share_key);
    };
    WebProtocolManager::Send(_hostname, request, {this, onAnswer});
}

void test::SendSave() {
    const auto onAnswer = [this](const ToClient::SaveV2& answer) {
        // An answer may start two downloads, and neither waits for the other. An empty link has
        // nothing to fetch.
        for (const std::string& link : {answer.armor_link, answer.weapon_link}) {
            if (!link.empty()) DownloadXml(link);
        }
    };
    WebProtocolManager::Send(_hostname, SampleSave(), {this, onAnswer});
}

void test::SendScore() {
    ToServer::AddTimeattackRankV2 request;
    request.score = 1;
    request.duration = 1.5f;
    request.normal = 1;
    request.critical = 2;
    request.haymaker = 3;
    WebProtocolManager::Send(_hostname, request);
}

void test::AskForRanking() {
    ToServer::GetTimeattackRank request;
    request.length = 5;
    const auto onAnswer = [](const ToClient::GetTimeattackRank& answer) {
        // Any code but 0 drops the whole answer, so a refused request logs nothing here.
        if (answer.code != 0) return;
        Log::Debug("{}", answer.myRank);
        for (const auto& row : answer.ranks) Log::Debug("{} {} {}", row.rank, row.nickname, NumberText(row.score));
        Log::Debug("{}", answer.rankSize);
    };
    WebProtocolManager::Send(_hostname, request, {this, onAnswer});
}

void test::AskForMail() {
    const auto onAnswer = [](const ToClient::GetMail& answer) {
        const auto& mail = answer.timeattack;
        // Without a time attack reward in the mail there is nothing to log.
        if (mail) Log::Debug("{} {} {} {}", mail->post_type, mail->post_idx, mail->season_idx, mail->tier);
    };
    WebProtocolManager::Send(_hostname, ToServer::GetMail(), {this, onAnswer});
}

void test::AcceptMail() {
    ToServer::AcceptMail request;
    request.post_type = ToClient::GetMail::TimeattackReward::post_type;
    // The index is fixed and not taken from what AskForMail logged, so accepting another mail
    // means changing it here.
    request.post_idx = 10;
    WebProtocolManager::Send(_hostname, request);
}

void test::DownloadXml(const std::string& url) {
    DownloadXml(url, {this, [](const std::optional<std::string>& text) {
                          if (text) Log::Debug("{}", *text);
                      }});
}

void test::DownloadXml(const std::string& url, OnDownloadXMLCallback callback) {
    Start(Download({url}, std::move(callback)));
}

}  // namespace ostrela
