/*
 * Draws the HUD of a run and passes on to the screens that end or interrupt it. The run pushes hit
 * points, experience, combo and gold into it as they change, while OnFrame follows what moves,
 * such as panels and the minimap. Two bars exist, one for the time trial and one for the other
 * modes, and the run's mode picks between them. In the time trial this view also owns the clock:
 * its sequence is what makes the remaining time run down.
 */
#include "hud/play_ui_controller.h"

#include <fmt/core.h>

#include "core/data/game_data_manager.h"
#include "core/text/localization_manager.h"
#include "core/text/number_text.h"
#include "core/ui/button_sound.h"
#include "core/ui/exit_question.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_host.h"
#include "gameplay/world/camera_controller.h"
#include "hud/game_over_ui_controller.h"
#include "hud/gauges.h"
#include "hud/level_up_ui_controller.h"
#include "hud/my_record_ui_controller.h"
#include "hud/time_trial_slot_screen.h"
#include "platform/animation/particles.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "server/account/authorize_manager.h"

namespace ostrela {
namespace {

constexpr Vec2 kHpGaugeSize{264, 16};
// The bottom of the top bar's sprite is a shadow that the world shows through.
constexpr float kBarShadowHeight = 12;
constexpr Vec2 kExpGaugeSize{250, 7};
constexpr float kHurrySeconds = 10;

bool IsTimeTrial() {
    return CurrentRun()._gameMode == GameMode::TimeTrial;
}

}  // namespace

void PlayUIController::Describe(Fields& fields) {
    DescribeFrame(fields);
    DescribeMap(fields);
    DescribeEffects(fields);
    DescribeBuffs(fields);
    DescribePrompts(fields);
    fields.Link(FIELD(_gameOverUICtrl));
    fields.Link(FIELD(_levelUpUICtrl));
    fields.Link(FIELD(_myRecordUICtrl));
    fields.Link(FIELD(_timeTrialSlotUICtrl));
}

void PlayUIController::DescribeFrame(Fields& fields) {
    fields.Link(FIELD(_dynamicCanvasPanelObj));
    fields.Link(FIELD(_normalUpperUIImage));
    fields.Link(FIELD(_timeTrialUpperUIImage));
    fields.Link(FIELD(_pauseButton));
    fields.Link(FIELD(_timeTrialPauseButton));
    fields.Link(FIELD(_hpGaugeForegroundImage));
    fields.Link(FIELD(_hpGaugeBackgroundImage));
    fields.Link(FIELD(_currentHpText));
    fields.Link(FIELD(_xpGaugeForegroundImage));
    fields.Link(FIELD(_levelText));
    fields.Link(FIELD(_levelUpPopupUI));
    fields.Link(FIELD(_progressText));
    fields.Link(FIELD(_timeTrialRemainTimeText));
    fields.Link(FIELD(_timeTrialDistanceText));
    fields.Link(FIELD(_earnedGoldText));
    fields.Link(FIELD(_goldParticle));
    fields.Link(FIELD(_timeTrialGoldText));
    fields.Link(FIELD(_timeTrialGoldParticle));
    fields.Link(FIELD(_timeTrialGoldImage));
    fields.Link(FIELD(_timeTrialGemImage));
    fields.Link(FIELD(_timeTrialGemCountText));
    fields.Link(FIELD(_comboText));
    fields.Link(FIELD(_goldBoostText));
    fields.Link(FIELD(_goldBoostPercentText));
}

void PlayUIController::OnBound() {
    _sharedInstance = this;
}

void PlayUIController::OnCreate() {
    BindButton(*_pauseButton, {this, [] { Quests().SetOnOffQuestUI(true, true); }});
    BindButton(*_timeTrialPauseButton, {this, [this] { AskToLeave(); }});
    _attackTutorialUI->clicked.Add({this, [this] { SetOnOffAttackTutorialUI(false); }});
    BindBuffs();
    // The view starts hidden, and the run turns it on when play begins.
    SetOnOffPlayUI(false);
}

void PlayUIController::OnFrame() {
    CoverWorldWithBar();
    // The panels over monsters and boss and the minimap belong to the other modes.
    if (IsTimeTrial()) return;
    if (CurrentRun()._isBossStage) {
        PlaceBossPanel();
    } else {
        PlaceMonsterPanels();
    }
    SetMinimapInfo();
}

void PlayUIController::CoverWorldWithBar() const {
    const Node& bar = (IsTimeTrial() ? _timeTrialUpperUIImage : _normalUpperUIImage)->Child("Bar");
    // While the bar is hidden the camera keeps the cover it was last given.
    if (!bar.isShown()) return;
    const float opaqueHeight = bar.Get<Rect>().size().y - kBarShadowHeight;
    // The camera takes a share of the visible height. A bar 112 high has 100 opaque, which on a
    // height of 1000 covers a tenth.
    CameraRig().camera().SetCoveredTop(opaqueHeight / Screen::VisibleSize().y);
}

void PlayUIController::OnPause(bool /*isPaused*/) {
    // The flag is ignored, so the question comes up whichever way the pause changes. Once the time
    // has run out the trial is ending anyway, and nothing is asked.
    if (IsTimeTrial() && CurrentRun()._timeTrialRemainTime > 0) AskToLeave();
}

void PlayUIController::AskToLeave() {
    ExitQuestion::_sharedInstance->PauseAndAsk({this, &PlayUIController::GoToMainOkButtonEvent},
                                               {this, &PlayUIController::TimeTrialPauseCancelEvent});
}

void PlayUIController::GoToMainOkButtonEvent() {
    ExitQuestion::_sharedInstance->GoToMainOkButtonEvent();
}

void PlayUIController::TimeTrialPauseCancelEvent() {
    ExitQuestion::_sharedInstance->TimeTrialPauseCancelEvent();
}

void PlayUIController::SetOnOffPlayUI(bool isOn) {
    SetShown(isOn);
    _dynamicCanvasPanelObj->SetShown(isOn);
    if (!isOn) {
        // Hiding also clears the running effects, so none of them is left over at the next
        // showing.
        ClearEffects();
        return;
    }

    // The current hit points stand in for the maximum as well, so the bar opens full.
    SetPlayerHp(Hero()._playerHp, Hero()._playerHp);
    _timeTrialUpperUIImage->SetShown(IsTimeTrial());
    _normalUpperUIImage->SetShown(!IsTimeTrial());
    if (IsTimeTrial()) {
        AuthorizeManager::GetSharedInstance().AwakeTimeAttack();
        // Restarted under a name, so that showing the view again replaces the clock. Two of them
        // would take the time away twice as fast.
        Restart("clock", RunTimeTrialClock());
    }
    StartChestBanners();
}

void PlayUIController::SetPlayerHp(int maxHp, int hp) {
    const Vec2 size = GaugeSize(kHpGaugeSize, hp, maxHp);
    _hpGaugeForegroundImage->SetSize(size);
    _currentHpText->SetText(fmt::format("{}/{}", hp, maxHp));
    // The red bar and the number change at once; the pale bar is left to follow.
    Start(TrailHp(size.x));
}

// The pale bar behind the red one shows for a moment what a blow has taken.
Sequence PlayUIController::TrailHp(float width) {
    co_await Seconds(1);
    // Each step covers a share of what is left, about a twentieth at 60 frames a second, so it
    // would never quite arrive. The loop stops within 0.1, and the line after it sets the exact
    // width. After healing the loop is skipped, and the pale bar widens in one step.
    while (_hpGaugeBackgroundImage->size().x > width + 0.1f) {
        const float narrower = Lerp(_hpGaugeBackgroundImage->size().x, width, Time::Delta() * 3);
        _hpGaugeBackgroundImage->SetSize({narrower, kHpGaugeSize.y});
        co_await NextFrame();
    }
    _hpGaugeBackgroundImage->SetSize({width, kHpGaugeSize.y});
}

void PlayUIController::SetPlayerExp() {
    const int level = Hero()._paramCtrl->_characterLevel;
    // The bar shows progress within the level, not the total: with 250 points in a level that runs
    // from 200 to 300 it is half full.
    const auto [earned, needed] = ExpOfLevel(level, GameDataManager::GetPlayerExp());
    _xpGaugeForegroundImage->SetSize(GaugeSize(kExpGaugeSize, earned, needed));
    _levelText->SetText(LevelText(level));
}

void PlayUIController::SetOnOffLevelUpPopupUI(bool isOn, int level) {
    _levelUpPopupUI->SetShown(isOn);
    SetInLocalFont(_levelUpPopupUI->Get<Text>("LevelText"), fmt::format("{} {}", Localized("LVUP_LEVEL"), level));
}

void PlayUIController::SetProgressUI() {
    // Outside the normal mode a run may start further along the path, and the tiles before its
    // start are taken off. With a first target of 31, standing on tile 31 shows 1.
    const int tilesBefore = CurrentRun()._gameMode == GameMode::Normal ? 0 : CurrentRun()._startTargetIndex - 1;
    _progressText->SetText(std::to_string(Hero()._currTileIndex - tilesBefore));
}

void PlayUIController::SetComboCountUI(int comboCount) {
    _comboText->SetText(std::to_string(comboCount));
    Start(ShowGoldBoost(comboCount));
}

// A raised chance waits for the lightning that carries it there.
Sequence PlayUIController::ShowGoldBoost(int comboCount) {
    // A combo that falls back to zero is shown without delay.
    if (comboCount != 0) co_await Seconds(0.5f);
    // Each step of the combo adds one point to the hero's own boost.
    const float boost = Hero()._paramCtrl->GetGoldBoost() + static_cast<float>(comboCount);
    // The gold bonus overrides the sum and shows a certain 100.
    _goldBoostText->SetText(Hero()._isGoldBonus ? "100" : NumberText(boost));
    const Vec3 number = _goldBoostText->node().localPosition();
    // Placed after the text is set, because the sign has to stand just behind the number, whose
    // width changes with its digits.
    _goldBoostPercentText->node().SetLocalPosition({number.x + _goldBoostText->preferredWidth() + 5, number.y, 0});
}

// Replaces the number shown instead of adding to it, so the caller passes the total.
void PlayUIController::AddGold(int goldCount) {
    (IsTimeTrial() ? _timeTrialGoldParticle : _goldParticle)->Play();
    (IsTimeTrial() ? _timeTrialGoldText : _earnedGoldText)->SetText(std::to_string(goldCount));
}

void PlayUIController::SetTimeTrialGemUI(int index, int count) {
    _timeTrialGemCountText[index]->SetText(fmt::format("x{}", count));
}

// The hero ends the run at his next wait for input once the time is up.
Sequence PlayUIController::RunTimeTrialClock() {
    while (true) {
        // A reference into the run, so the subtraction below changes the very time that the rest
        // of the game reads.
        float& remaining = CurrentRun()._timeTrialRemainTime;
        // The time goes on falling below zero until the run ends, but the text stops at zero.
        _timeTrialRemainTimeText->SetText(remaining < 0 ? "0s" : TwoDecimalsText(remaining) + "s");
        _timeTrialRemainTimeText->SetColor(remaining > kHurrySeconds ? kWhite : kRed);
        _timeTrialDistanceText->SetText(DistanceText(Hero().node().position().z));
        remaining -= Time::Delta();
        // Counts the time played, and stops with the clock even if the hero is still on his last
        // move.
        if (remaining > 0) Hero()._timeTrialDuration += Time::Delta();
        co_await NextFrame();
    }
}

void PlayUIController::SetOnOffLevelUpUI(bool isOn) {
    _levelUpUICtrl->SetOnOffLevelUpUI(isOn);
}

void PlayUIController::SetOnRecordUI() {
    _myRecordUICtrl->SetOnRecordUI();
}

void PlayUIController::SetOnTimeTrialRecordUI() {
    // This starts the whole ending of a time trial: it pays the distance reward and then moves on
    // to the slot machine by itself.
    _myRecordUICtrl->SetOnTimeTrialRecordUI();
}

}  // namespace ostrela
