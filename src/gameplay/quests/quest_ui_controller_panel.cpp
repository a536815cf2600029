/*
 * Shows the quest panel and answers its buttons and the back key. SetOnOffQuestUI opens it as the
 * lobby's board or as the pause menu, and OnFrame then keeps it up to date at short intervals.
 * ShowSlot reads a slot's state from the stored data and picks the one face to show. Each way of
 * opening has its own back key handler, which the matching Close or Resume takes off again.
 */
#include <fmt/core.h>

#include "core/data/game_data_manager.h"
#include "core/data/timer.h"
#include "core/text/localization_manager.h"
#include "core/text/number_text.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/button_sound.h"
#include "core/ui/exit_question.h"
#include "gameplay/quests/quest_rules.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "platform/base/text.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

using Data = GameDataManager;

// A slot shows one of these children at a time.
constexpr std::string_view kLocked = "SlotLockedUI";
constexpr std::string_view kWaiting = "WaitQuestUI";
constexpr std::string_view kUnderWay = "QuestProgressUI";
constexpr std::string_view kComplete = "QuestCompleteUI";

void FillRow(const Node& row, std::string_view title, std::string_view body, int count, int goal) {
    const Node& face = row.Child(kUnderWay);
    SetInLocalFont(face.Get<Text>("QuestTitle"), title);
    SetInLocalFont(face.Get<Text>("QuestText"), body);
    face.Get<Text>("ClearCountText").SetText(QuestProgressText(count, goal));
    // With a count of 3 and a goal of 5 the gauge is filled to 0.6. A goal of 0 leaves it empty
    // instead of dividing by zero.
    face.Get<Image>("Gauge/Fill").SetFillAmount(goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) : 0);
}

}  // namespace

void QuestUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_ribbonObj));
    fields.Link(FIELD(_pauseText));
    fields.Link(FIELD(_okButton));
    fields.Link(FIELD(_resumeButton));
    fields.Link(FIELD(_goToMainButton));
    fields.Link(FIELD(_questSlotUIObj));
    fields.Link(FIELD(_questSkipButton));
}

void QuestUIController::OnCreate() {
    BindButton(*_okButton, {this, &QuestUIController::Close});
    BindButton(*_resumeButton, {this, &QuestUIController::Resume});
    BindButton(*_goToMainButton,
               {this, [this] {
                    ExitQuestion::_sharedInstance->Ask({this, &QuestUIController::GoToMainOkButtonEvent});
                }});
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
        // The slot is captured by value, so each button keeps its own number after the loop has
        // moved on.
        BindButton(*_questSkipButton[slot], {this, [this, slot] { SkipQuest(slot); }});
    }
}

void QuestUIController::GoToMainOkButtonEvent() {
    ExitQuestion::_sharedInstance->GoToMainOkButtonEvent();
}

void QuestUIController::OnFrame() {
    // Unscaled time is needed because the pause menu sets the time scale to 0; with scaled time
    // the countdown would stand still there.
    _refreshTime -= Time::UnscaledDelta();
    if (_refreshTime >= 0) return;
    RefreshRemainTime();
    _refreshTime = kRefreshSeconds;
}

void QuestUIController::SetOnOffQuestUI(bool isOn, bool isPause) {
    // This must be set before the refresh below, which reads it to decide whether slots may move
    // on and whether skip buttons show.
    _isPause = isPause;
    SetShown(isOn);
    if (!isOn) return;

    RefreshRemainTime();
    _ribbonObj->SetShown(!isPause);
    _okButton->SetShown(!isPause);
    // The text's parent is switched, so whatever else stands under it comes and goes with the
    // text.
    _pauseText->node().parent()->SetShown(isPause);
    _resumeButton->SetShown(isPause);
    _goToMainButton->SetShown(isPause);
    if (isPause) Time::SetScale(0);
    // The handler set here must be the one that Close or Resume later removes, so a change to one
    // side needs the same change to the other.
    BackKey().SetBackButtonEvent(
        {this, isPause ? &QuestUIController::PlayPauseBackButtonEvent : &QuestUIController::BackButtonEvent});
}

void QuestUIController::Close() {
    SetShown(false);
    BackKey().RemoveBackButtonEvent({this, &QuestUIController::BackButtonEvent});
}

void QuestUIController::Resume() {
    // Undoes the stop of game time made when the pause menu opened.
    Time::SetScale(1);
    SetShown(false);
    BackKey().RemoveBackButtonEvent({this, &QuestUIController::PlayPauseBackButtonEvent});
}

void QuestUIController::BackButtonEvent() {
    PlayButtonSound();
    Close();
}

void QuestUIController::PlayPauseBackButtonEvent() {
    PlayButtonSound();
    Resume();
}

const std::string& QuestUIController::questText(int slot) const {
    // The label keeps its text while its face is hidden, so a quest that has just been cleared can
    // still be read here.
    return _questSlotUIObj[slot]->Child(kUnderWay).Get<Text>("QuestText").text();
}

bool QuestUIController::ShowSlot(int slot) {
    const Node& row = *_questSlotUIObj[slot];
    const QuestType kind = Data::GetQuestType(slot);
    // The level is checked before the kind, so a locked slot shows its required level whatever is
    // stored for it.
    if (!IsUnlocked(slot)) {
        ShowFace(slot, kLocked);
        SetInLocalFont(row.Child(kLocked).Get<Text>("RequiredLevelText"),
                       fmt::format("{} {}", Localized("MAIN_REQUIRELV"), kQuestSlotRules[slot].unlockLevel));
        return false;
    }
    if (kind == QuestType::Clear) {
        ShowFace(slot, kComplete);
        return false;
    }
    if (kind == QuestType::None) {
        ShowFace(slot, kWaiting);
        // During a pause a wait can run out without a new quest being drawn, and the countdown
        // then reads as 0.
        ShowWaitText(slot, SecondsLeft(Data::GetQuestRefreshTime(slot)).value_or(0));
        return false;
    }
    ShowFace(slot, kUnderWay);
    const int goal = Data::GetQuestRequiredCount(slot);
    FillRow(row, QuestTitle(kind), QuestBody(kind, goal), Data::GetQuestClearCount(slot), goal);
    return true;
}

void QuestUIController::ShowFace(int slot, std::string_view face) {
    const Node& row = *_questSlotUIObj[slot];
    // Every face is set on each call, so the one shown before goes away without having to be
    // remembered.
    for (const std::string_view each : {kLocked, kWaiting, kUnderWay, kComplete})
        row.Child(each).SetShown(each == face);
    row.Child("RewardUI").SetShown(face != kComplete);
    // The button needs a quest under way, no pause, and a skip that level and time both allow.
    // After a skip the new waiting time therefore hides it at once.
    _questSkipButton[slot]->SetShown(face == kUnderWay && !_isPause && IsQuestSkipEnabled(slot));
}

void QuestUIController::ShowWaitText(int slot, int secondsLeft) {
    _questSlotUIObj[slot]->Child(kWaiting).Get<Text>("NextStartTimeText").SetText(HoursCountdownText(secondsLeft));
}

void QuestUIController::ShowStepStoneQuest() {
    const int target = Data::GetReachStepStoneQuestTargetIndex();
    // This quest has the last row, after the timed slots, and is always shown as under way. Its
    // count is the best score, so the gauge does not fall back when a run ends early.
    FillRow(*_questSlotUIObj.back(), Localized("QUEST_TITLE_STEPSTONE"),
            ReplaceAll(Localized("QUEST_TEXT_STEPSTONE"), "*Number", std::to_string(target)), Data::GetBestScore(),
            target);
}

}  // namespace ostrela
