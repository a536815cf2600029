#pragma once

#include <cstdint>
#include <vector>

#include "lobby/time_trial/season_screen.h"

namespace ostrela {

// What each rank earns at the season's end. While a reward waits, a button to claim it takes the countdown's place.
class TimeTrialRewardUIController final : public SeasonScreen {
public:
    void Describe(Fields& fields) override;

    void SetOnOffUI(bool isOn) { SetOpen(isOn); }
    void SetRank(int rank, int64_t count);
    // Tier 0 is no reward.
    void SetRewardUI(int rewardTier);

private:
    void OnCreate() override;
    void ShowTierChests();
    void GetRewardButtonEvent();

    Ref<Button> _getRewardButton;
    Ref<Text> _rankText;
    // From tier 1 down.
    std::vector<Ref<Node>> _tierUI;
};

}  // namespace ostrela
