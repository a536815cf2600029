#pragma once

#include <array>

#include "core/data/game_types.h"
#include "platform/scene/component.h"

namespace ostrela {

class Button;
class Image;
class Text;

// The settings panel, which waits above the screen with its button hanging into view and slides down when that is
// pressed. It has the switches, the languages, the fan page and the version.
class SettingUIController final : public Component {
public:
    static inline Ref<SettingUIController> _sharedInstance;

    void Describe(Fields& fields) override;

    // Shows or hides the panel together with its button. It always comes back closed.
    void SetOnOff(bool isOn);

private:
    void OnBound() override;
    void OnStart() override;

    void SettingButtonEvent();
    void SetOpen(bool isOpen);
    Sequence SettingButtonAction();
    void BindSwitch(Button& button, void (*toggle)());
    void ShowSwitches() const;
    void LanguageButtonEvent(int index);
    void MarkLanguage(int index) const;

    bool _isSetting = false;
    Ref<Button> _settingOffButton;
    Ref<Button> _settingOnOffButton;
    Ref<Button> _bgmOnOffButton;
    Ref<Button> _sfxOnOffButton;
    Ref<Button> _pushOnOffButton;
    Ref<Button> _fanPageButton;
    std::array<Ref<Button>, kLanguageCount> _languageButton;
    Ref<Image> _selectedImage;
    Ref<Text> _versionText;
};

}  // namespace ostrela
