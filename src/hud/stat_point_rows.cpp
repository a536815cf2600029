/*
 * Shows the stat point rows and spends points in them. One row index selects the widgets, the
 * stored point and the hero's bonus alike. A press reaches the owner through Bind's callback; the
 * owner calls Spend, which redraws no text, and then Show.
 */
#include "hud/stat_point_rows.h"

#include <fmt/core.h>

#include "core/data/game_data_manager.h"
#include "core/text/number_text.h"
#include "core/ui/button_sound.h"
#include "core/ui/ui_helper.h"
#include "gameplay/hero/player_controller.h"
#include "platform/animation/animator.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

// In the order of the rows and of the hero's _pointPlusStat.
constexpr std::array kPointIds{GameDataID::HealthPoint, GameDataID::AttackPoint, GameDataID::FatalityPoint};
constexpr std::string_view kHighlightClip = "UI_Hightlighting";

void PlaceAfter(const Node& row, std::string_view text, std::string_view leadingText) {
    UIHelper::PlaceAfter(row.Get<Text>(text), row.Get<Text>(leadingText), 5);
}

}  // namespace

void StatPointRows::Describe(Fields& fields) {
    fields.Link(FIELD(_statSlotUI));
    fields.Link(FIELD(_statUpEffect));
}

void StatPointRows::Bind(Component& owner, const Callback<int>& plusButtonEvent) const {
    for (int index = 0; index < kRowCount; ++index) {
        Button& plus = _statSlotUI[index]->Get<Button>("PlusButton");
        // Callback and index are captured by value, since the handler outlives this call.
        plus.clicked.Add({&owner, [plusButtonEvent, index] { plusButtonEvent(index); }});
    }
}

void StatPointRows::Show() const {
    for (int index = 0; index < kRowCount; ++index) SetStatSlotUI(index);
}

void StatPointRows::Spend(int index) const {
    PlayButtonSound();
    _statUpEffect[index]->Rewind(kHighlightClip);
    _statUpEffect[index]->Play(kHighlightClip);
    GameDataManager::AddGameData(kPointIds[index], 1);
    // Comes after the point is stored, so that the refreshed parameters include it.
    Hero()._paramCtrl->RefreshParameter();
}

void StatPointRows::SetStatSlotUI(int index) const {
    const PlayerParameterController& parameters = *Hero()._paramCtrl;
    const Node& row = *_statSlotUI[index];
    // The level is read from the stored data, but the bonus and the remaining points from the
    // hero's parameters; they agree only after a refresh.
    const int points = GameDataManager::GetInt(kPointIds[index]);
    const std::string_view unit = kPointIds[index] == GameDataID::FatalityPoint ? "%" : "";

    row.Get<Text>("StatText").SetText(fmt::format("+{}{}", NumberText(parameters._pointPlusStat[index]), unit));
    row.Get<Text>("CurrentPointText").SetText(fmt::format("Lv.{} / {}", points, kPointLimit));
    // This is the gate for Spend, which checks neither condition itself.
    row.Get<Button>("PlusButton").SetInteractable(parameters._remainStatPoint > 0 && points < kPointLimit);
    PlaceAfter(row, "StatText", "StatNameText");
    PlaceAfter(row, "NextStatText", "NextText");
    // Goes last, because it is placed after NextStatText, which the line above has just moved.
    PlaceAfter(row, "NextStatTypeText", "NextStatText");
}

}  // namespace ostrela
