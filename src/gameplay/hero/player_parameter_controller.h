#pragma once

#include <array>
#include <cstdint>

#include "core/data/game_types.h"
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

    void RefreshParameter();
    // True when the hero gained a level; the level-up window then gives him his next target.
    bool AddExp(int64_t exp, int monsterLevel);

    int GetHealth() const { return static_cast<int>(statistic(StatType::Health)); }
    int GetAttack() const { return static_cast<int>(statistic(StatType::Attack)); }
    float GetFatalityDiameter() const { return statistic(StatType::Fatality); }
    int GetHpRegen() const { return static_cast<int>(statistic(StatType::HealthRegen)); }
    // Both in percent.
    float GetHpStolen() const { return statistic(StatType::HpStolen); }
    float GetGoldBoost() const { return statistic(StatType::GoldBoost); }

    int _characterLevel = 1;
    std::array<int, kPointStatCount> _statPoint{};
    // What the points add.
    std::array<float, kPointStatCount> _pointPlusStat{};
    std::array<float, kStatisticCount> _statistics{};
    int _remainStatPoint = 0;
    std::array<int, kGemCount> _gemLevel{};

protected:
    void OnCreate() override { RefreshParameter(); }

private:
    float statistic(StatType type) const { return _statistics[static_cast<size_t>(type)]; }
    void RefreshStatistics();
    void LevelUp();
    Sequence HandOverToLevelUpWindow();
};

}  // namespace ostrela
