/*
 * Shows the gems with their levels and gauges, and banks what a run has earned. OnCreate draws the
 * rows from the stored counts and notes their levels. AddResultGem stores the new totals and
 * starts a count-up for each gem, which redraws its row frame by frame from a running total. When
 * that total reaches a higher level, a flag goes into the stored data, and SetOnOffBraceletUI
 * shows and clears it when the equipment screen opens its panel. The flag is thus what carries a
 * level-up from one panel to the other.
 */
#include "lobby/equipment/bracelet_ui_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "core/data/gem_level.h"
#include "core/data/progress_limits.h"
#include "core/text/localization_manager.h"
#include "core/text/number_text.h"
#include "gameplay/run/game_manager.h"
#include "platform/base/text.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr std::array<std::string_view, kGemCount> kEarningTextIds{"INFO_BLUEGEM", "INFO_GREENGEM", "INFO_WHITEGEM",
                                                                  "INFO_REDGEM", "INFO_YELLOWGEM"};
constexpr std::array<float, kGemCount> kPercentPerLevel{0.5f, 3, 0.5f, 2, 1};

// The second lies under the first and shows what the run has added.
constexpr std::string_view kGaugeImage = "LevelGauge/GaugeImage";
constexpr std::string_view kChargeImage = "LevelGauge/ChargeImage";
constexpr Vec2 kGaugeSize{400, 16};
constexpr Color kRaisedLevelColor{1, 228.0f / 255, 0, 1};
constexpr int kMostGemsWithoutSound = 5;

// One second, and half a second more for each full ten gems.
float CountUpSeconds(int earned) {
    // The division drops the remainder: 9 gems take 1 second, 10 take 1.5 and 25 take 2.
    const int tens = earned / 10;
    return static_cast<float>(tens) * 0.5f + 1;
}

}  // namespace

std::string GemBonusText(int gemIndex, int level) {
    // The bonus is proportional to the level: gem 3 at level 4 gives 2 * 4, so 8 percent. Gems
    // count from 0 but their texts from 1, so this one uses OPTION_GEM_4.
    const std::string percent = NumberText(kPercentPerLevel[gemIndex] * static_cast<float>(level)) + "%";
    return ReplaceAll(Localized(fmt::format("OPTION_GEM_{}", gemIndex + 1)), "*Number", percent);
}

void BraceletUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_gemUI));
}

void BraceletUIController::OnCreate() {
    for (int gem = 0; gem < kGemCount; ++gem) {
        const GemLevel standing = GemLevelOf(GameDataManager::GetTimeTrialGemCount(gem));
        _level[gem] = standing.level;
        SetInLocalFont(_gemUI[gem]->Get<Text>("GetStringText"), "- " + Localized(kEarningTextIds[gem]));
        // The upper gauge is sized only here. It keeps the standing from before the run while
        // ShowStanding widens the one beneath it.
        SizeGauge(gem, kGaugeImage, standing);
        ShowStanding(gem, standing);
    }
}

void BraceletUIController::SetOnOffBraceletUI(bool isOn, bool isBlackSmith) {
    SetShown(isOn);
    // Hiding the panel, or showing it elsewhere than on the equipment screen, leaves the flags set
    // for the next visit there.
    if (!isOn || !isBlackSmith) return;
    for (int gem = 0; gem < kGemCount; ++gem) {
        if (!GameDataManager::GetIsTimeTrialGemLevelUp(gem)) continue;
        SetLevelUpImage(gem, true);
        GameDataManager::SetIsTimeTrialGemLevelUp(gem, false);
    }
}

void BraceletUIController::AddResultGem() {
    const std::array<int, kGemCount>& earned = CurrentRun()._timeTrialGemCount;
    // One row alone plays the counting sound. On a tie, or when nothing was earned, max_element
    // gives the first, so the lowest index is taken.
    const auto topGem = std::ranges::max_element(earned) - earned.begin();
    Store().WriteTogether([&] {
        for (int gem = 0; gem < kGemCount; ++gem) {
            // Read before the new total is written, because the count-up has to begin at the old
            // one.
            const int start = GameDataManager::GetTimeTrialGemCount(gem);
            GameDataManager::SetTimeTrialGemCount(gem, CountPlus(start, earned[gem]));
            Start(CountUpGem(gem, start, earned[gem], gem == topGem));
        }
    });
}

void BraceletUIController::SetLevelUpImage(int gemIndex, bool isOn) {
    _gemUI[gemIndex]->Child("LevelUpImage").SetShown(isOn);
}

void BraceletUIController::ShowStanding(int gemIndex, const GemLevel& standing) {
    const Node& row = *_gemUI[gemIndex];
    SetInLocalFont(row.Get<Text>("LevelText"), fmt::format("{} {}", Localized("LVUP_LEVEL"), standing.level));
    SetInLocalFont(row.Get<Text>("StatText0"), "- " + GemBonusText(gemIndex, standing.level));
    // During the count-up the progress can be fractional. The text cuts it to a whole number, but
    // the gauge uses it as it is and so grows smoothly.
    row.Get<Text>("LevelGauge/HpText")
        .SetText(fmt::format("{} / {}", static_cast<int>(standing.progress), standing.step));
    SizeGauge(gemIndex, kChargeImage, standing);
}

void BraceletUIController::SizeGauge(int gemIndex, std::string_view image, const GemLevel& standing) {
    // The width is the finished share of the level: progress 30 with step 40 gives 30 * 400 / 40 =
    // 300. The step must be above zero.
    const float width = standing.progress * kGaugeSize.x / static_cast<float>(standing.step);
    _gemUI[gemIndex]->Get<Rect>(image).SetSize({width, kGaugeSize.y});
}

void BraceletUIController::ShowLevelUp(int gemIndex) {
    const Node& row = *_gemUI[gemIndex];
    row.Get<Text>("LevelText").SetColor(kRaisedLevelColor);
    // The upper gauge still shows the progress of the level just left, and would cover the start
    // of the new one.
    row.Child(kGaugeImage).SetShown(false);
    SetLevelUpImage(gemIndex, true);
    PlaySound("GemLvUp");
}

Sequence BraceletUIController::CountUpGem(int gemIndex, int start, int earned, bool isGaugeSnd) {
    co_await Seconds(0.3f);
    if (isGaugeSnd && earned > kMostGemsWithoutSound) PlaySound("GemExpUp");
    const float duration = CountUpSeconds(earned);
    for (float time = 0; time < duration;) {
        // Clamping makes the last pass run at exactly the full duration, where the easing reaches
        // 1, so the row ends on the whole of what was earned.
        time = std::min(time + Time::Delta(), duration);
        const float added = static_cast<float>(earned) * Eased(Ease::OutQuad, time / duration);
        const GemLevel standing = GemLevelOf(static_cast<float>(start) + added);
        // _level remembers the last level announced, so a rise is announced once although later
        // frames see it too. Two levels gained within one frame make one announcement.
        if (_level[gemIndex] < standing.level) {
            _level[gemIndex] = standing.level;
            GameDataManager::SetIsTimeTrialGemLevelUp(gemIndex, true);
            ShowLevelUp(gemIndex);
        }
        ShowStanding(gemIndex, standing);
        co_await NextFrame();
    }
    if (isGaugeSnd) StopSound("GemExpUp");
    SendAnalyticsEvent("Time Trial", fmt::format("Earned Gem Count - {}", gemIndex), start + earned);
}

}  // namespace ostrela
