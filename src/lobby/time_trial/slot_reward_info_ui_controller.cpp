/*
 * Writes the pay table once, at creation, and opens or closes it together with the back key. The
 * amounts come from SlotPayout, which PrizeFor also uses, so a changed payout shows here by
 * itself.
 */
#include "lobby/time_trial/slot_reward_info_ui_controller.h"

#include <fmt/core.h>

#include "core/text/localization_manager.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/button_sound.h"
#include "lobby/time_trial/slot_prize.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

struct PrizeKind {
    std::string_view textId;
    int symbol;
};

// The first gem stands for all five, which pay alike.
constexpr PrizeKind kPrizeKinds[] = {
    {"SPIN_REWARD_ALL", kAllGemsSymbol}, {"SPIN_REWARD_COLOR", 0}, {"TICKET_NAME", kTicketSymbol}};

}  // namespace

void SlotRewardInfoUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_okButton));
    fields.Link(FIELD(_rewardScriptText));
}

void SlotRewardInfoUIController::OnCreate() {
    BindButton(*_okButton, {this, &SlotRewardInfoUIController::BackButtonEvent});
    // Each kind fills two rows, three of a kind first: the single gem takes rows 2 and 3 with x100
    // and x30. A further kind would need two more texts in _rewardScriptText.
    size_t row = 0;
    for (const auto& [textId, symbol] : kPrizeKinds) {
        for (const int matchCount : {3, 2}) {
            SetInLocalFont(*_rewardScriptText[row++],
                           fmt::format("{}x{}", Localized(textId), SlotPayout(symbol, matchCount)));
        }
    }
}

void SlotRewardInfoUIController::SetOnOffSlotRewardInfoUI(bool isOn) {
    SetShown(isOn);
    // Closing turns the back key off altogether, so a caller that needs the key afterwards must
    // enable it after this call.
    BackKey()._isEnabled = isOn;
    BackKey().RemoveBackButtonEvent({this, &SlotRewardInfoUIController::BackButtonEvent});
    if (isOn) BackKey().SetBackButtonEvent({this, &SlotRewardInfoUIController::BackButtonEvent});
}

void SlotRewardInfoUIController::BackButtonEvent() {
    SetOnOffSlotRewardInfoUI(false);
}

}  // namespace ostrela
