#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "core/constants.h"
#include "core/data/hero_level.h"
#include "core/data/quest_table.h"
#include "core/equipment/equipment_piece.h"
#include "lobby/lobby_test.h"
#include "platform/base/fault.h"
#include "platform/base/text.h"
#include "server/account/authorize_manager.h"
#include "server/account/saved_game.h"
#include "support/stub_server.h"

namespace ostrela {
namespace {

constexpr int64_t kMostInt = 2147483647;
constexpr int kLocalLevel = 10;
constexpr int kTilesToPlay = 20;

// The last waypoint reached, as the store holds it.
struct Waypoint {
    int tile;
    int distance;
    int level;

    bool operator==(const Waypoint&) const = default;
};
void PrintTo(const Waypoint& waypoint, std::ostream* stream) {
    *stream << fmt::format("{} + {} at {}", waypoint.tile, waypoint.distance, waypoint.level);
}
// The third waypoint lies 10 + 15 + 20 tiles on, and lays the next 25 beyond it.
constexpr Waypoint kLocalWaypoint{45, 25, 3};
// No waypoint lies farther ahead of the one before, and the step-stone target lies up to a stride beyond the next.
constexpr int kLongestStretch = 100;
constexpr int kStepStoneStride = 100;

// What a landing on a waypoint stores as the stretch to the next: 10 tiles after none, and 5 more for each reached.
int StretchAfter(int waypointsReached) {
    return std::min(10 + 5 * waypointsReached, kLongestStretch);
}

// At one tile a second.
constexpr int kYearOfTiles = 31536000;
// 10, 15 and 20 tiles apart, and 25 from then on.
constexpr int kWaypointsInAYear = 3 + (kYearOfTiles - 45) / 25;
// The farthest waypoint that a record may hold.
constexpr Waypoint kFarthestWaypoint{kYearOfTiles, kLongestStretch, kWaypointsInAYear};

// What landing on the next waypoint stores. Past a year of tiles, play stores the farthest waypoint again.
Waypoint NextAfter(const Waypoint& waypoint) {
    const int level = std::min(waypoint.level + 1, kWaypointsInAYear);
    return {std::min(waypoint.tile + waypoint.distance, kYearOfTiles), StretchAfter(level), level};
}

// The step-stone chests of a run that lands on every tile up to the last, from a target ahead of its start.
int StepStonesUpTo(int lastTile, int target) {
    return lastTile < target ? 0 : 1 + (lastTile - target) / kStepStoneStride;
}

// Each step-stone chest moves the target on by a stride.
int StepStonesPaid(int targetBefore, int targetAfter) {
    return (targetAfter - targetBefore) / kStepStoneStride;
}

// A server that the game cannot reach answers no request.
constexpr int kUnavailable = 503;

// A member of the server's record, where the game stores it, and the range of what the game could store there itself.
struct Member {
    std::string table;
    std::string name;
    std::string key;
    int64_t highest;
    int64_t lowest = 0;
    // A worn piece is named by its slot's letter and its index.
    std::string letter = {};
    // A timer instant's bound follows the clock by the timer's longest wait.
    int longestWait = 0;
    // Where the highest value would disagree with another member, what honest play stores at the bound instead.
    std::optional<int64_t> atBound = {};

    bool isInstant() const { return longestWait > 0; }
};

// Each edge is sent for every member at once.
enum class Edge { AtBound, PastBound, MostInt, Huge };

class RecordBoundsTest : public LobbyTest {
protected:
    static constexpr std::array kQuestWaits{5 * kMinute, 2 * kHour, 12 * kHour};
    static constexpr int kFreeChestWait = 6 * kHour;

    RecordBoundsTest() {
        StoreLevel(kLocalLevel);
        StoreLastWaypoint(kLocalWaypoint);
        StoreValue(GameDataID::Gold, 500);
        StoreValue(GameDataID::ReachStepStoneQuestTargetIndex, 200);
    }

    Instant clockStart() { return *options().engine.clockStart; }

    // Level 60 with its points spent, and each slot's last piece worn at the year's level: strong enough for the path a
    // year of tiles on.
    void StoreStrongHero() {
        StoreLevel(60);
        StoreValue(GameDataID::HealthPoint, 99);
        StoreValue(GameDataID::AttackPoint, 78);
        for (const EquipmentType type : kWornEquipmentTypes) {
            const int last = Constants::_equipmentCount[Index(type)] - 1;
            StoreWornPiece(type, last);
            store().SetInt(fmt::format("{}Level{}", EnumName(type), last), kYearOfTiles);
        }
    }

