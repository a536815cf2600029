/*
 * Runs the lobby's smaller controls: the tips, turning the hero by dragging, the quest badge, the
 * ranking and reward buttons and the game services' buttons. The set-up methods bind the buttons,
 * and the presses then go on to other screens. The rank is asked for and fills its labels through
 * a callback, while the season's result is read from the store on the spot. Whether the
 * leaderboard and achievement buttons are folded out is kept in _isGooglePlayButtonOn, which other
 * lobby presses clear.
 */
#include <fmt/core.h>

#include "core/data/data_ids.h"
#include "core/services/achievements.h"
#include "core/text/localization_manager.h"
#include "core/ui/button_sound.h"
#include "core/ui/popup_ui_controller.h"
#include "core/ui/sprite_change_controller.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/game_manager.h"
#include "lobby/hub/game_ui_controller.h"
#include "lobby/hub/rank_text.h"
#include "lobby/time_trial/time_trial_rank_ui_controller.h"
#include "lobby/time_trial/time_trial_reward_ui_controller.h"
#include "platform/base/random.h"
#include "platform/scene/input.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/services/game_services.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

// The counts match the numbers in the text keys, TIME_HELP_1 to 5 and RESULT_TIP_1 to 12, so a
// higher count needs its texts too.
constexpr int kTimeTrialTipCount = 5;
constexpr int kGeneralTipCount = 12;
// Degrees a second, for each pixel dragged in a frame.
constexpr float kTurnRate = 30;
constexpr Color kSignedOutColor{0.78f, 0.78f, 0.78f, 0.5f};

// The time trial has tips of its own; the other modes draw from all tips alike.
std::string DrawTip(GameMode mode) {
    // Outside the time trial a draw from 0 to 16 picks the group: 0 to 4 give a time trial tip and
    // 5 to 16 a general one. A single tip thus comes up once in 17 draws, as 5/17 times 1/5 shows.
    const bool isGeneral =
        mode != GameMode::TimeTrial && Random().Int(0, kTimeTrialTipCount + kGeneralTipCount) >= kTimeTrialTipCount;
    if (isGeneral) return fmt::format("RESULT_TIP_{}", Random().Int(1, kGeneralTipCount + 1));
    return fmt::format("TIME_HELP_{}", Random().Int(1, kTimeTrialTipCount + 1));
}

// Sign-in is checked when the action is asked for, not when its button is bound.
void IfSignedIn(const Callback<>& action) {
    if (GameServices::Get().isSignedIn()) return action();
    Popup().SetOnOkPopupUI(Localized("POPUP_NOADV_TITLE"), Localized("POPUP_GOOGLEPLAY"));
}

}  // namespace

void GameUIController::SetSpeechBubbleLabel() {
    Localize(*_speechBubbleText, DrawTip(_gameMgr->_gameMode));
}

void GameUIController::CharacterRotateButtonDown() {
    // Both start at the pointer, or the first drag would also count the way from where the last
    // one ended.
    currPos = oldPos = Input().pointer();
}

void GameUIController::CharacterRotateButtonDrag() {
    currPos = Input().pointer();
    // A drag to the left turns by a positive angle: 10 pixels in a frame of 0.02 seconds give 0.02
    // * 10 * 30 = 6 degrees.
    _playerCtrl->node().Turn(kUp, Time::Delta() * (oldPos.x - currPos.x) * kTurnRate);
    oldPos = currPos;
}

void GameUIController::QuestButtonEvent() {
    _questUICtrl->SetOnOffQuestUI(true, false);
    SetOnOffGooglePlayButton(false);
}

void GameUIController::SetQuestNoti(int count) {
    Node& badge = _questButton->node().Child("NotiImage");
    badge.SetShown(count != 0);
    badge.Get<Text>("Text").SetText(std::to_string(count));
}

void GameUIController::SetUpRanking() {
    AuthorizeManager::GetSharedInstance().GetTimeTrialRank({this, &GameUIController::RequestRankCallback});
    const int rewardTier = Store().GetInt(StoredKey::kTimeTrialSeasonResult);
    _timeTrialRewardNotiImage->SetShown(rewardTier > 0);
    _timeTrialRewardUICtrl->SetRewardUI(rewardTier);
    BindButton(*_timeTrialRankButton, {this, [this] { _timeTrialRankUICtrl->SetOnOffTimeTrialRankUI(true); }});
    BindButton(*_timeTrialRewardButton, {this, [this] { _timeTrialRewardUICtrl->SetOnOffUI(true); }});
}

// One answer serves the button's label, the rank screen and the reward screen.
void GameUIController::RequestRankCallback(const std::vector<AuthorizeManager::Rank>& rankList, int myRank,
                                           int64_t rankSize) {
    _timeTrialRankButton->node().Get<Text>("RankText").SetText(RankText(myRank, rankSize));
    _timeTrialRankUICtrl->SetTimeTrialRank(rankList, myRank, rankSize);
    _timeTrialRewardUICtrl->SetRank(myRank, rankSize);
}

void GameUIController::SetUpGameServices() {
    // Read once per call, so the look of the buttons holds until the next set-up.
    const bool isSignedIn = GameServices::Get().isSignedIn();
    const Node& gameCenter = _gameCenterButton->node();
    gameCenter.Get<SpriteChangeController>().SetSprite(1, true);
    gameCenter.Get<Image>().SetColor(isSignedIn ? kWhite : kSignedOutColor);
    _achievementButton->SetShown(isSignedIn);
    _rankButton->SetShown(isSignedIn);

    // The action is copied into the handler, since the parameter is gone by the time of a press.
    const auto bind = [this](Button& button, const Callback<>& action) {
        BindButton(button, {this, [action] { IfSignedIn(action); }});
    };
    bind(*_gameCenterButton, {this, [this] { SetOnOffGooglePlayButton(!_isGooglePlayButtonOn); }});
    bind(*_rankButton, {this, ShowLeaderboardScreen});
    bind(*_achievementButton, {this, ShowAchievementsScreen});
}

// Folded in, both buttons sit at their local origin; folded out, they stand 100 units to the left,
// one 60 above and the other 60 below.
void GameUIController::SetOnOffGooglePlayButton(bool isOn) {
    _isGooglePlayButtonOn = isOn;
    Tween(_rankButton->node()).MoveLocal(isOn ? Vec3(-100, 60, 0) : kZero, 0.2f, Ease::OutQuad);
    Tween(_achievementButton->node()).MoveLocal(isOn ? Vec3(-100, -60, 0) : kZero, 0.2f, Ease::OutQuad);
}

}  // namespace ostrela
