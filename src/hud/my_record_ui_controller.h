#pragma once

#include <array>

#include "core/data/game_types.h"
#include "platform/scene/component.h"

namespace ostrela {

class Particles;
class Text;

// The red gems that a time trial's distance earns, and how long it takes to count that distance up.
struct DistanceReward {
    int gemCount;
    float countUpSeconds;
};
DistanceReward RewardForDistance(float distance);

// Shows how far the hero came beside his best, which it also stores. After a time trial it pays the distance reward and
// hands over to the slot machine; otherwise it stays until the result screen replaces it.
class MyRecordUIController final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetOnRecordUI();
    void SetOnTimeTrialRecordUI();
    void SetOffRecordUI();

private:
    void Open(bool isTimeTrial);
    void ShowGemCount(int gemIndex);
    Sequence PayDistanceReward();
    Sequence CountUp(float distance, float seconds);

    Ref<Node> _stonesCaption;
    Ref<Node> _distanceCaption;
    Ref<Text> _recordText;
    Ref<Text> _bestRecordText;
    std::array<Ref<Node>, kGemCount> _timeTrialGemUI;
    Ref<Particles> _timeTrialGemEffect;
    Ref<Node> _timeTrialGemRewardUI;
    Ref<Text> _timeTrialGemRewardText;
};

}  // namespace ostrela
