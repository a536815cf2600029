/*
 * Runs the settings panel: its slide, its switches and the choice of language. SetOpen keeps
 * _isSetting and the back button in step, and SettingButtonAction then moves the panel to match.
 * The switches hold no state of their own: a press changes the audio or game data, and
 * ShowSwitches reads it back. A new language is saved and loaded before the scene is loaded again.
 */
#include "lobby/settings/setting_ui_controller.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "core/text/localization_manager.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/button_sound.h"
#include "core/ui/loading_ui_controller.h"
#include "core/ui/sprite_change_controller.h"
#include "lobby/hub/game_ui_controller.h"
#include "platform/base/setting.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/window/device.h"

namespace ostrela {
namespace {

constexpr std::string_view kSlide = "SettingButtonAction";
// The panel's height at rest when closed; open, it stands at 0.
constexpr float kClosedY = 654;
constexpr float kSlideRate = 20;
// Speed gained per second: half a second into a slide the speed is 1.5.
constexpr float kSlideAcceleration = 3;
// The knob's place when off; when on, x is mirrored to -12.5.
constexpr Vec2 kKnobOff{12.5f, -21};

void ShowSwitch(const Button& button, bool isOn) {
    button.node().Get<SpriteChangeController>("SwitchImage").SetSprite(isOn ? 0 : 1);
    button.node().Get<Rect>("SwitchCircleImage").SetAnchoredPosition({isOn ? -kKnobOff.x : kKnobOff.x, kKnobOff.y});
}

}  // namespace

void SettingUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_settingOffButton));
    fields.Link(FIELD(_settingOnOffButton));
    fields.Link(FIELD(_bgmOnOffButton));
    fields.Link(FIELD(_sfxOnOffButton));
    fields.Link(FIELD(_pushOnOffButton));
    fields.Link(FIELD(_fanPageButton));
    fields.Link(FIELD(_languageButton));
    fields.Link(FIELD(_selectedImage));
    fields.Link(FIELD(_versionText));
}

void SettingUIController::OnBound() {
    // The lobby's tabs reach the panel through this, so it must be set before they are set up.
    _sharedInstance = this;
}

void SettingUIController::OnStart() {
    // Both buttons share one toggling handler; the off button is shown while the panel is open.
    _settingOnOffButton->clicked.Add({this, &SettingUIController::SettingButtonEvent});
    _settingOffButton->clicked.Add({this, &SettingUIController::SettingButtonEvent});

    // BindSwitch takes a plain function pointer, so these lambdas can't capture anything.
    BindSwitch(*_bgmOnOffButton, [] { AudioManager::GetSharedInstance().SetMute(!AudioManager::IsBgmMute()); });
    BindSwitch(*_sfxOnOffButton, [] { AudioManager::GetSharedInstance().SetSfxMute(!AudioManager::IsSfxMute()); });
    BindSwitch(*_pushOnOffButton,
               [] { GameDataManager::SetIsPushNotificationOn(!GameDataManager::GetIsPushNotificationOn()); });
    ShowSwitches();

    for (int index = 0; index < kLanguageCount; ++index) {
        _languageButton[index]->clicked.Add({this, [this, index] { LanguageButtonEvent(index); }});
    }
    // Until a language has been chosen the game speaks the first.
    MarkLanguage(std::max(GameDataManager::GetSelectedLanguageIndex(), 0));

    _fanPageButton->clicked.Add({this, [] { OpenWebAddress(Setting("OSTRELA_FAN_PAGE_URL")); }});
    _versionText->SetText("Version : " + VersionText());
}

// Hiding also closes the panel and puts it straight at its closed height, without a slide, and
// gives up the back button. Showing changes nothing else.
void SettingUIController::SetOnOff(bool isOn) {
    SetShown(isOn);
    if (isOn) return;
    SetOpen(false);
    node().Get<Rect>().SetAnchoredY(kClosedY);
}

void SettingUIController::SettingButtonEvent() {
    PlayButtonSound();
    // Comes before the slide, which reads its direction from _isSetting.
    SetOpen(!_isSetting);
    Restart(kSlide, SettingButtonAction());
    Lobby().SetOnOffGooglePlayButton(false);
}

void SettingUIController::SetOpen(bool isOpen) {
    // Repeated calls do nothing, so the back button's handler is added once per opening and
    // removed once per closing.
    if (isOpen == _isSetting) return;
    _isSetting = isOpen;
    _settingOffButton->SetShown(isOpen);
    if (isOpen) {
        BackKey().SetBackButtonEvent({this, &SettingUIController::SettingButtonEvent});
    } else {
        BackKey().RemoveBackButtonEvent({this, &SettingUIController::SettingButtonEvent});
    }
}

// The panel gathers speed, and aims one unit past its goal so as to reach it.
Sequence SettingUIController::SettingButtonAction() {
    const Ref<Rect> panel = &node().Get<Rect>();
    const float goal = _isSetting ? 0 : kClosedY;
    const float direction = _isSetting ? -1 : 1;
    // Starting from the current height lets a press in mid-slide turn the panel round where it is.
    float y = panel->anchoredPosition().y;
    // The sign makes one test serve both ways: opening from 654 gives (0 - 654) * -1 = 654, and
    // the loop ends once y is 0 or less. Speed starts at 0, so the first frame doesn't move the
    // panel. With frames of 0.02 seconds the second has a speed of 0.06 and covers 0.024 of the
    // way to -1, down to 638.28.
    for (float speed = 0; (goal - y) * direction > 0;) {
        y = Lerp(y, goal + direction, Time::Delta() * speed * kSlideRate);
        panel->SetAnchoredY(y);
        speed += Time::Delta() * kSlideAcceleration;
        co_await NextFrame();
    }
    // Takes back the overshoot of the last step.
    panel->SetAnchoredY(goal);
}

void SettingUIController::BindSwitch(Button& button, void (*toggle)()) {
    BindButton(button, {this, toggle});
    // Added after the toggle, so that the redraw reads the new state.
    button.clicked.Add({this, &SettingUIController::ShowSwitches});
}

// The audio settings are stored as mutes, so they are turned round for the switches; the push
// setting is not.
void SettingUIController::ShowSwitches() const {
    ShowSwitch(*_bgmOnOffButton, !AudioManager::IsBgmMute());
    ShowSwitch(*_sfxOnOffButton, !AudioManager::IsSfxMute());
    ShowSwitch(*_pushOnOffButton, GameDataManager::GetIsPushNotificationOn());
}

// Every label is filled when it is created, so the scene is built anew.
void SettingUIController::LanguageButtonEvent(int index) {
    MarkLanguage(index);
    // The overlay goes up first, and the new texts are loaded before the scene whose labels will
    // read them.
    LoadingOverlay().SetOnOffLoadingUI(true);
    GameDataManager::SetSelectedLanguageIndex(index);
    LocalizationManager::GetSharedInstance().LoadScript(index);
    Scenes::LoadInBackground("GameScene");
}

void SettingUIController::MarkLanguage(int index) const {
    // The mark is moved onto the chosen button; at() throws for an index outside the languages.
    _selectedImage->node().SetPosition(_languageButton.at(index)->node().position());
}

}  // namespace ostrela