    void StoreLastWaypoint(const Waypoint& waypoint) {
        StoreValue(GameDataID::WaypointPos, waypoint.tile);
        StoreValue(GameDataID::WaypointDistance, waypoint.distance);
        StoreValue(GameDataID::WaypointLevel, waypoint.level);
    }
    Waypoint StoredWaypoint() {
        return {store().GetInt("WaypointPos"), store().GetInt("WaypointDistance", 10), store().GetInt("WaypointLevel")};
    }

    // Every member that is restored. The stat points' bound is that of the level which the record leaves, and at the
    // bound they share the level's points, each up to its top.
    std::vector<Member> Members(int statPoints) {
        const auto now = static_cast<int64_t>(clockStart());
        const int top = std::min(99, statPoints);
        const int health = top;
        const int attack = std::min(top, statPoints - health);
        const int fatality = std::min(top, statPoints - health - attack);
        std::vector<Member> members = {
            // Where the top level ends.
            {"user", "exp", "PlayerExp", 588087451815},
            {"user", "gold", "Gold", kMostInt},
            {"user", "time_ticket", "TimeTrialCount", kMostInt},
            {"user", "way_point", "WaypointPos", kFarthestWaypoint.tile},
            {"user", "next_way_point", "WaypointDistance", 100, 10},
            {"user", "get_way_point", "WaypointLevel", kFarthestWaypoint.level},
            {"user", "health_point", "HealthPoint", top, 0, "", 0, health},
            {"user", "attack_point", "AttackPoint", top, 0, "", 0, attack},
            {"user", "fatality_point", "FatalityPoint", top, 0, "", 0, fatality},
            {"user", "weapon", "WeaponIndex", 18, 0, "W"},
            {"user", "helmet", "HelmIndex", 10, 0, "H"},
            {"user", "armor", "UpperArmorIndex", 10, 0, "A"},
            {"user", "boots", "LowerArmorIndex", 10, 0, "B"},
            // A stride past the longest stretch from the farthest waypoint.
            {"general", "arrive_quest", "ReachStepStoneQuestTargetIndex", kYearOfTiles + 200, 100},
            {"general", "free_gold_cnt", "FreeChestGetCount", kMostInt},
            {"general", "free_gold_time", "FreeChestRechargeTime", now + kFreeChestWait, 0, "", kFreeChestWait},
        };
        // At the bound, the first slot holds the last kind drawn, the second a gold quest one short of the highest
        // goal, and the third waits after a gold quest that a run's gold took as far as a count goes.
        constexpr std::array<std::array<int64_t, 3>, 3> kAtBound{{
            {Index(QuestType::Haymaker), 14, 13},
            {Index(QuestType::GetGold), 149, 148},
            {Index(QuestType::None), 149, kMostInt},
        }};
        for (int slot = 0; slot < 3; ++slot) {
            const std::string name = std::array{"quest_5m", "quest_2h", "quest_12h"}[slot];
            const auto [kind, goal, progress] = kAtBound[slot];
            members.push_back(
                {"general", name, fmt::format("QuestType{}", slot), Index(QuestType::Haymaker), 0, "", 0, kind});
            members.push_back(
                {"general", name + "_goal", fmt::format("QuestRequiredCount{}", slot), 149, 0, "", 0, goal});
            members.push_back(
                {"general", name + "_progress", fmt::format("QuestClearCount{}", slot), kMostInt, 0, "", 0, progress});
            members.push_back({"general", name + "_duration", fmt::format("QuestRefreshTime{}", slot),
                               now + kQuestWaits[slot], 0, "", kQuestWaits[slot]});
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
            case Edge::AtBound: return member.letter + std::to_string(member.atBound.value_or(member.highest));
            case Edge::PastBound:
                // The bound of a timer instant follows the clock, so a refused one lies well past it.
                return member.letter + std::to_string(member.highest + (member.isInstant() ? kHour : 1));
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
        if (member.isInstant()) return store().GetText(member.key, "0");
        return member.letter + std::to_string(store().GetInt(member.key));
    }

    static bool IsInRange(const Member& member, std::string_view text) {
        const auto number = ParseNumber<double>(text.substr(member.letter.size()));
        return number && *number >= static_cast<double>(member.lowest) &&
               *number <= static_cast<double>(member.highest);
    }

    // Starts the game on the record, or without an answer from the server, looks at the lobby, plays a Normal run
    // until it has gone far enough from its start, by default kTilesToPlay tiles, and goes back to the lobby, whose
    // last save restores it again. Returns the Great chests that the run earned.
    int PlayOnRecord(const std::optional<std::string>& record, const std::function<void()>& atLobby = {},
                     std::function<bool(int start)> isFarEnough = {}) {
        StubServer server(options());
        if (record) {
            server.AnswerWithData(*record, {{"Set-Cookie", "auth=1"}});
        } else {
            server.AnswerWith({.body = "", .status = kUnavailable});
        }
        OpenLobby(GameMode::Normal);
        if (atLobby) atLobby();
        Tap(kAdventure);
        _pilot.WaitForTurn();
        const int start = Hero()._currTileIndex;
        if (!isFarEnough) isFarEnough = [](int from) { return Hero()._currTileIndex >= from + kTilesToPlay; };
        while (!isFarEnough(start)) {
            if (!_pilot.Jump()) throw Fault("the hero fell at tile {}", Hero()._currTileIndex);
        }
        const auto greatChests = std::ranges::count(Hero()._earnedChestList, ChestType::Great);
        _pilot.Jump(Aim::Miss);
        GoToLobby();
        return static_cast<int>(greatChests);
    }

    void PlayOn(Edge edge, int statPoints) { PlayOnRecord(Record(Members(statPoints), edge)); }

    struct WaypointsPlayed {
        Waypoint restored;
        int stepStoneTarget;
        // The tile of the first waypoint that the run landed on, and what the landing stored, unless the run went the
        // longest stretch without one.
        int landing;
        std::optional<Waypoint> reached;
        // Where the run left the target: each step-stone chest moves it on by a stride.
        int stepStoneTargetLeft;
    };
    // Plays on the record until the hero lands on a waypoint.
    WaypointsPlayed PlayToNextWaypoint(const std::optional<std::string>& record) {
        WaypointsPlayed played{};
        const auto atLobby = [&] {
            played.restored = StoredWaypoint();
            played.stepStoneTarget = store().GetInt("ReachStepStoneQuestTargetIndex");
        };
        PlayOnRecord(record, atLobby, [&](int start) {
            played.landing = Hero()._currTileIndex;
            played.stepStoneTargetLeft = store().GetInt("ReachStepStoneQuestTargetIndex");
            if (CurrentRun()._isGetWaypoint) played.reached = StoredWaypoint();
            return played.reached || played.landing > start + kLongestStretch;
        });
        return played;
    }

    // A record of the user's and the general members given.
    static std::string UserRecord(std::string_view user, std::string_view general = "") {
        return fmt::format(R"({{"user":{{"level":"9",{}}},"general":{{{}}}}})", user, general);
    }

    // Starts the game on the upload, with a fresh data directory, and expects every member stored as it was sent.
    void ExpectRestoredUnchangedElsewhere(const Json& upload);

    int StoredWorn(EquipmentType type) { return store().GetInt(fmt::format("{}Index", EnumName(type))); }
    int StoredLevel(EquipmentType type, int index) {
        return store().GetInt(fmt::format("{}Level{}", EnumName(type), index));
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
            if (member.isInstant()) now.highest = static_cast<int64_t>(LocalNow()) + member.longestWait;
            const bool hasRunOut = member.isInstant() && ParseNumber<double>(sent) < clockStart();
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
    // The hero wears each slot's last piece at the year's level, and his stats still read as whole numbers.
    Open(kCharacterTab);
    for (int stat = 0; stat < 2; ++stat) {
        const std::string shown = TextOf(fmt::format("CharacterStatUICtrl._statText[{}]", stat));
        EXPECT_GT(shown.size(), 7U) << stat;
        EXPECT_EQ(shown.find_first_not_of("0123456789"), std::string::npos) << shown;
    }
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
    // A quest under way holds a count short of its goal, so the run goes on until those drawn in the lobby have
    // cleared, and the last save may restore the record's count.
    const auto isAnyQuestUnderWay = [] {
        return std::ranges::any_of(std::array{0, 1, 2},
                                   [](int slot) { return IsDrawnKind(GameDataManager::GetQuestType(slot)); });
    };
    constexpr int kMostTiles = 100;
    PlayOnRecord(Record(Members(statPoints), Edge::MostInt), {}, [&](int start) {
        const int tiles = Hero()._currTileIndex - start;
        return tiles >= kTilesToPlay && (!isAnyQuestUnderWay() || tiles > kMostTiles);
    });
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

// Level 60 grants 177 points, and a stat takes at most 99.
TEST_F(RecordBoundsTest, StatPointsAreHeldTogetherToWhatTheLevelGranted) {
    const int64_t levelSixty = Constants::_requiredExp[59];
    const struct {
        std::array<int, 3> sent;
        std::array<int, 3> local;
        std::array<int, 3> kept;
        const char* refused;
    } cases[] = {
        {{177, 177, 177}, {9, 9, 9}, {9, 9, 9}, "] health_point refused : 177"},
        {{99, 99, 99},
         {9, 9, 9},
         {9, 9, 9},
         "] health_point + attack_point + fatality_point refused : 99 + 99 + 99 of 177"},
        {{99, 78, 1}, {9, 9, 9}, {9, 9, 9}, "refused : 99 + 78 + 1 of 177"},
        // Where the local points do not fit either, they are handed back.
        {{99, 99, 99}, {70, 70, 70}, {0, 0, 0}, "refused : 99 + 99 + 99 of 177"},
        {{99, 78, 0}, {9, 9, 9}, {99, 78, 0}, nullptr},
    };
    constexpr GameDataID kStats[] = {GameDataID::HealthPoint, GameDataID::AttackPoint, GameDataID::FatalityPoint};
    for (const auto& [sent, local, kept, refused] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(sent, " + ")));
        Quit();
        const int refusedBefore = _log.Count("refused");
        const int lineBefore = refused ? _log.Count(refused) : 0;
        for (int stat = 0; stat < 3; ++stat) StoreValue(kStats[stat], local[stat]);
        PlayOnRecord(
            UserRecord(fmt::format(R"("exp":"{}","health_point":"{}","attack_point":"{}","fatality_point":"{}")",
                                   levelSixty, sent[0], sent[1], sent[2])));
        if (refused) {
            EXPECT_GT(_log.Count(refused), lineBefore);
        } else {
            EXPECT_EQ(_log.Count("refused"), refusedBefore);
        }
        Open(kCharacterTab);
        for (int stat = 0; stat < 3; ++stat) {
            EXPECT_EQ(store().GetInt(EnumName(kStats[stat])), kept[stat]);
            EXPECT_EQ(TextOf(fmt::format("CharacterStatUICtrl._statSlotUI[{}]/CurrentPointText", stat)),
                      fmt::format("Lv.{} / 99", kept[stat]));
        }
        EXPECT_EQ(TextOf("CharacterStatUICtrl._remainStatPointText"),
                  std::to_string(177 - kept[0] - kept[1] - kept[2]));
    }
}

TEST_F(RecordBoundsTest, APieceIsWornOnlyWhereItIsOwned) {
    const auto health = [this] {
        Open(kCharacterTab);
        std::string text = TextOf("CharacterStatUICtrl._statText[0]");
        Back();
        return text;
    };
    const struct {
        const char* record;
        EquipmentType localType;
        int localIndex;
        bool isLocalOwned;
        std::array<int, 4> kept;
    } cases[] = {
        {R"("weapon":"W18","helmet":"H10","armor":"A10","boots":"B10")", EquipmentType::Weapon, 0, true, {0, 0, 0, 0}},
        {R"("weapon":"W18","helmet":"H10","armor":"A10","boots":"B10")", EquipmentType::Helm, 3, true, {0, 3, 0, 0}},
        // Where the local piece is not owned either, the slot's first is worn.
        {R"("weapon":"W18")", EquipmentType::Weapon, 5, false, {0, 0, 0, 0}},
    };
    for (const auto& [record, localType, localIndex, isLocalOwned, kept] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(localType), localIndex));
        Quit();
        for (const EquipmentType type : kWornEquipmentTypes) {
            for (int index = 0; index < Constants::_equipmentCount[Index(type)]; ++index) {
                store().SetInt(fmt::format("{}Level{}", EnumName(type), index), index == 0 ? 1 : 0);
            }
            StoreWornPiece(type, 0);
        }
        StoreWornPiece(localType, localIndex);
        if (!isLocalOwned) store().SetInt(fmt::format("{}Level{}", EnumName(localType), localIndex), 0);
        // What the hero has without the record.
        store().SetInt(fmt::format("{}Index", EnumName(localType)), kept[Index(localType)]);
        Launch();
        const std::string ownHealth = health();
        Quit();
        store().SetInt(fmt::format("{}Index", EnumName(localType)), localIndex);
        const int refusedBefore = _log.Count("] weapon refused : W18 unowned");

