/*
 * Shows a run's result against the stored best, counted in tiles or, for a time trial, in
 * distance. Both ways raise the best before they show it, so a new record appears as the best at
 * once. The time trial then runs on as one timed sequence: it credits the gems, counts the
 * distance up, presents the reward and opens the slot machine.
 */
#include "hud/my_record_ui_controller.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "core/services/ad_mob_manager.h"
#include "core/text/number_text.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_host.h"
#include "gameplay/world/camera_controller.h"
#include "hud/play_ui_controller.h"
#include "hud/time_trial_slot_screen.h"
#include "platform/animation/particles.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

// Each hundred units make a gem cheaper and the count-up a second longer.
constexpr float kStretchLength = 100;
// One entry per stretch, the last one for all distances from 400 up.
constexpr std::array<float, 5> kDistancePerGem{30, 26, 22, 18, 14};

}  // namespace

DistanceReward RewardForDistance(float distance) {
    size_t stretch = 0;
    while (stretch + 1 < kDistancePerGem.size() && distance >= static_cast<float>(stretch + 1) * kStretchLength) {
        ++stretch;
    }
    // The whole distance is paid at the rate of the stretch it ends in. A distance of 250 ends in
    // the third, so it earns 250 / 22, cut to 11 gems, and counts up for 3 seconds; 450 earns 450
    // / 14, cut to 32, in 5 seconds.
    return {static_cast<int>(distance / kDistancePerGem[stretch]), static_cast<float>(stretch + 1)};
}

void MyRecordUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_stonesCaption));
    fields.Link(FIELD(_distanceCaption));
    fields.Link(FIELD(_recordText));
    fields.Link(FIELD(_bestRecordText));
    fields.Link(FIELD(_timeTrialGemUI));
    fields.Link(FIELD(_timeTrialGemEffect));
    fields.Link(FIELD(_timeTrialGemRewardUI));
    fields.Link(FIELD(_timeTrialGemRewardText));
}

void MyRecordUIController::SetOnRecordUI() {
    Open(false);
    // The index of the hero's tile serves as the number of stones.
    const int stones = Hero()._currTileIndex;
    if (GameDataManager::GetBestScore() < stones) GameDataManager::SetBestScore(stones);
    _recordText->SetText(std::to_string(stones));
    _bestRecordText->SetText(std::to_string(GameDataManager::GetBestScore()));
}

void MyRecordUIController::SetOnTimeTrialRecordUI() {
    Open(true);
    const float distance = Hero().node().position().z;
    if (GameDataManager::GetTimeTrialBestScore() < distance) GameDataManager::SetTimeTrialBestScore(distance);
    // The count-up starts two seconds later, so the text must not show an old value until then.
    _recordText->SetText("0m");
    _bestRecordText->SetText(DistanceText(GameDataManager::GetTimeTrialBestScore()));
    for (int gem = 0; gem < kGemCount; ++gem) ShowGemCount(gem);
    Start(PayDistanceReward());
}

void MyRecordUIController::SetOffRecordUI() {
    SetShown(false);
}

void MyRecordUIController::Open(bool isTimeTrial) {
    SetShown(true);
    _stonesCaption->SetShown(!isTimeTrial);
    _distanceCaption->SetShown(isTimeTrial);
}

void MyRecordUIController::ShowGemCount(int gemIndex) {
    Node& gem = *_timeTrialGemUI[gemIndex];
    gem.SetShown(true);
    gem.Get<Text>("Text").SetText(fmt::format("x{}", CurrentRun()._timeTrialGemCount[gemIndex]));
}

Sequence MyRecordUIController::PayDistanceReward() {
    co_await Seconds(2);
    const float distance = Hero().node().position().z;
    const DistanceReward reward = RewardForDistance(distance);
    // Credited before the show begins. The label on screen keeps the old count until ShowGemCount
    // runs below.
    CurrentRun()._timeTrialGemCount[kRedGem] += reward.gemCount;
    co_await CountUp(distance, reward.countUpSeconds);
    _timeTrialGemEffect->Emit(reward.gemCount);
    co_await Seconds(1);

    _timeTrialGemRewardText->SetText(fmt::format("x {}", reward.gemCount));
    _timeTrialGemRewardUI->SetShown(true);
    ShowGemCount(kRedGem);
    co_await Seconds(2);
    _timeTrialGemRewardUI->SetShown(false);
    co_await Seconds(1);

    CameraRig().SetOnOffCamera(false);
    // No wait follows once the view is hidden, so the handover to the slot machine happens in one
    // go.
    SetOffRecordUI();
    PlayUI()._timeTrialSlotUICtrl->SetOnSlotUI();
    AdMobManager::GetSharedInstance().CountTimeTrialRecord();
}

Sequence MyRecordUIController::CountUp(float distance, float seconds) {
    PlaySound("GemExpUp");
    for (float time = 0; time < seconds;) {
        // The share stays below 1 because the loop ends when the time is reached.
        _recordText->SetText(DistanceText(Lerp(0, distance, time / seconds)));
        time += Time::Delta();
        co_await NextFrame();
    }
    StopSound("GemExpUp");
    // The last step of the loop usually falls a little short, so the exact distance is written at
    // the end.
    _recordText->SetText(DistanceText(distance));
}

}  // namespace ostrela
