#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/data/game_types.h"
#include "core/data/progress_limits.h"
#include "platform/scene/component.h"

namespace ostrela {

// The hero's statistics sheet. Everything on it is derived from the stored experience, stat points, equipment and
// gems, so whoever changes one of those refreshes it. It also grants experience and opens the level-up window.
class PlayerParameterController final : public Component {
public:
    using StatType = ostrela::StatType;

    // Health, Attack and Fatality take stat points.
    static constexpr int kPointStatCount = 3;
    static constexpr int kStatisticCount = 10;
    // By StatType.
    using Statistics = std::array<float, kStatisticCount>;

    void RefreshParameter();
    // True when the hero gained a level; the level-up window then gives him his next target.
    bool AddExp(int64_t exp, int monsterLevel);

    int GetHealth() const { return WholeStatistic(StatType::Health); }
    int GetAttack() const { return WholeStatistic(StatType::Attack); }
    float GetFatalityDiameter() const { return statistic(StatType::Fatality); }
    int GetHpRegen() const { return WholeStatistic(StatType::HealthRegen); }
    // Both in percent.
    float GetHpStolen() const { return statistic(StatType::HpStolen); }
    float GetGoldBoost() const { return statistic(StatType::GoldBoost); }

    int _characterLevel = 1;
    std::array<int, kPointStatCount> _statPoint{};
    // What the points add.
    std::array<float, kPointStatCount> _pointPlusStat{};
    Statistics _statistics{};
    int _remainStatPoint = 0;
    std::array<int, kGemCount> _gemLevel{};

private:
    void OnBound() override { RefreshParameter(); }

    float statistic(StatType type) const { return _statistics[static_cast<size_t>(type)]; }
    int WholeStatistic(StatType type) const { return WholeCount(statistic(type)); }
    void LevelUp();
    Sequence HandOverToLevelUpWindow();
};

// The base values raised by what the stat points add, by the worn pieces' sums and by the red gem.
PlayerParameterController::Statistics CombineStatistics(std::span<const float> fromPoints,
                                                        const PlayerParameterController::Statistics& fromEquipment,
                                                        int redGemLevel);
// What a kill is worth after the penalty for a weaker monster and the boost in per cent.
int64_t ExpGain(int64_t exp, int heroLevel, int monsterLevel, float boost);

}  // namespace ostrela
