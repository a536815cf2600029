#include "server/account/saved_game.h"

#include <array>

#include <fmt/ranges.h>

#include "core/data/game_data_manager.h"
#include "platform/storage/database.h"
#include "server/account/authorize_manager.h"
#include "support/exchange_test.h"
#include "support/stub_server.h"

namespace ostrela {
namespace {

class SavedGameTest : public ExchangeTest {
protected:
    // Returns what was uploaded.
    Json SaveAndGet(std::string_view record) {
        engine();
        _server.AnswerWithData(record);
        AuthorizeManager::GetSharedInstance().SaveGameData();
        Wait(0.1f);
        return Json::Parse(_server.received().back().message);
    }

    StubServer _server{options()};
};

TEST_F(SavedGameTest, UploadsEveryValueUnderTheServersName) {
    const struct {
        const char* key;
        int value;
        const char* table;
        const char* name;
        const char* text;
    } cases[] = {
        {"Gold", 11, "user", "gold", "11"},
        {"WaypointPos", 12, "user", "way_point", "12"},
        {"WaypointDistance", 13, "user", "next_way_point", "13"},
        {"WaypointLevel", 14, "user", "get_way_point", "14"},
        {"HealthPoint", 15, "user", "health_point", "15"},
        {"AttackPoint", 16, "user", "attack_point", "16"},
        {"FatalityPoint", 17, "user", "fatality_point", "17"},
        {"TimeTrialCount", 18, "user", "time_ticket", "18"},
        {"WeaponIndex", 18, "user", "weapon", "W18"},
        {"HelmIndex", 7, "user", "helmet", "H7"},
        {"UpperArmorIndex", 8, "user", "armor", "A8"},
        {"LowerArmorIndex", 9, "user", "boots", "B9"},
        {"PlayerExp_highBits", 200, "user", "exp", "858993459200"},
        {"PlayerExp_highBits", 200, "user", "level", "50"},
        {"LowerArmorLevel10", 3, "items", "B10", "3"},
        {"QuestType1", 16, "general", "quest_2h", "16"},
        {"QuestRequiredCount2", 21, "general", "quest_12h_goal", "21"},
        {"QuestClearCount0", 22, "general", "quest_5m_progress", "22"},
        {"ReachStepStoneQuestTargetIndex", 150, "general", "arrive_quest", "150"},
        {"FreeChestGetCount", 23, "general", "free_gold_cnt", "23"},
        {"KillFrog", 24, "achievement", "kill_prog_cnt", "24"},
        {"RiverOfFlame_Clear", 25, "achievement", "get_high_box_dungeon_cnt", "25"},
        {"RiverOfFlame_Clear", 25, "achievement", "kill_dungeon_boss_cnt", "25"},
    };
    EXPECT_EQ(SaveAndGet("{}")["user"]["level"].text(), "1");

    for (const auto& item : cases) store().SetInt(item.key, item.value);
    store().SetInt("TimeTrialGemCount4", 26);
    const Json upload = SaveAndGet("{}");
    for (const auto& item : cases) EXPECT_EQ(upload[item.table][item.name].text(), item.text) << item.name;
    EXPECT_EQ(upload["bracelet"]["4"]["bracelet_idx"].text(), "5");
    EXPECT_EQ(upload["bracelet"]["4"]["count"].text(), "26");
    for (const auto& [table, size] : {std::pair("checksum", 2u),
                                      {"user", 14},
                                      {"items", 52},
                                      {"general", 16},
                                      {"achievement", 33},
                                      {"bracelet", 5}}) {
        EXPECT_EQ(upload[table].members().size(), size) << table;
    }
}

TEST_F(SavedGameTest, RestoresWhatIsSoundAndKeepsTheRest) {
    constexpr int kLocal = 4;
    const std::pair<const char*, int> expected[] = {
        {"Gold", kLocal},
        {"WaypointPos", 98},
        {"WaypointDistance", 33},
        {"WaypointLevel", 5},
        {"HealthPoint", kLocal},
        {"AttackPoint", 0},
        {"FatalityPoint", kLocal},
        {"TimeTrialCount", kLocal},
        {"WeaponIndex", 18},
        {"HelmIndex", kLocal},
        {"UpperArmorIndex", kLocal},
        {"LowerArmorIndex", kLocal},
        {"WeaponLevel18", 2},
        {"WeaponLevel19", kLocal},
        {"HelmLevel1", kLocal},
        {"HelmLevel2", kLocal},
        {"QuestType0", 16},
        {"QuestType1", kLocal},
        {"QuestType2", kLocal},
        {"QuestRequiredCount0", 9},
        {"QuestClearCount0", kLocal},
        {"TimeTrialGemCount-1", kLocal},
        {"TimeTrialGemCount0", 30},
        {"TimeTrialGemCount1", kLocal},
        {"TimeTrialGemCount5", kLocal},
        {"RiverOfFlame_Clear", 8},
        {"EnterBossStage", kLocal},
        {"Jump", kLocal},
    };
    for (const auto& [key, value] : expected) store().SetInt(key, kLocal);
    // The fifth waypoint lies 95 to 100 tiles on, and runs that reached none have shortened the stretch beyond it.
    for (const auto& [key, value] : {std::pair{"WaypointPos", 96}, {"WaypointDistance", 33}, {"WaypointLevel", 5}}) {
        store().SetInt(key, value);
    }
    // The local pieces are owned and the local quests can clear, so that they may stand where the record's do not.
    for (const char* key : {"HelmLevel4", "UpperArmorLevel4", "LowerArmorLevel4"}) store().SetInt(key, 1);
    for (const char* key : {"QuestRequiredCount1", "QuestRequiredCount2"}) store().SetInt(key, 100);
    store().SetText("QuestRefreshTime2", "5");

    SaveAndGet(R"({"user":{"level":0,"gold":1}})");
    EXPECT_EQ(store().GetInt("Gold"), kLocal) << "level 0 is no record";

    SaveAndGet(R"({
        "user":{"level":"51","exp":"6000000000","gold":4294967297,"way_point":98,"next_way_point":"9",
                "health_point":-1,"attack_point":0,"fatality_point":4294967296,"time_ticket":null,
                "weapon":"W18","helmet":"H11","armor":"A-1","boots":""},
        "items":[{"id":"W18","level":"2"},{"id":"W19","level":1},{"id":"H1","level":-3},{"id":"H2"}],
        "general":{"quest_5m":"16","quest_2h":18,"quest_12h":"x","quest_5m_goal":9,"quest_5m_progress":-1,
                   "quest_5m_duration":"63909421400.1234567","quest_2h_duration":63909424800.25,
                   "quest_12h_duration":"soon","free_gold_time":63909435600},
        "achievement":[{"name":"kill_dungeon_boss_cnt","progress":8},{"name":"get_high_box_dungeon_cnt","progress":7},
                       {"name":"enter_boss_cnt","progress":6}],
        "bracelet":[{"bracelet_idx":0,"count":1},{"bracelet_idx":1,"count":30},{"bracelet_idx":2,"count":-1},
                    {"bracelet_idx":6,"count":1}]})");
    for (const auto& [key, value] : expected) EXPECT_EQ(store().GetInt(key), value) << key;
    EXPECT_EQ(GameDataManager::GetPlayerExp(), 6000000000);
    EXPECT_EQ(_log.Count("gold refused : 4294967297"), 1);
    EXPECT_EQ(_log.Count("next_way_point refused : 9"), 1);
    EXPECT_EQ(store().GetText("QuestRefreshTime0"), "63909421400.1234567");
    EXPECT_EQ(store().GetText("QuestRefreshTime1"), "63909424800.25");
    EXPECT_EQ(store().GetText("QuestRefreshTime2"), "5");
    EXPECT_EQ(store().GetText("FreeChestRechargeTime"), "63909435600");
}

// Where neither the record's three nor the local ones are whole, the record's level is held to, with the tile nearest
// the record's that the level can hold, and its stretch where the level can hold it. The game holds the local three
// when it starts; here they are stored after that, and weighed by the same ranges and tie as the record's.
TEST_F(SavedGameTest, AWaypointThatNeitherHoldsIsHeldToTheRecordsLevel) {
    const struct {
        const char* user;
        std::array<int, 3> local;
        std::array<int, 3> held;
    } cases[] = {
        // The first waypoint 40 tiles on instead of 10, and the stretch beyond it still the first.
        {R"("way_point":5000,"next_way_point":10,"get_way_point":0)", {40, 10, 1}, {0, 10, 0}},
        {R"("way_point":31536000,"get_way_point":1)", {40, 10, 1}, {10, 15, 1}},
        {R"("next_way_point":100,"get_way_point":2)", {40, 10, 1}, {25, 20, 2}},
        // The fifth lies 95 to 100 tiles on and lays the next 35 beyond it, or less by twos, or 25.
        {R"("way_point":94,"next_way_point":34,"get_way_point":5)", {40, 10, 1}, {95, 35, 5}},
        {R"("way_point":101,"next_way_point":27,"get_way_point":5)", {40, 10, 1}, {100, 27, 5}},
        // Fewer than none reached, as many as five times the count is beyond an int, or more than a year of tiles
        // holds.
        {R"("way_point":5000,"next_way_point":10,"get_way_point":0)", {0, 0, -2}, {0, 10, 0}},
        {R"("way_point":5000,"next_way_point":10,"get_way_point":0)", {0, 0, -429496730}, {0, 10, 0}},
        {R"("way_point":5000,"next_way_point":10,"get_way_point":0)", {49999970, 100, 2000000}, {0, 10, 0}},
    };
    constexpr const char* kKeys[] = {"WaypointPos", "WaypointDistance", "WaypointLevel"};
    for (const auto& [user, local, held] : cases) {
        SCOPED_TRACE(fmt::format("{} from {}", user, fmt::join(local, " ")));
        for (int member = 0; member < 3; ++member) store().SetInt(kKeys[member], local[member]);
        SaveAndGet(fmt::format(R"({{"user":{{"level":"9",{}}}}})", user));
        for (int member = 0; member < 3; ++member) EXPECT_EQ(store().GetInt(kKeys[member]), held[member]);
    }
}

TEST_F(SavedGameTest, ARestoreIsStoredWholeOrNotAtAll) {
    ExpectErrorsInLog();
    store().SetInt("Gold", 4);
    engine();
    // The achievements are restored last, so a refused one must take the gold with it.
    Database(options().engine.dataDirectory + "/settings.db")
        .Run(
            "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'RiverOfFlame_Clear' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    SaveAndGet(R"({"user":{"level":"9","exp":"9000","gold":"70"},
                   "achievement":[{"name":"kill_dungeon_boss_cnt","progress":6}]})");
    Quit();
    EXPECT_EQ(store().GetInt("Gold"), 4);
    EXPECT_EQ(store().GetInt("PlayerExp_lowBits"), 0);
}

}  // namespace
}  // namespace ostrela
