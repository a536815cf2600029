/*
 * Spends stat points and holds the run until the window is closed. Each point goes through the
 * rows, then SetStatUI recomputes the parameters, and after that the hero's derived values and the
 * HUD follow.
 */
#include "hud/level_up_ui_controller.h"

#include "core/constants.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/button_sound.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_hud.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ostrela {

void LevelUpUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_levelText));
    fields.Link(FIELD(_remainStatPointText));
    fields.Link(FIELD(_getRewardButton));
    _statRows.Describe(fields);
}

void LevelUpUIController::OnCreate() {
    _statRows.Bind(*this, {this, &LevelUpUIController::PlusStatButtonEvent});
    // Button and back key share this handler, which plays the sound itself.
    _getRewardButton->clicked.Add({this, &LevelUpUIController::LevelUpUIBackButtonEvent});
}

void LevelUpUIController::SetOnOffLevelUpUI(bool isOn) {
    SetShown(isOn);
    // Removed in both directions, so that opening twice cannot leave the handler on the back key
    // twice.
    BackKey().RemoveBackButtonEvent({this, &LevelUpUIController::LevelUpUIBackButtonEvent});
    if (!isOn) return;
    SetStatUI();
    BackKey().SetBackButtonEvent({this, &LevelUpUIController::LevelUpUIBackButtonEvent});
}

void LevelUpUIController::SetStatUI() {
    PlayerParameterController& parameters = *Hero()._paramCtrl;
    // Comes first, because the texts below read the values that it refreshes.
    parameters.RefreshParameter();
    _levelText->SetText(std::to_string(parameters._characterLevel));
    _remainStatPointText->SetText(std::to_string(parameters._remainStatPoint));
    _statRows.Show();
}

void LevelUpUIController::PlusStatButtonEvent(int index) {
    _statRows.Spend(index);
    SetStatUI();

    PlayerController& hero = Hero();
    // Needs the parameters that SetStatUI has just refreshed, and the bounds below follow from the
    // new radius.
    hero._fatalityRadius = hero._paramCtrl->GetFatalityDiameter() * 0.5f;
    hero.SetFatalityBounds();
    if (static_cast<StatType>(index) == StatType::Health) {
        // Raises the current hit points along with the maximum, so a point in health does not
        // leave the hero looking wounded.
        hero._playerHp += static_cast<int>(Constants::_statIncreaseValue[index]);
    }
    Hud().SetPlayerHp(hero._paramCtrl->GetHealth(), hero._playerHp);
}

void LevelUpUIController::LevelUpUIBackButtonEvent() {
    PlayButtonSound();
    Hero().GrantChest(ChestType::Small);
    SetOnOffLevelUpUI(false);
    // The next tile has to exist before it can be made the target.
    CurrentRun().GenerateTargetTile();
    CurrentRun().SetTarget(false);
}

}  // namespace ostrela
