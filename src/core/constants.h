#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/base/math.h"

namespace ostrela {

// The fixed numbers and string ids that several parts of the game share.
struct Constants {
    // The size factor of the hero's Fatality ring and of the monsters' attack rings.
    static constexpr float _defaultBoundScale = 1.528f;
    // Seconds won by a normal attack, a Fatality and a Haymaker.
    static constexpr std::array _timeTrialBonusTime{1.0f, 2.5f, 4.5f};
    // The bounds of the gold drawn for a kill or a hit on the boss; the upper one is excluded.
    static constexpr std::array _goldAmount{10, 41};

    static constexpr int _levelLimit = 60;
    // Entry L - 1 is the total experience at which level L begins; the last one closes the bar of the highest level.
    static constexpr std::array<int64_t, _levelLimit + 1> _requiredExp{
        0,           100,         270,          502,          820,          1257,
        1861,        2699,        3868,         5507,         8034,         11540,
        16407,       23166,       32557,        45612,        63769,        89034,
        124208,      173201,      248266,       351776,       494581,       691697,
        963915,      1340037,     1859982,      2579104,      3574200,      4951867,
        7049919,     9925534,     13868856,     19279025,     26705393,     36904431,
        50918332,    70183640,    96681449,     133145177,    188340827,    263536204,
        366029279,   505799612,   696500436,    956820253,    1312352489,   1798164034,
        2462325647,  3370766808,  4737590573,   6588438549,   19119820859,  36088858255,
        59181918871, 90766261775, 134180107472, 194152411279, 277412959890, 393582926816,
        588087451815};

    // By StatType.
    static constexpr std::array<float, 11> _defaultStat{0, 0, 1.2f, 0, 0, 5, 0, 0, 0, 0, 0};
    static constexpr std::array<float, 8> _statIncreaseValue{5, 3, 0.5f, 0.5f, 10, 3, 0.5f, 0.5f};
    static constexpr std::array<std::string_view, 9> _statStringKey{
        "BLACKSMITH_STATS_HEALTH",    "BLACKSMITH_STATS_ATTACK",     "LVUP_FATALITY",
        "BLACKSMITH_STATS_LIFEDRAIN", "BLACKSMITH_STATS_HP_REGEN",   "BLACKSMITH_STATS_GOLD_CHANCE",
        "BLACKSMITH_STATS_ADD_EXP",   "BLACKSMITH_STATS_ADD_HEALTH", "BLACKSMITH_STATS_ADD_ATTACK"};

    // By Rarity.
    static constexpr std::array<std::string_view, 5> _rarityStringKey{
        "BLACKSMITH_STATS_RARITY_NORMAL", "BLACKSMITH_STATS_RARITY_UMCOMMON", "BLACKSMITH_STATS_RARITY_MAGIC",
        "BLACKSMITH_STATS_RARITY_UNIQUE", "BLACKSMITH_STATS_RARITY_LEGENDARY"};
    static constexpr float _convertRGB = 1.0f / 255;
    static constexpr std::array<Color, 5> _rarityColor{{
        {1, 1, 1, 1},
        {30 * _convertRGB, 1, 0, 1},
        {0, 112 * _convertRGB, 211 * _convertRGB, 1},
        {1, 222 * _convertRGB, 0, 1},
        {1, 128 * _convertRGB, 0, 1},
    }};

    // By EquipmentType.
    static constexpr std::array _equipmentCount{19, 11, 11, 11};
    // Which of the hero's meshes shows a piece, by its item index.
    static constexpr std::array _weaponRendererIndex{0, 10, 1, 11, 2, 12, 3, 13, 4, 14, 5, 6, 7, 8, 9, 15, 16, 17, 18};
    static constexpr std::array _helmRendererIndex{0, 2, 1, 1, 1, 2, 3, 3, 4, 5, 6};
    static constexpr std::array _upperArmorRendererIndex{0, 4, 1, 1, 3, 3, 4, 3, 4, 5, 6};
    static constexpr std::array _lowerArmorRendererIndex{0, 4, 1, 1, 3, 3, 4, 3, 4, 5, 6};

    // Entry L - 1 is what a monster of level L is worth.
    static constexpr std::array<int64_t, 100> _monsterExp{
        20,           19,           20,           20,           21,           22,           23,           24,
        25,           26,           34,           40,           48,           57,           68,           82,
        98,           117,          140,          168,          234,          304,          394,          511,
        664,          863,          1121,         1455,         1890,         2457,         3682,         4786,
        6219,         8081,         10504,        13646,        17724,        23022,        29913,        38871,
        62145,        80767,        104933,       136410,       177330,       230417,       299514,       389310,
        506096,       657760,       1052217,      1367247,      1776739,      2309338,      3001076,      3899958,
        5068713,      6586619,      8562519,      11128029,     17800530,     23135155,     30073566,     39087880,
        50803320,     66035750,     85822071,     111533390,    144959125,    188413531,    301374378,    391774745,
        509194568,    661931595,    860445770,    1118530454,   1453785335,   1889876914,   2456771059,   3193135177,
        5108213935,   6640605924,   8632756768,   11220365352,  14585201097,  18957531851,  24639982288,  32026715122,
        41631384278,  54113359380,  86562972761,  112527635515, 146263782390, 190141651483, 247170630702, 321300412104,
        417672500443, 542871111254, 705668964262, 917294300946};
    // These three are not in the order of MonsterType: each kind, and the boss, chooses its entries.
    static constexpr std::array _monsterStartHp{65, 50, 35};
    static constexpr std::array _monsterStartAp{21, 17, 12};
    static constexpr std::array _monsterDiameter{2.0f, 1.6f, 1.2f};
    static constexpr float _monsterHpGrowthRate = 1.09f;
    static constexpr float _monsterApGrowthRate = 1.07f;

    // By MonsterType. A name key is completed by the theme's number.
    static constexpr std::array _monsterHeight{1.5f, 1.0f, 2.0f};
    static constexpr std::array<std::string_view, 3> _monsterTypeKey{"MONSTER_GOBLIN", "MONSTER_FROG",
                                                                     "MONSTER_SKELETON"};
    static constexpr std::array<std::string_view, 3> _monsterNameKey{"MONSTER_GOBLIN_THEME", "MONSTER_FROG_THEME",
                                                                     "MONSTER_SKELETON_THEME"};
    static constexpr float _bossHeight = 5;

    // By ShrineType.
    static constexpr std::array<std::string_view, 5> _shrineNameKey{
        "GAME_SHRINE_POWER", "GAME_SHRINE_HEALTH", "GAME_SHRINE_FATAL", "GAME_SHRINE_GOLD", "GAME_SHRINE_EXP"};

    // The tutorial's captions.
    static constexpr std::array<std::string_view, 10> _tutorialScript{
        "Tutorial_Jump_Press",    "Tutorial_Jump_Release", "Tutorial_Success_01", "Tutorial_Jump_Try",
        "Tutorial_Timing_Try",    "Tutorial_Success_02",   "Tutorial_Attack_Try", "Tutorial_Fatal_Try",
        "Tutorial_Fatal_Success", "Tutorial_End"};

    // The names of the settings that hold the advertising identifiers.
    static constexpr std::string_view ADMOB_ID = "OSTRELA_AD_APPLICATION_ID";
    static constexpr std::string_view INTERSTITIAL_ID = "OSTRELA_AD_INTERSTITIAL_ID";
    static constexpr std::string_view REWARD_VIDEO_ID = "OSTRELA_AD_REWARDED_VIDEO_ID";
    static constexpr std::string_view _interstitialAdId = INTERSTITIAL_ID;
};

}  // namespace ostrela
