/*
 * Shows which chests each tier earns and lets the player claim a waiting reward. The chest
 * pictures are set once at creation, while SetRewardUI switches between the claim button and the
 * countdown and marks the earned tier. Claiming sends the request and puts the screen back to its
 * state without a reward.
 */
#include "lobby/time_trial/time_trial_reward_ui_controller.h"

#include <fmt/core.h>

#include "core/ui/button_sound.h"
#include "core/ui/loading_ui_controller.h"
#include "core/ui/sprite_change_controller.h"
#include "lobby/hub/game_ui_controller.h"
#include "platform/base/enum_names.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "server/account/authorize_manager.h"

namespace ostrela {

void TimeTrialRewardUIController::Describe(Fields& fields) {
    SeasonScreen::Describe(fields);
    fields.Link(FIELD(_getRewardButton));
    fields.Link(FIELD(_rankText));
    fields.Link(FIELD(_tierUI));
}

void TimeTrialRewardUIController::OnCreate() {
    SeasonScreen::OnCreate();
    BindButton(*_closeButton, {this, &TimeTrialRewardUIController::BackButtonEvent});
    _getRewardButton->clicked.Add({this, &TimeTrialRewardUIController::GetRewardButtonEvent});
    ShowTierChests();
}

void TimeTrialRewardUIController::ShowTierChests() {
    int tier = 0;
    for (const Ref<Node>& row : _tierUI) {
        int place = 0;
        // The tier goes up once for each row, so the first row asks for tier 1. The chests within
        // it go to children named Chest0, Chest1 and so on, which the row must have.
        for (const ChestType chest : SeasonRewardChests(++tier)) {
            row->Get<SpriteChangeController>(fmt::format("Chest{}", place++)).SetSprite(Index(chest));
        }
    }
}

void TimeTrialRewardUIController::SetRank(int rank, int64_t count) {
    ShowOwnRank(*_rankText, rank, count, {.alone = {0, 20}, .abovePercentage = {0, 35}});
}

void TimeTrialRewardUIController::SetRewardUI(int rewardTier) {
    _getRewardButton->SetShown(rewardTier > 0);
    _seasonRemainTime->SetShown(rewardTier <= 0);
    int tier = 0;
    // Counting starts at 1, so a reward tier of 0 matches no row and clears every mark.
    for (const Ref<Node>& row : _tierUI) row->Child("Earned").SetShown(++tier == rewardTier);
}

// The hub hears the answer: it opens the chests and takes the loading overlay away.
void TimeTrialRewardUIController::GetRewardButtonEvent() {
    AuthorizeManager::GetSharedInstance().GetTimeTrialSeasonResult(true);
    LoadingOverlay().SetOnOffLoadingUI(true);
    Lobby()._timeTrialRewardNotiImage->SetShown(false);
    // This hides the claim button without waiting for the answer, so it cannot be tapped again
    // meanwhile.
    SetRewardUI(0);
}

}  // namespace ostrela
