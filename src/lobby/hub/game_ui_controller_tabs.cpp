/*
 * Switches the lobby between its main view and the bottom tabs. Tab presses and the back button
 * both go through SetBottomTabState, which chooses between OpenTab and ReturnToMainView; ShowTab
 * then brings icons, screens, camera and lights into line. _bottomTabIndex remembers what is open,
 * with kMainView for no tab. Tabs count from 1 while their arrays count from 0, hence the tab - 1
 * throughout.
 */
#include "core/equipment/equipment_piece.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/button_sound.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/world/background_manager.h"
#include "gameplay/world/camera_controller.h"
#include "lobby/character/character_stat_ui_ctrl.h"
#include "lobby/equipment/blacksmith_ui_controller.h"
#include "lobby/hub/game_ui_controller.h"
#include "lobby/settings/setting_ui_controller.h"
#include "lobby/shop/market_ui_controller.h"
#include "platform/render/lighting.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr Color kClosedTabTint{0.8f, 0.8f, 0.8f, 1};
constexpr float kOpenSeconds = 0.15f;
constexpr float kCloseSeconds = 0.01f;

}  // namespace

void GameUIController::SetUpTabs() {
    SetArmoryNewNotiUI();
    SetCharacterNewNotiUI();
    // Puts the screens, lights and tints into their resting state before a tab can be pressed.
    SetBottomTabState(kMainView);
    for (int tab = 1; tab <= kTabCount; ++tab) {
        // The tab is captured by value, since the loop variable is gone when the button is
        // pressed.
        const auto press = [this, tab] {
            SetBottomTabState(tab);
            SetOnOffGooglePlayButton(false);
        };
        BindButton(*_menuTabButton[tab - 1], {this, press});
    }
}

void GameUIController::SetBottomTabState(int tabIndex) {
    // Taken off on any change, so that going straight from one tab to another does not register
    // the handler twice.
    BackKey().RemoveBackButtonEvent({this, &GameUIController::TabUIBackButtonEvent});
    // A press on the open tab closes it: with tab 2 open, 2 leads back to the main view and 3
    // opens tab 3.
    if (tabIndex == kMainView || tabIndex == _bottomTabIndex) {
        ReturnToMainView();
    } else {
        OpenTab(tabIndex);
    }
}

void GameUIController::OpenTab(int tabIndex) {
    ShowTab(tabIndex, kOpenSeconds);
    Tween(_tabFocusEffectImage->node())
        .Named("EffectMoveTween")
        .MoveX(_menuTabButton.at(tabIndex - 1)->node().position().x, kOpenSeconds, Ease::InOutQuart);
    BackKey().SetBackButtonEvent({this, &GameUIController::TabUIBackButtonEvent});
}

// The back button, a second press on a tab and the set-up all come back through here, and the
// costume is set once the screens have closed.
void GameUIController::ReturnToMainView() {
    ShowTab(kMainView, kCloseSeconds);
    _playerCtrl->SetCostume();
}

void GameUIController::ShowTab(int tabIndex, float fadeSeconds) {
    const bool isMainView = tabIndex == kMainView;
    for (int tab = 1; tab <= kTabCount; ++tab) {
        // On the main view no tab matches, so all of them are dimmed.
        const Color tint = tab == tabIndex ? kWhite : kClosedTabTint;
        _menuTabIconImage[tab - 1]->FadeColor(tint, fadeSeconds);
        _menuTabButtonText[tab - 1]->FadeColor(tint, fadeSeconds);
    }
    _tabFocusEffectImage->SetEnabled(!isMainView);
    SettingUIController::_sharedInstance->SetOnOff(isMainView);
    CameraRig().SetOnOffCamera(isMainView);
    // The main view's parts give way to the shop but stay shown under the other tabs.
    for (const Ref<Node>& part : _mainViewUI) part->SetShown(tabIndex != kShopTab);
    // Hiding the modes may have cut their animations short.
    if (_bottomTabIndex == kShopTab) SetModeUI(_gameMgr->_gameMode);

    // The screens change the light too: the world's goes out before they do so, and comes back after.
    BackgroundManager& world = *BackgroundManager::_sharedInstance;
    if (!isMainView) world.SetEnvironmentLightOnOff(false);
    _marketUIController->SetOnOffMarketUI(tabIndex == kShopTab);
    _blacksmithUICtrl->SetOnOffBlackSmithUI(tabIndex == kEquipmentTab);
    _characterStatUICtrl->SetOnOffCharacterStatUI(tabIndex == kCharacterTab);
    if (isMainView) world.SetEnvironmentLightOnOff(true);
    // Belongs to the equipment tab, not the shop, and is set after the screens have switched.
    world._marketLight->SetEnabled(tabIndex == kEquipmentTab);
    // Written last, because the check for leaving the shop above still needs the old tab.
    _bottomTabIndex = tabIndex;
}

void GameUIController::TabUIBackButtonEvent() {
    SetBottomTabState(kMainView);
}

void GameUIController::SetArmoryNewNotiUI() {
    _newNotiImage[kEquipmentTab - 1]->SetEnabled(IsAnyPieceNew());
}

// The mark stays for as long as stat points are left to spend.
void GameUIController::SetCharacterNewNotiUI() {
    _newNotiImage[kCharacterTab - 1]->SetEnabled(_playerParamCtrl->_remainStatPoint > 0);
}

}  // namespace ostrela
