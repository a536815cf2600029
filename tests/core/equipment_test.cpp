/*
 * Checks the shipped equipment tables for balance and completeness, and the code that reads them
 * and draws pieces from chests. Most tests walk through EquipmentPiece::All(), so a new piece is
 * covered as soon as the tables hold it, though the expected totals then need changing. Levels and
 * "new" marks live in the store through GameDataManager, while the stats come from the tables by
 * level.
 */
#include <cmath>
#include <map>
#include <set>

#include "core/constants.h"
#include "core/data/game_data_manager.h"
#include "core/equipment/chest_draw.h"
#include "core/equipment/equipment_info_manager.h"
#include "platform/base/enum_names.h"
#include "platform/base/fault.h"
#include "platform/base/text.h"
#include "platform/scene/resources.h"
#include "support/game_test.h"

namespace ostrela {
namespace {

constexpr ChestType kEquipmentChests[] = {ChestType::Large, ChestType::Great, ChestType::Epic};
// From here on no table has a further entry.
constexpr int kTopLevel = 11;
// Index of the frog in the monsters' table of starting health.
constexpr int kFrogHpEntry = 2;

class EquipmentTest : public SandboxTest {
protected:
    void SetUp() override { engine(); }

    void ChangeWeaponTable(std::string_view from, std::string_view to) {
        // Reads the table as last written, so several calls add up. Every occurrence is replaced,
        // which changes all weapons at once.
        WriteAsset("EquipmentXML/weapon.xml", ReplaceAll(Resources::ReadFile("EquipmentXML/weapon.xml"), from, to));
    }
};

float MainStat(EquipmentPiece piece, int level) {
    return piece.Stat(MainStatOf(piece.type), level);
}

TEST_F(EquipmentTest, TheStartingPiecesGiveFullHealthAndKillAFrogInOneBlow) {
    float health = 0;
    float attack = 0;
    // In a fresh store the worn pieces are those of index 0, which are owned at level 1.
    for (const EquipmentType type : kWornEquipmentTypes) {
        health += EquipmentPiece::Worn(type).Stat(StatType::Health, 1);
        attack += EquipmentPiece::Worn(type).Stat(StatType::Attack, 1);
    }
    EXPECT_EQ(health, 100);
    // A blow equal to the health is enough, hence not strictly greater.
    EXPECT_GE(attack, Constants::_monsterStartHp[kFrogHpEntry]);
}

TEST_F(EquipmentTest, EveryPieceHasItsOwnNameItsArtAndStatsThatFitItsCard) {
    std::set<std::string> names;
    for (const EquipmentPiece piece : EquipmentPiece::All()) {
        SCOPED_TRACE(piece.DisplayName());
        // The insertion reports false for a name that is already there, so two pieces that share
        // one fail here.
        EXPECT_TRUE(names.insert(piece.DisplayName()).second);
        EXPECT_TRUE(Resources::Exists(piece.IconPath() + ".svg"));
        EXPECT_TRUE(Resources::Exists(piece.TexturePath() + ".svg"));
        for (int level = 1; level <= kTopLevel; ++level) {
            std::vector<StatType> rows;
            for (const StatType stat : EnumValues<StatType>()) {
                // Relies on the enum's order: the stats shown on a card come before GetChance.
                // Those above zero make up the rows, so the main stat has to be the first kind
                // that the piece has.
                if (stat < StatType::GetChance && piece.Stat(stat, level) > 0) rows.push_back(stat);
            }
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows.front(), MainStatOf(piece.type));
            EXPECT_LE(rows.size(), 3u);
            // At level 11 this asks for level 12, past the end of the tables, where the main stat
            // must still grow.
            EXPECT_GT(MainStat(piece, level + 1), MainStat(piece, level));
        }
    }
    EXPECT_EQ(names.size(), 52u);
}

TEST_F(EquipmentTest, EverySlotHasAllRaritiesAndRarerIsStrongerAndScarcer) {
    std::set<std::pair<EquipmentType, Rarity>> kinds;
    for (const EquipmentPiece piece : EquipmentPiece::All()) {
        kinds.emplace(piece.type, piece.GetRarity());
        for (const EquipmentPiece lesser : EquipmentPiece::All()) {
            // Leaves only pairs in the same slot where the first piece is strictly rarer; equal
            // rarities are not compared.
            if (lesser.type != piece.type || lesser.GetRarity() >= piece.GetRarity()) continue;
            SCOPED_TRACE(piece.DisplayName() + " against " + lesser.DisplayName());
            EXPECT_GT(MainStat(piece, 1), MainStat(lesser, 1));
            EXPECT_GT(MainStat(piece, 10), MainStat(lesser, 10));
            // Level 0 gives the weight of a piece that is not owned yet.
            EXPECT_LT(piece.Stat(StatType::GetChance, 0), lesser.Stat(StatType::GetChance, 0));
        }
    }
    // Five rarities in each of four slots.
    EXPECT_EQ(kinds.size(), 20u);
}

TEST_F(EquipmentTest, EachRarityRaisedToLevelTenKeepsPaceWithAFurtherStretchOfMonsters) {
    // Indexed by rarity, so the order must follow the enum. The values are the monster levels that
    // a piece at level 10 has to match.
    constexpr int kMonsterLevels[] = {8, 10, 15, 20, 25};
    for (const EquipmentPiece piece : EquipmentPiece::All()) {
        // Monsters have their starting values at level 1, so level 8 means seven steps of growth.
        const auto levelsGrown = static_cast<float>(kMonsterLevels[Index(piece.GetRarity())] - 1);
        const float frogHp =
            Constants::_monsterStartHp[kFrogHpEntry] * std::pow(Constants::_monsterHpGrowthRate, levelsGrown);
        const float hardestBlow =
            Constants::_monsterStartAp[0] * std::pow(Constants::_monsterApGrowthRate, levelsGrown);
        // A weapon still kills in one blow, and each armour piece alone takes one.
        EXPECT_GE(MainStat(piece, 10), piece.type == EquipmentType::Weapon ? frogHp : hardestBlow)
            << piece.DisplayName();
    }
}

TEST_F(EquipmentTest, OnlyTheMainStatGrowsPastTheTables) {
    for (const EquipmentPiece piece : EquipmentPiece::All()) {
        for (const StatType stat : EnumValues<StatType>()) {
            if (stat >= StatType::GetChance) break;
            // Level 0 shows the same stats as level 1, so a piece not yet owned can be displayed.
            EXPECT_EQ(piece.Stat(stat, 0), piece.Stat(stat, 1));
            // Past level 10 the main stat gains ten a level, so level 13 gives 30 more, while the
            // other stats stay at their last entry.
            EXPECT_EQ(piece.Stat(stat, 13), piece.Stat(stat, 10) + (stat == MainStatOf(piece.type) ? 30 : 0));
        }
        // The weights have one entry more than the stats, so they stay fixed from level 11 instead
        // of 10.
        EXPECT_EQ(piece.Stat(StatType::GetChance, 25), piece.Stat(StatType::GetChance, kTopLevel));
    }
}

TEST_F(EquipmentTest, AFaultyEntryIsAFaultButAnUnknownRarityIsNormal) {
    // Turns each rarity into a name that the enum does not have, which falls back to Normal
    // instead of failing.
    ChangeWeaponTable("<RARITY>", "<RARITY>Very");
    ChangeWeaponTable("<ATTACK_3>", "<ATTACK_3>about ");
    // Without the opening bracket the text matches both the start and the end tag, so the table
    // stays well formed and only lacks the entry.
    ChangeWeaponTable("FATAL_0>", "UNUSED>");
    const EquipmentPiece piece{EquipmentType::Weapon, 16};
    EXPECT_EQ(piece.GetRarity(), Rarity::Normal);
    // Entries count from 0 and levels from 1: level 3 reads ATTACK_2, which is whole, while level
    // 4 reads the spoilt ATTACK_3.
    EXPECT_NO_THROW(piece.Stat(StatType::Attack, 3));
    EXPECT_THROW(piece.Stat(StatType::Attack, 4), Fault);
    EXPECT_THROW(piece.Stat(StatType::Fatality, 1), Fault);
}

TEST_F(EquipmentTest, AChestAlwaysGivesOneLevelOfAPieceThatItMayHold) {
    for (int level = 0; level <= kTopLevel; ++level) {
        for (const ChestType chest : kEquipmentChests) {
            for (const EquipmentPiece piece : EquipmentPiece::All()) {
                // Set anew before each draw, because the previous draw raised one piece. With all
                // pieces level and none new, the drawn one stands out by both marks.
                GameDataManager::SetEquipmentLevel(piece.type, piece.index, level);
                GameDataManager::SetIsNewEquipment(piece.type, piece.index, false);
            }
            const EquipmentPiece drawn = GetEquipmentFromChest(chest);
            // The chest's position in its enum sets the lowest rarity it may give: each better
            // chest raises that floor by one.
            EXPECT_GE(Index(drawn.GetRarity()), Index(chest) - 1);
            // Holds at the top level too, where 11 becomes 12; a draw is not lost on a piece past
            // the tables.
            EXPECT_EQ(drawn.Level(), level + 1);
            EXPECT_TRUE(drawn.IsNew());
        }
    }
}

TEST_F(EquipmentTest, PiecesAreDrawnByTheirWeights) {
    constexpr int kDraws = 3000;
    std::map<Rarity, float> weights;
    float total = 0;
    // At the top level the weights no longer change with each draw.
    for (const EquipmentPiece piece : EquipmentPiece::All()) {
        GameDataManager::SetEquipmentLevel(piece.type, piece.index, kTopLevel);
        // A Great chest gives nothing Normal. The weight of 0 still enters the map, so the
        // comparison below also checks that its share is 0.
        const float weight = piece.GetRarity() == Rarity::Normal ? 0 : piece.Stat(StatType::GetChance, kTopLevel);
        weights[piece.GetRarity()] += weight;
        total += weight;
    }
    std::map<Rarity, float> shares;
    // Each draw adds 1/3000, so the shares sum to about 1 and compare directly with weight /
    // total.
    for (int draw = 0; draw < kDraws; ++draw)
        shares[GetEquipmentFromChest(ChestType::Great).GetRarity()] += 1.0f / kDraws;
    // With 3000 draws the standard deviation of a share is at most about 0.009, so 0.03 is more
    // than three of them.
    for (const auto& [rarity, weight] : weights) EXPECT_NEAR(shares[rarity], weight / total, 0.03f) << EnumName(rarity);
}

}  // namespace
}  // namespace ostrela
