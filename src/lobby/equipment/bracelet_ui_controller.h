#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/data/game_types.h"
#include "platform/scene/component.h"

namespace ostrela {

struct GemLevel;

// The five time-trial gems: for each its level, what earns it, its bonus and the way to the next level. The equipment
// screen has one of these panels, and the slot machine another, which banks the gems of the run.
class BraceletUIController : public Component {
public:
    void Describe(Fields& fields) override;

    // On the equipment screen it marks, once, the gems whose level has risen since the last visit.
    void SetOnOffBraceletUI(bool isOn, bool isBlackSmith);
    // Stores the run's gems at once and then counts the gauges up. The panel must be shown.
    void AddResultGem();

private:
    void OnCreate() override;
    void SetLevelUpImage(int gemIndex, bool isOn);
    void ShowStanding(int gemIndex, const GemLevel& standing);
    void SizeGauge(int gemIndex, std::string_view image, const GemLevel& standing);
    void ShowLevelUp(int gemIndex);
    Sequence CountUpGem(int gemIndex, int start, int earned, bool isGaugeSnd);

    std::array<Ref<Node>, kGemCount> _gemUI;
    // The level that each row shows.
    std::array<int, kGemCount> _level{};
};

// Localised, as in "Attack +6%".
std::string GemBonusText(int gemIndex, int level);

}  // namespace ostrela
