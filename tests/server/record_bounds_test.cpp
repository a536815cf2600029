#include <algorithm>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "core/data/hero_level.h"
#include "core/equipment/equipment_piece.h"
#include "platform/base/text.h"
#include "server/account/saved_game.h"
#include "support/run_test.h"
#include "support/stub_server.h"

namespace ostrela {
namespace {

constexpr int64_t kMostInt = 2147483647;
constexpr int kLocalLevel = 10;
constexpr int kTilesToPlay = 20;

// A member of the server's record, where the game stores it, and the range of what the game could store there itself.
struct Member {
    std::string table;
    std::string name;
    std::string key;
    int64_t highest;
    int64_t lowest = 0;
    // A worn piece is named by its slot's letter and its index.
    std::string letter = {};
    bool isInstant = false;
};

// Each edge is sent for every member at once.
enum class Edge { AtBound, PastBound, MostInt, Huge };

class RecordBoundsTest : public RunTest {
protected:
    // At one tile a second.
    static constexpr int64_t kYearOfTiles = 31536000;
    static constexpr int kLongestWait = 12 * kHour;

    RecordBoundsTest() {
        StoreLevel(kLocalLevel);
        StoreWaypoint(40);
        StoreValue(GameDataID::Gold, 500);
        StoreValue(GameDataID::ReachStepStoneQuestTargetIndex, 200);
    }

    Instant clockStart() { return *options().engine.clockStart; }

    // Every member that is restored. The stat points' bound is that of the level which the record leaves.
    std::vector<Member> Members(int statPoints) {
        const auto instant = static_cast<int64_t>(clockStart()) + kLongestWait;
        std::vector<Member> members = {
            // Where the top level ends.
            {"user", "exp", "PlayerExp", 588087451815},
            {"user", "gold", "Gold", kMostInt},
            {"user", "time_ticket", "TimeTrialCount", kMostInt},
            {"user", "way_point", "WaypointPos", kYearOfTiles},
            {"user", "next_way_point", "WaypointDistance", 100, 10},
            {"user", "get_way_point", "WaypointLevel", kYearOfTiles / 10},
            {"user", "health_point", "HealthPoint", statPoints},
            {"user", "attack_point", "AttackPoint", statPoints},
            {"user", "fatality_point", "FatalityPoint", statPoints},
            {"user", "weapon", "WeaponIndex", 18, 0, "W"},
            {"user", "helmet", "HelmIndex", 10, 0, "H"},
            {"user", "armor", "UpperArmorIndex", 10, 0, "A"},
            {"user", "boots", "LowerArmorIndex", 10, 0, "B"},
            {"general", "arrive_quest", "ReachStepStoneQuestTargetIndex", kYearOfTiles + 100, 100},
            {"general", "free_gold_cnt", "FreeChestGetCount", kMostInt},
            {"general", "free_gold_time", "FreeChestRechargeTime", instant, 0, "", true},
        };
        for (int slot = 0; slot < 3; ++slot) {
            const std::string name = std::array{"quest_5m", "quest_2h", "quest_12h"}[slot];
            members.push_back({"general", name, fmt::format("QuestType{}", slot), Index(QuestType::Haymaker)});
            members.push_back({"general", name + "_goal", fmt::format("QuestRequiredCount{}", slot), 149});
            members.push_back({"general", name + "_progress", fmt::format("QuestClearCount{}", slot), 149});
            members.push_back(
                {"general", name + "_duration", fmt::format("QuestRefreshTime{}", slot), instant, 0, "", true});
        }
        for (const EquipmentPiece piece : EquipmentPiece::All()) {
            const std::string id = fmt::format("{}{}", "WHAB"[Index(piece.type)], piece.index);
            members.push_back({"items", id, fmt::format("{}Level{}", EnumName(piece.type), piece.index), kYearOfTiles});
        }
        for (const auto& [name, id] : AchievementMembers()) {
            if (id != AchievementID::EnterBossStage)
                members.push_back({"achievement", name, std::string(EnumName(id)), kMostInt});
        }
        for (int gem = 0; gem < kGemCount; ++gem) {
            members.push_back({"bracelet", std::to_string(gem + 1), fmt::format("TimeTrialGemCount{}", gem), kMostInt});
        }
        return members;
    }

