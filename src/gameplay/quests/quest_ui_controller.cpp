/*
 * Moves the timed quests through their states, which live in the stored data. A slot goes from a
 * quest under way to Clear, then to None with a running wait, then to a newly drawn quest.
 * ProcessQuestClear takes the first of these steps, and RefreshRemainTime takes the others through
 * AdvanceSlot. The step-stone quest has no wait: a landing that reaches its target pays, and the
 * target moves on.
 */
#include "gameplay/quests/quest_ui_controller.h"

#include "core/data/game_data_manager.h"
#include "core/data/progress_limits.h"
#include "core/data/step_stone_rules.h"
#include "core/data/timer.h"
#include "core/services/achievements.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/quests/quest_progress_ui_controller.h"
#include "gameplay/quests/quest_rules.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_host.h"
#include "platform/base/random.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

using Data = GameDataManager;

constexpr int kSkipLevel = 12;
constexpr int kSecondsBetweenSkips = 12 * kHour;

}  // namespace

void QuestUIController::ProcessQuestClear(QuestType kind, int amount) {
    if (CurrentRun()._gameMode == GameMode::TimeTrial) return;
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
        const int goal = Data::GetQuestRequiredCount(slot);
        const int count = Data::GetQuestClearCount(slot);
        if (Data::GetQuestType(slot) != kind || count >= goal) continue;

        // The count may go past the goal, as a run's gold often takes it.
        const int raised = CountPlus(count, amount);
        const bool isReached = raised >= goal;
        // The count and the kind belong in one write. A slot left with a full count and its old
        // kind would be stuck, since the check above passes over it and AdvanceSlot acts only on
        // Clear and None.
        Store().WriteTogether([&] {
            Data::SetQuestClearCount(slot, raised);
            if (isReached) Data::SetQuestType(slot, QuestType::Clear);
        });
        if (isReached) {
            Hero().GrantChest(kQuestSlotRules[slot].reward);
            SendAnalyticsEvent("Game", "Quest Clear", kQuestSlotRules[slot].analyticsName);
        }
        // The panel goes first, because the progress card takes its text from the panel's row. For
        // a quest just cleared, the row still holds the text of its last showing.
        ShowSlot(slot);
        Host()._questProgressUICtrl->PlayQuestProgressUI(slot);
    }
}

bool QuestUIController::ProcessQuestFailed(QuestType kind) {
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
        if (Data::GetQuestType(slot) != kind) continue;
        Data::SetQuestClearCount(slot, 0);
        return true;
    }
    return false;
}

void QuestUIController::ProcessReachStepStoneQuestClear(int index) {
    const int target = Data::GetReachStepStoneQuestTargetIndex();
    if (CurrentRun()._gameMode == GameMode::TimeTrial || index < target) return;
    // A target that could not move on would pay at every landing.
    if (!CanStepStoneTargetMoveOn(Data::GetInt(GameDataID::WaypointPos), target)) return;
    Hero().GrantChest(ChestType::Great);
    if (target == Data::kFirstStepStoneTarget) UnlockAchievement(Achievement::FirstStepStone);
    // The target moves by one stride however far past it the hero has landed, so one landing pays
    // one chest at most.
    Data::SetReachStepStoneQuestTargetIndex(CountPlus(target, Data::kStepStoneStride));
}

void QuestUIController::RefreshRemainTime() {
    int activeCount = 0;
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
        // AdvanceSlot changes the stored data, so the two checks must stand before it. ShowSlot
        // comes after it and so shows the new state.
        const bool isWaitBegun = !_isPause && IsUnlocked(slot) && AdvanceSlot(slot);
        if (ShowSlot(slot)) ++activeCount;
        // A wait that has just begun reads in full, although a moment of it is already gone.
        if (isWaitBegun) ShowWaitText(slot, kQuestSlotRules[slot].waitSeconds);
    }
    Host().SetQuestNoti(activeCount);
    ShowStepStoneQuest();
}

bool QuestUIController::IsUnlocked(int slot) {
    return Hero()._paramCtrl->_characterLevel >= kQuestSlotRules[slot].unlockLevel;
}

bool QuestUIController::AdvanceSlot(int slot) {
    const QuestType kind = Data::GetQuestType(slot);
    if (kind == QuestType::Clear) {
        // Without its new time in the same write, an empty slot would be judged by the time of an
        // earlier wait and could draw a quest at once.
        Store().WriteTogether([slot] {
            Data::SetQuestType(slot, QuestType::None);
            Data::SetQuestRefreshTime(slot, TimerEndingIn(kQuestSlotRules[slot].waitSeconds));
        });
        return true;
    }
    // SecondsLeft gives no value once the time is over, and that is what lets the draw happen.
    if (kind == QuestType::None && !SecondsLeft(Data::GetQuestRefreshTime(slot))) {
        Store().WriteTogether([slot] { SetQuest(slot); });
    }
    return false;
}

void QuestUIController::SetQuest(int slot) {
    // The slot's own kind is among them, so a quest drawn at random in place of a skipped one is
    // of another kind.
    const std::array heldKinds{Data::GetQuestType(0), Data::GetQuestType(1), Data::GetQuestType(2)};
    const int receivedCount = Data::GetQuestReceiveCount();
    const Quest quest = DrawQuest(receivedCount, heldKinds, Random());
    Data::SetQuestReceiveCount(receivedCount + 1);
    Data::SetQuestType(slot, quest.kind);
    Data::SetQuestClearCount(slot, 0);
    Data::SetQuestRequiredCount(slot, quest.goal);
    // The stored monster and shrine are replaced only by a quest that names one; otherwise another
    // slot's quest would lose its own.
    if (quest.monster) Data::SetQuestMonsterType(*quest.monster);
    if (quest.shrine) Data::SetQuestShrineType(*quest.shrine);
}

void QuestUIController::SkipQuest(int slot) {
    Store().WriteTogether([slot] {
        // The skipped quest's count is dropped without a reward, and the new quest counts as one
        // more received.
        SetQuest(slot);
        Data::SetQuestSkipTime(slot, TimerEndingIn(kSecondsBetweenSkips));
    });
    ShowSlot(slot);
}

bool QuestUIController::IsQuestSkipEnabled(int slot) {
    return Hero()._paramCtrl->_characterLevel >= kSkipLevel && !SecondsLeft(Data::GetQuestSkipTime(slot));
}

}  // namespace ostrela
