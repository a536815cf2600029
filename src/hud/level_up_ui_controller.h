#pragma once

#include "hud/stat_point_rows.h"

namespace ostrela {

class Button;
class Text;

// The window in which a new level's stat points are spent. The run waits for it: closing it grants a Small chest and
// gives the hero his next target.
class LevelUpUIController final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetOnOffLevelUpUI(bool isOn);

private:
    void OnCreate() override;

    void SetStatUI();
    void PlusStatButtonEvent(int index);
    void LevelUpUIBackButtonEvent();

    Ref<Text> _levelText;
    Ref<Text> _remainStatPointText;
    Ref<Button> _getRewardButton;
    StatPointRows _statRows;
};

}  // namespace ostrela