    static std::string Sent(const Member& member, Edge edge) {
        switch (edge) {
            case Edge::AtBound: return member.letter + std::to_string(member.highest);
            case Edge::PastBound:
                // The bound of a timer instant follows the clock, so a refused one lies well past it.
                return member.letter + std::to_string(member.highest + (member.isInstant ? kHour : 1));
            case Edge::MostInt: return member.letter + std::to_string(kMostInt);
            case Edge::Huge: return member.letter + "1e300";
        }
        return {};
    }

    // The whole record, each member at the edge.
    static std::string Record(const std::vector<Member>& members, Edge edge) {
        std::map<std::string, std::vector<std::string>> tables;
        for (const Member& member : members) {
            const std::string value = Sent(member, edge);
            if (member.table == "user" || member.table == "general") {
                tables[member.table].push_back(fmt::format(R"("{}":"{}")", member.name, value));
            } else if (member.table == "items") {
                tables["items"].push_back(fmt::format(R"({{"id":"{}","level":"{}"}})", member.name, value));
            } else if (member.table == "achievement") {
                tables["achievement"].push_back(fmt::format(R"({{"name":"{}","progress":"{}"}})", member.name, value));
            } else {
                tables["bracelet"].push_back(
                    fmt::format(R"({{"bracelet_idx":"{}","count":"{}"}})", member.name, value));
            }
        }
        return fmt::format(
            R"({{"user":{{"level":"9",{}}},"general":{{{}}},"items":[{}],"achievement":[{}],"bracelet":[{}]}})",
            fmt::join(tables["user"], ","), fmt::join(tables["general"], ","), fmt::join(tables["items"], ","),
            fmt::join(tables["achievement"], ","), fmt::join(tables["bracelet"], ","));
    }

    // What the store holds under the member's key, as the record would spell it.
    std::string Stored(const Member& member) {
        if (member.key == "PlayerExp") return std::to_string(GameDataManager::GetPlayerExp());
        // A timer that was never set has run out.
        if (member.isInstant) return store().GetText(member.key, "0");
        return member.letter + std::to_string(store().GetInt(member.key));
    }

    static bool IsInRange(const Member& member, std::string_view text) {
        const auto number = ParseNumber<double>(text.substr(member.letter.size()));
        return number && *number >= static_cast<double>(member.lowest) &&
               *number <= static_cast<double>(member.highest);
    }

    // Starts the game on the record, plays a Normal run and goes back to the lobby, whose last save restores it again.
    void PlayOn(Edge edge, int statPoints) {
        StubServer server(options());
        server.AnswerWithData(Record(Members(statPoints), edge), {{"Set-Cookie", "auth=1"}});
        StartRun();
        const int start = Hero()._currTileIndex;
        while (Hero()._currTileIndex < start + kTilesToPlay) ASSERT_TRUE(_pilot.Jump()) << Hero()._currTileIndex;
        _pilot.Jump(Aim::Miss);
        GoToLobby();
    }

    // Each member that the game keeps its own value of is named in the log.
    void ExpectEveryMemberRefused(int statPoints) {
        for (const Member& member : Members(statPoints)) {
            const std::string name = member.table == "bracelet" ? "bracelet " + member.name : member.name;
            EXPECT_GE(_log.Count(fmt::format("]] {} refused : ", name)), 1) << name;
        }
    }

