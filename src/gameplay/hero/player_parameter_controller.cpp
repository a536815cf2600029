/*
 * Derives the hero's statistics from what is stored and raises his level. RefreshParameter works
 * out the level and the gem levels, then the stat points, and passes these with the sums of the
 * worn pieces to CombineStatistics. AddExp takes experience through ExpGain into the stored total.
 * Once that reaches the next threshold below the level limit, LevelUp refills the hero's health
 * and starts the hand-over to the level-up window.
 */
#include "gameplay/hero/player_parameter_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/data/game_data_manager.h"
#include "core/data/gem_level.h"
#include "core/data/hero_level.h"
#include "core/equipment/equipment_piece.h"
#include "core/ui/android_back_button_manager.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_hud.h"
#include "platform/base/enum_names.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"

namespace ostrela {
namespace {

using Statistics = PlayerParameterController::Statistics;

// The order is that of _statPoint, and CombineStatistics adds each entry's points to the statistic
// with the same index.
constexpr GameDataID kPointIds[] = {GameDataID::HealthPoint, GameDataID::AttackPoint, GameDataID::FatalityPoint};

Statistics SumWornPieces() {
    Statistics sums{};
    for (const EquipmentType type : kWornEquipmentTypes) {
        const EquipmentPiece piece = EquipmentPiece::Worn(type);
        const int level = piece.Level();
        for (size_t stat = 0; stat < sums.size(); ++stat) sums[stat] += piece.Stat(static_cast<StatType>(stat), level);
    }
    return sums;
}

}  // namespace

// Health and Attack are changed through references, so both must come before AdditionalHealth and
// AdditionalAttack in StatType; a base value written later would wipe out the addition. The two
// additional entries themselves stay 0. Attack 20 with an additional 50 per cent and red gem level
// 4 gives 20 * 1.5 * 1.08 = 32.4, rounded up to 33.
Statistics CombineStatistics(std::span<const float> fromPoints, const Statistics& fromEquipment, int redGemLevel) {
    Statistics statistics{};
    float& health = statistics[Index(StatType::Health)];
    float& attack = statistics[Index(StatType::Attack)];
    for (size_t stat = 0; stat < statistics.size(); ++stat) {
        const float base = Constants::_defaultStat[stat];
        const float points = stat < fromPoints.size() ? fromPoints[stat] : 0;
        const float worn = fromEquipment[stat];
        switch (static_cast<StatType>(stat)) {
            case StatType::Fatality: statistics[stat] = base * ((worn + points) * 0.01f + 1); break;
            case StatType::AdditionalHealth: health += worn; break;
            case StatType::AdditionalAttack: attack *= worn * 0.01f + 1; break;
            default: statistics[stat] = base + points + worn; break;
        }
    }
    attack = std::ceil(attack * (static_cast<float>(redGemLevel * 2) * 0.01f + 1));
    return statistics;
}

int64_t ExpGain(int64_t exp, int heroLevel, int monsterLevel, float boost) {
    // Integer division: 100 for a hero of level 5 and a monster of level 3 becomes 100 / 3 = 33,
    // and a boost of 10 then adds 3.
    if (monsterLevel < heroLevel) exp /= heroLevel - monsterLevel + 1;
    return exp + static_cast<int64_t>(boost * static_cast<float>(exp) * 0.01f);
}

void PlayerParameterController::RefreshParameter() {
    _characterLevel = LevelForExp(GameDataManager::GetPlayerExp());
    for (int gem = 0; gem < kGemCount; ++gem) {
        _gemLevel[gem] = GemLevelOf(GameDataManager::GetTimeTrialGemCount(gem)).level;
    }
    const int granted = StatPointsOfLevel(_characterLevel);
    _remainStatPoint = granted;
    for (int stat = 0; stat < kPointStatCount; ++stat) {
        // No more than the level has granted, however many are stored.
        _statPoint[stat] = std::clamp(GameDataManager::GetInt(kPointIds[stat]), 0, granted);
        _pointPlusStat[stat] = Constants::_statIncreaseValue[stat] * static_cast<float>(_statPoint[stat]);
        _remainStatPoint -= _statPoint[stat];
    }
    _statistics = CombineStatistics(_pointPlusStat, SumWornPieces(), _gemLevel[kRedGem]);
}

bool PlayerParameterController::AddExp(int64_t exp, int monsterLevel) {
    if (CurrentRun()._gameMode == GameMode::TimeTrial) return false;

    const int64_t gain = ExpGain(exp, _characterLevel, monsterLevel, statistic(StatType::XpBoost));
    GameDataManager::AddGameData(GameDataID::PlayerExp, gain);
    // Compared with the total experience, not with the gain. The check is made once, so a call
    // raises one level at most and the surplus counts towards the next.
    const int64_t nextLevelExp = Constants::_requiredExp[_characterLevel];
    if (GameDataManager::GetPlayerExp() < nextLevelExp) return false;
    if (_characterLevel == Constants::_levelLimit) {
        // At the limit the total is held at the threshold instead of growing on.
        GameDataManager::SetGameData(GameDataID::PlayerExp, nextLevelExp);
        return false;
    }
    LevelUp();
    return true;
}

void PlayerParameterController::LevelUp() {
    ++_characterLevel;
    SendAnalyticsEvent("Game", "Level Up", fmt::format("Lv.{}", _characterLevel));
    PlaySound("LevelUp");
    Spawn("Prefab/Effect/LevelUp", node().position()).Destroy(5);
    Hero()._playerHp = GetHealth();
    Hud().SetPlayerHp(GetHealth(), GetHealth());
    Start(HandOverToLevelUpWindow());
}

Sequence PlayerParameterController::HandOverToLevelUpWindow() {
    // The key is off for the three seconds of the popup and back on before the window opens.
    BackKey()._isEnabled = false;
    Hud().SetOnOffLevelUpPopupUI(true, _characterLevel);
    co_await Seconds(3);
    BackKey()._isEnabled = true;
    Hud().SetOnOffLevelUpUI(true);
    Hud().SetOnOffLevelUpPopupUI(false, _characterLevel);
}

}  // namespace ostrela
