#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace ostrela {

class Button;
class Text;

// What the ranking and the season reward have in common: the player's own rank, the countdown to the season's end with
// the button that explains it, and closing by the back key.
class SeasonScreen : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    // Where the rank stands by itself, and where it leaves room for the percentage below it.
    struct RankPlaces {
        Vec2 alone;
        Vec2 abovePercentage;
    };

    void OnCreate() override;
    void SetOpen(bool isOn);
    void BackButtonEvent();
    // Rank 0 is no rank.
    void ShowOwnRank(Text& rankText, int rank, int64_t rankSize, const RankPlaces& places);

    Ref<Button> _closeButton;
    Ref<Text> _seasonRemainTime;

private:
    void OnFrame() override;
    void RefreshSeasonEndTime();

    Ref<Button> _seasonEndInfoButton;
    Ref<Text> _percentageText;
    float _refreshTime = 1;
};

}  // namespace ostrela