    void ExpectStoredOrLocal(Edge edge, int statPoints) {
        for (const Member& member : Members(statPoints)) {
            const std::string sent = Sent(member, edge);
            const std::string stored = Stored(member);
            // The game sets a timer anew, from its own now, once it has run out.
            Member now = member;
            if (member.isInstant) now.highest = static_cast<int64_t>(LocalNow()) + kLongestWait;
            const bool hasRunOut = member.isInstant && ParseNumber<double>(sent) < clockStart();
            if (IsInRange(member, sent) && !hasRunOut) {
                EXPECT_EQ(stored, sent) << member.name;
            } else {
                if (!IsInRange(member, sent)) {
                    EXPECT_NE(stored, sent) << member.name;
                }
                EXPECT_TRUE(IsInRange(now, stored)) << member.name << " " << stored;
            }
        }
    }
};

TEST_F(RecordBoundsTest, EveryMemberAtItsBoundIsRestoredAndTheRunGoesOn) {
    PlayOn(Edge::AtBound, StatPointsOfLevel(60));
    ExpectStoredOrLocal(Edge::AtBound, StatPointsOfLevel(60));
    EXPECT_EQ(_log.Count("refused"), 0);
}

TEST_F(RecordBoundsTest, EveryMemberPastItsBoundKeepsTheLocalValue) {
    PlayOn(Edge::PastBound, StatPointsOfLevel(kLocalLevel));
    ExpectStoredOrLocal(Edge::PastBound, StatPointsOfLevel(kLocalLevel));
    ExpectEveryMemberRefused(StatPointsOfLevel(kLocalLevel));
    // Both a number beyond the range and one that its type cannot hold.
    for (const char* line : {"] exp refused : 588087451816", "] gold refused : 2147483648",
                             "] time_ticket refused : 2147483648", "] next_way_point refused : 101",
                             "] health_point refused : 28", "] W18 refused : 31536001", "] weapon refused : W19"}) {
        EXPECT_GE(_log.Count(line), 1) << line;
    }
}

TEST_F(RecordBoundsTest, TheLargestIntIsRestoredOnlyWhereTheGameCouldStoreIt) {
    // The experience is sound, and its level bounds the points.
    const int statPoints = StatPointsOfLevel(LevelForExp(kMostInt));
    PlayOn(Edge::MostInt, statPoints);
    ExpectStoredOrLocal(Edge::MostInt, statPoints);
    EXPECT_GE(_log.Count("way_point refused : 2147483647"), 1);
}

TEST_F(RecordBoundsTest, AHugeNumberInATextIsRefused) {
    PlayOn(Edge::Huge, StatPointsOfLevel(kLocalLevel));
    ExpectStoredOrLocal(Edge::Huge, StatPointsOfLevel(kLocalLevel));
    ExpectEveryMemberRefused(StatPointsOfLevel(kLocalLevel));
    EXPECT_GE(_log.Count("free_gold_time refused : 1e+300"), 1);
}

TEST_F(RecordBoundsTest, GoldAndCountersAtTheLimitStayThereAfterARun) {
    StubServer server(options());
    server.AnswerWithData("{}", {{"Set-Cookie", "auth=1"}});
    for (const char* key : {"Gold", "EarnedGold", "Jump", "SuccessFatality"}) store().SetInt(key, kMostInt);
    StartRun();
    for (int jump = 0; jump < 60 && CurrentRun()._goldCount == 0; ++jump) ASSERT_TRUE(_pilot.Jump());
    ASSERT_GT(CurrentRun()._goldCount, 0);
    _pilot.Jump(Aim::Miss);
    GoToLobby();
    for (const char* key : {"Gold", "EarnedGold", "Jump", "SuccessFatality"}) EXPECT_EQ(store().GetInt(key), kMostInt);
    const auto& received = server.received();
    const auto lastSave = std::find_if(received.rbegin(), received.rend(), [](const auto& request) {
        return Json::Parse(request.message)["api"].text() == "save";
    });
    ASSERT_NE(lastSave, received.rend());
    EXPECT_EQ(Json::Parse(lastSave->message)["user"]["gold"].text(), "2147483647");
}

}  // namespace
}  // namespace ostrela