        const auto expectWorn = [&, kept = kept](bool isRestored) {
            for (const EquipmentType type : kWornEquipmentTypes) {
                const int worn = StoredWorn(type);
                // The run's chests may give the hero one of the record's pieces.
                if (isRestored) {
                    EXPECT_EQ(worn, kept[Index(type)]) << EnumName(type);
                }
                EXPECT_TRUE(worn == 0 || StoredLevel(type, worn) > 0) << EnumName(type);
            }
        };
        PlayOnRecord(fmt::format(R"({{"user":{{"level":"9",{}}},"items":[]}})", record), [&] {
            expectWorn(true);
            EXPECT_EQ(health(), ownHealth);
        });
        EXPECT_GT(_log.Count("] weapon refused : W18 unowned"), refusedBefore);
        expectWorn(false);
    }
}

TEST_F(RecordBoundsTest, TheStepStoneTargetLiesAheadOfTheFarthestTile) {
    const struct {
        int target;
        int kept;
    } cases[] = {{100, 100100}, {100000, 100100}, {100201, 100100}, {100200, 100200}, {100001, 100001}};
    for (const auto& [target, kept] : cases) {
        SCOPED_TRACE(target);
        Quit();
        const std::string refused = fmt::format("] arrive_quest refused : {} from way_point 100000", target);
        const int refusedBefore = _log.Count(refused);
        // 100000 tiles are 2000 waypoints on, with stretches between 25 and 100 tiles.
        const int greatChests = PlayOnRecord(UserRecord(R"("way_point":"100000","get_way_point":"2000")",
                                                        fmt::format(R"("arrive_quest":"{}")", target)));
        EXPECT_EQ(_log.Count(refused) > refusedBefore, target != kept);
        // The run started at the waypoint and went only so far.
        EXPECT_EQ(greatChests, kept <= 100000 + kTilesToPlay ? 1 : 0);
        EXPECT_EQ(store().GetInt("ReachStepStoneQuestTargetIndex"), kept);
    }
}

TEST_F(RecordBoundsTest, AQuestThatCouldNeverClearIsDrawnAgain) {
    // The 2-hour slot holds one of the first quests.
    store().SetInt("QuestType1", Index(QuestType::FatalityAttack));
    store().SetInt("QuestRequiredCount1", 5);
    store().SetInt("QuestClearCount1", 2);
    PlayOnRecord(UserRecord(R"("way_point":"45")", R"("quest_5m":"4","quest_5m_goal":"0","quest_5m_progress":"0",
                                                   "quest_2h":"3","quest_2h_goal":"5","quest_2h_progress":"149",
                                                   "quest_12h":"10","quest_12h_goal":"5","quest_12h_progress":"4")"));
    EXPECT_GE(_log.Count("] quest_5m refused : GetGold at 0 / 0"), 1);
    EXPECT_GE(_log.Count("] quest_2h refused : FatalityAttack at 149 / 5"), 1);
    // A first quest's goal.
    EXPECT_EQ(_log.Count("] quest_12h refused"), 0);
    EXPECT_EQ(store().GetInt("QuestType2"), Index(QuestType::KillTheParticularMonsterInThisGame));

    Quit();
    SetClock("2026-03-25 09:00:00");
    Launch();
    for (int slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        const int kind = store().GetInt(fmt::format("QuestType{}", slot));
        const int goal = store().GetInt(fmt::format("QuestRequiredCount{}", slot));
        EXPECT_GE(kind, Index(QuestType::KillTheParticularMonster));
        EXPECT_LE(kind, Index(QuestType::Haymaker));
        EXPECT_GE(goal, 1);
        EXPECT_LT(store().GetInt(fmt::format("QuestClearCount{}", slot)), goal);
    }
}

TEST_F(RecordBoundsTest, EachTimerIsHeldToItsOwnLongestWait) {
    const auto now = static_cast<int64_t>(clockStart());
    PlayOnRecord(UserRecord(R"("way_point":"45")",
                            fmt::format(R"("quest_5m_duration":"{}","quest_2h_duration":"{}","free_gold_time":"{}")",
                                        now + 12 * kHour, now + kHour, now + 12 * kHour)));
    EXPECT_GE(_log.Count(fmt::format("] quest_5m_duration refused : {}", now + 12 * kHour)), 1);
    EXPECT_GE(_log.Count(fmt::format("] free_gold_time refused : {}", now + 12 * kHour)), 1);
    EXPECT_EQ(_log.Count("] quest_2h_duration refused"), 0);
    EXPECT_EQ(store().GetText("QuestRefreshTime1"), std::to_string(now + kHour));
    const auto later = static_cast<double>(LocalNow());
    EXPECT_LE(ParseNumber<double>(store().GetText("QuestRefreshTime0", "0")), later + 5 * kMinute);
    EXPECT_LE(ParseNumber<double>(store().GetText("FreeChestRechargeTime", "0")), later + 6 * kHour);
}

// Each waypoint lies the stretch past the one before that reaching it stored, and a run that reaches none takes 2 tiles
// off a stretch longer than 25, down to 25.
TEST_F(RecordBoundsTest, TheWaypointIsHeldWhereThoseReachedCanHaveLaidIt) {
    // The first waypoint 40 tiles on instead of 10, and the stretch beyond it still the first: no play stores it, and
    // the game holds it to the first waypoint when it starts. Where no local three stand, saved_game_test holds the
    // record's to their level.
    constexpr Waypoint kUnplayed{40, 10, 1};
    constexpr Waypoint kFirst{10, 15, 1};
    const struct {
        const char* user;
        Waypoint local;
        Waypoint kept;
        const char* refused;
    } cases[] = {
        // None reached, so every run starts at the first tile, yet the next lies 5010 tiles on.
        {R"("way_point":"5000","next_way_point":"10","get_way_point":"0")", kLocalWaypoint, kLocalWaypoint,
         "5000 + 10 at 0"},
        {R"("way_point":"5000","next_way_point":"10","get_way_point":"0")", kUnplayed, kFirst, "5000 + 10 at 0"},
        // The first waypoint a year of tiles on.
        {R"("way_point":"31536000","get_way_point":"1")", kLocalWaypoint, kLocalWaypoint, "31536000 + 25 at 1"},
        {R"("way_point":"31536000","get_way_point":"1")", kUnplayed, kFirst, "31536000 + 15 at 1"},
        // The second's stretch at the longest.
        {R"("next_way_point":"100","get_way_point":"2")", kLocalWaypoint, kLocalWaypoint, "45 + 100 at 2"},
        {R"("next_way_point":"100","get_way_point":"2")", kUnplayed, kFirst, "10 + 100 at 2"},
        // The fifth lies 95 to 100 tiles on and lays the next 35 beyond it, or less by twos, or 25.
        {R"("way_point":"98","next_way_point":"33","get_way_point":"5")", kLocalWaypoint, {98, 33, 5}, nullptr},
        {R"("way_point":"94","next_way_point":"34","get_way_point":"5")", kUnplayed, kFirst, "94 + 34 at 5"},
    };
    for (const auto& [user, local, kept, refused] : cases) {
        SCOPED_TRACE(user);
        Quit();
        StoreLastWaypoint(local);
        const std::string line =
            fmt::format("] way_point + next_way_point at get_way_point refused : {}", refused ? refused : "");
        const int lineBefore = _log.Count(line);
        // Beyond the record's own waypoint too.
        const WaypointsPlayed played = PlayToNextWaypoint(UserRecord(user, R"("arrive_quest":"5100")"));
        EXPECT_EQ(_log.Count(line) > lineBefore, refused != nullptr);
        EXPECT_EQ(played.restored, kept);
        EXPECT_GT(played.stepStoneTarget, kept.tile);
        EXPECT_LE(played.stepStoneTarget, kept.tile + kLongestStretch + kStepStoneStride);
        ASSERT_TRUE(played.reached);
        EXPECT_EQ(*played.reached, (Waypoint{kept.tile + kept.distance, StretchAfter(kept.level + 1), kept.level + 1}));
        // The last save restored the record again, or kept what the run stored where the record was refused.
        EXPECT_EQ(StoredWaypoint(), refused ? *played.reached : kept);
    }
}

TEST_F(RecordBoundsTest, FromTheFarthestWaypointARunReachesTheNext) {
    const std::vector<Member> members = Members(StatPointsOfLevel(60));
    const auto highest = [&members](std::string_view name) {
        return static_cast<int>(std::ranges::find(members, name, &Member::name)->highest);
    };
    const Waypoint farthest{highest("way_point"), highest("next_way_point"), highest("get_way_point")};
    const WaypointsPlayed played = PlayToNextWaypoint(Record(members, Edge::AtBound));
    EXPECT_EQ(played.restored, farthest);
    ASSERT_TRUE(played.reached);
    EXPECT_EQ(played.landing, farthest.tile + kLongestStretch);
    // What a record may hold, so that another device takes it.
    EXPECT_EQ(*played.reached, kFarthestWaypoint);
}

// Local three that play never stores are held to their level when the game starts, whether the server answers with no
// record or with one whose own three do not agree. The step-stone target then lies ahead of them, a run meets the next
// waypoint, and a later start finds nothing to hold.
TEST_F(RecordBoundsTest, AStoredWaypointThatPlayNeverStoresIsHeldToItsLevelAtStart) {
    // A year of tiles on, where no weaker hero gets far.
    StoreStrongHero();
    const struct {
        Waypoint local;
        Waypoint held;
    } cases[] = {
        // Fewer than none reached, with no stretch, or half the first.
        {{0, 0, -2}, {0, 10, 0}},
        {{0, 5, -1}, {0, 10, 0}},
        // Five times the count is beyond an int.
        {{0, 0, -429496730}, {0, 10, 0}},
        // More than a year of tiles holds, beyond its last tile.
        {{49999970, 100, 2000000}, kFarthestWaypoint},
    };
    const std::optional<std::string> answers[] = {
        std::nullopt, UserRecord(R"("way_point":"5000","next_way_point":"10","get_way_point":"0")")};
    constexpr std::string_view kHeld = "The stored waypoint ";
    for (const auto& [local, held] : cases) {
        for (const std::optional<std::string>& answer : answers) {
            SCOPED_TRACE(fmt::format("{} + {} at {}, {}", local.tile, local.distance, local.level,
                                     answer ? "a record" : "no answer"));
            Quit();
            StoreLastWaypoint(local);
            const int heldBefore = _log.Count(kHeld);
            const WaypointsPlayed played = PlayToNextWaypoint(answer);
            EXPECT_EQ(_log.Count(kHeld), heldBefore + 1);
            EXPECT_EQ(played.restored, held);
            EXPECT_GT(played.stepStoneTarget, held.tile);
            EXPECT_LE(played.stepStoneTarget, held.tile + kLongestStretch + kStepStoneStride);
            ASSERT_TRUE(played.reached);
            EXPECT_EQ(played.landing, held.tile + held.distance);
            EXPECT_EQ(*played.reached, NextAfter(held));
            EXPECT_LE(StepStonesPaid(played.stepStoneTarget, played.stepStoneTargetLeft),
                      StepStonesUpTo(played.landing, played.stepStoneTarget));
            Launch();
            EXPECT_EQ(StoredWaypoint(), *played.reached);
            EXPECT_EQ(_log.Count(kHeld), heldBefore + 1);
        }
    }
}

// The record that a server which kept the upload would send back.
std::string RecordOfUpload(const Json& upload) {
    const auto pairs = [](const Json& table) {
        std::vector<std::string> members;
        for (const Json& member : table.members()) {
            members.push_back(fmt::format("{}:{}", Json::Quote(member.name()), Json::Quote(member.text())));
        }
        return fmt::format("{}", fmt::join(members, ","));
    };
    std::vector<std::string> items, achievements, bracelets;
    for (const Json& item : upload["items"].members()) {
        items.push_back(fmt::format(R"({{"id":"{}","level":"{}"}})", item.name(), item.text()));
    }
    for (const Json& achievement : upload["achievement"].members()) {
        achievements.push_back(
            fmt::format(R"({{"name":"{}","progress":"{}"}})", achievement.name(), achievement.text()));
    }
    for (const Json& gem : upload["bracelet"].members()) {
        bracelets.push_back(
            fmt::format(R"({{"bracelet_idx":"{}","count":"{}"}})", gem["bracelet_idx"].text(), gem["count"].text()));
    }
    return fmt::format(R"({{"user":{{{}}},"general":{{{}}},"items":[{}],"achievement":[{}],"bracelet":[{}]}})",
                       pairs(upload["user"]), pairs(upload["general"]), fmt::join(items, ","),
                       fmt::join(achievements, ","), fmt::join(bracelets, ","));
}

Json LastSave(const StubServer& server) {
    const auto received = server.received();
    const auto save = std::find_if(received.rbegin(), received.rend(), [](const auto& request) {
        return Json::Parse(request.message)["api"].text() == "save";
    });
    if (save == received.rend()) throw Fault("nothing was saved");
    return Json::Parse(save->message);
}

TEST_F(RecordBoundsTest, ARunsOwnUploadIsRestoredUnchangedElsewhere) {
    // A gold quest one short of the highest goal, which a run's gold takes past it.
    store().SetInt("QuestType0", Index(QuestType::GetGold));
    store().SetInt("QuestRequiredCount0", 149);
    store().SetInt("QuestClearCount0", 148);
    StoreValue(GameDataID::HealthPoint, 10);
    StoreWornPiece(EquipmentType::Helm, 3);
    Json upload;
    {
        StubServer server(options());
        server.AnswerWithData("{}", {{"Set-Cookie", "auth=1"}});
        // Two waypoints on, each followed by a run that reaches none and so brings the next one nearer.
        for (const bool isToWaypoint : {true, false, true, false}) {
            StartRun();
            const int level = StoredWaypoint().level;
            const auto isFarEnough = [&] {
                return !isToWaypoint || (CurrentRun()._goldCount > 0 && StoredWaypoint().level > level);
            };
            for (int jump = 0; jump < 60 && !isFarEnough(); ++jump) ASSERT_TRUE(_pilot.Jump());
            _pilot.Jump(Aim::Miss);
            GoToLobby();
        }
        // Once the lobby has moved the cleared quest on to its wait.
        Wait(1);
        AuthorizeManager::GetSharedInstance().SaveGameData();
        Wait(0.5f);
        upload = LastSave(server);
        Quit();
    }
    ASSERT_GT(upload["general"]["quest_5m_progress"].Int(), 149);
    // 45 + 25 + 28, with 35 taken down by 2.
    ASSERT_EQ(upload["user"]["way_point"].text(), "98");
    ASSERT_EQ(upload["user"]["next_way_point"].text(), "33");
    ASSERT_EQ(upload["user"]["get_way_point"].text(), "5");

    ExpectRestoredUnchangedElsewhere(upload);
}

// From the farthest waypoint that a record may hold, the first run lands on the next waypoint and on the step-stone
// target there; the second goes a stride further. Play stores nothing beyond what a record may hold.
TEST_F(RecordBoundsTest, TwoRunsFromTheFarthestWaypointAreRestoredUnchangedElsewhere) {
    StoreStrongHero();
    StoreLastWaypoint(kFarthestWaypoint);
    StoreValue(GameDataID::ReachStepStoneQuestTargetIndex, kYearOfTiles + kStepStoneStride);
    Json upload;
    {
        StubServer server(options());
        server.AnswerWithData("{}", {{"Set-Cookie", "auth=1"}});
        const struct {
            int tiles;
            int stepStones;
        } runs[] = {{kLongestStretch + 1, 1}, {kLongestStretch + kStepStoneStride + 1, 0}};
        for (const auto& [tiles, stepStones] : runs) {
            SCOPED_TRACE(tiles);
            StartRun();
            ASSERT_EQ(Hero()._currTileIndex, kYearOfTiles);
            const int target = store().GetInt("ReachStepStoneQuestTargetIndex");
            while (Hero()._currTileIndex < kYearOfTiles + tiles) ASSERT_TRUE(_pilot.Jump());
            EXPECT_TRUE(CurrentRun()._isGetWaypoint);
            EXPECT_EQ(StepStonesPaid(target, store().GetInt("ReachStepStoneQuestTargetIndex")), stepStones);
            EXPECT_EQ(StoredWaypoint(), kFarthestWaypoint);
            _pilot.Jump(Aim::Miss);
            GoToLobby();
        }
        AuthorizeManager::GetSharedInstance().SaveGameData();
        Wait(0.5f);
        upload = LastSave(server);
        Quit();
    }
    ASSERT_EQ(upload["user"]["way_point"].text(), std::to_string(kYearOfTiles));
    ASSERT_EQ(upload["user"]["next_way_point"].text(), std::to_string(kLongestStretch));
    ASSERT_EQ(upload["user"]["get_way_point"].text(), std::to_string(kWaypointsInAYear));
    ASSERT_EQ(upload["general"]["arrive_quest"].text(), std::to_string(kYearOfTiles + 2 * kStepStoneStride));
    ExpectRestoredUnchangedElsewhere(upload);
}

void RecordBoundsTest::ExpectRestoredUnchangedElsewhere(const Json& upload) {
    // Another device, from where the first left off.
    TemporaryDirectory elsewhere;
    options().engine.dataDirectory = elsewhere.path();
    StubServer server(options());
    server.AnswerWithData(RecordOfUpload(upload), {{"Set-Cookie", "auth=1"}});
    const int refusedBefore = _log.Count("refused");
    engine();
    AuthorizeManager::GetSharedInstance().SaveGameData();
    Wait(0.5f);
    server.AnswerWithData("{}", {{"Set-Cookie", "auth=1"}});
    AuthorizeManager::GetSharedInstance().SaveGameData();
    Wait(0.5f);
    const Json again = LastSave(server);
    EXPECT_EQ(_log.Count("refused"), refusedBefore);
    for (const char* table : {"user", "general", "items", "achievement", "bracelet"}) {
        for (const Json& member : upload[table].members()) {
            if (member.isObject()) {
                for (const Json& inner : member.members()) {
                    EXPECT_EQ(again[table][member.name()][inner.name()].text(), inner.text()) << member.name();
                }
            } else {
                EXPECT_EQ(again[table][member.name()].text(), member.text()) << table << " " << member.name();
            }
        }
    }
    Quit();
}

}  // namespace
}  // namespace ostrela
