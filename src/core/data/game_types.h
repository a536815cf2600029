#pragma once

// The enums that several layers need. Each is re-exported by the class that owns it. Their values are stored and sent
// to the server, and their names are parts of keys and paths, so neither may change.

namespace ostrela {

enum class GameMode { Normal, InstantDungeon, TimeTrial };

enum class QuestType {
    None,
    Clear,
    KillTheParticularMonster,
    FatalityAttack,
    GetGold,
    BehindAttack,
    NormalAttackKill,
    GetShrine,
    KillMino,
    KillTheMonsterInThisGame,
    KillTheParticularMonsterInThisGame,
    FatalityAttackInThisGame,
    ContinuesKill,
    ContinuesFatality,
    DroptheCorpse,
    FlySkull,
    Haymaker,
    ReachStepStone,
};

enum class BackgroundTheme { Forest, InstantDungeonLava, TimeTrial };

enum class MonsterType { Goblin, Frog, Skeleton };

enum class ShrineType { Attack, Health, Fatality, Gold, Xp, Newbee, FatalityDebuff };

enum class ChestType { Small, Large, Great, Epic };

enum class EquipmentType { Weapon, Helm, UpperArmor, LowerArmor, Bracelet };

enum class Rarity { Normal, Uncommon, Magic, Unique, Legendary };

enum class StatType {
    Health,
    Attack,
    Fatality,
    HpStolen,
    HealthRegen,
    GoldBoost,
    XpBoost,
    AdditionalHealth,
    AdditionalAttack,
    GetChance,
    Name,
};

// The types that have pieces to find and wear, which is all but the bracelet.
inline constexpr EquipmentType kWornEquipmentTypes[] = {EquipmentType::Weapon, EquipmentType::Helm,
                                                        EquipmentType::UpperArmor, EquipmentType::LowerArmor};

inline constexpr int kQuestSlotCount = 3;
// The time-trial gems, by index.
inline constexpr int kBlueGem = 0;
inline constexpr int kGreenGem = 1;
inline constexpr int kWhiteGem = 2;
inline constexpr int kRedGem = 3;
inline constexpr int kYellowGem = 4;
inline constexpr int kGemCount = 5;
inline constexpr int kLanguageCount = 15;

}  // namespace ostrela
