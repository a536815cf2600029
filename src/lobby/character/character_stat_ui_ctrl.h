#pragma once

#include <array>

#include "hud/stat_point_rows.h"
#include "platform/scene/component.h"

namespace ostrela {

class Button;
class GameUIController;
class Image;
class Text;

// The lobby's character tab: the hero's level and statistics, and his stat points, which are spent here and handed back
// for a video. It keeps nothing; all that it shows is read anew after every change.
class CharacterStatUICtrl final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetOnOffCharacterStatUI(bool isOn);

private:
    // From Health to XpBoost.
    static constexpr int kShownStatCount = 7;

    void OnCreate() override;

    void SetStatUI() const;
    void ShowStatistics() const;
    void PlusStatButtonEvent(int index);
    void ResetStatPoint();
    void BackButtonEvent();

    Ref<GameUIController> _gameUICtrl;
    Ref<PlayerParameterController> _playerParamCtrl;
    Ref<Button> _backButton;
    Ref<Text> _levelText;
    Ref<Text> _expText;
    Ref<Text> _nickNameText;
    Ref<Image> _expGaugeImage;
    std::array<Ref<Text>, kShownStatCount> _statText;
    Ref<Text> _remainStatPointText;
    Ref<Button> _resetStatPointButton;
    StatPointRows _statPointRows;
};

}  // namespace ostrela
