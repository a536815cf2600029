/*
 * Shows a card for a quest that has just advanced and stacks the cards already out above it. The
 * list of enabled slots ties the two public calls together: PlayQuestProgressUI puts a slot at its
 * front and moves the listed cards to their heights, and QuestProgressUIOff sends them back and
 * empties it.
 */
#include "gameplay/quests/quest_progress_ui_controller.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "core/text/localization_manager.h"
#include "gameplay/quests/quest_rules.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/run_host.h"
#include "platform/scene/fields.h"
#include "platform/scene/tween.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

using Data = GameDataManager;

constexpr float kSlideSeconds = 0.5f;
constexpr float kRestingY = -80;
constexpr float kLowestY = 50;
constexpr float kStackStep = 100;

}  // namespace

void QuestProgressUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_questProgressUI));
}

void QuestProgressUIController::PlayQuestProgressUI(int slotIndex) {
    const Node& card = *_questProgressUI[slotIndex];
    // The text is read from the quest panel, so the panel must have shown this quest before the
    // call.
    SetInLocalFont(card.Get<Text>("QuestScript"), Quests().questText(slotIndex));
    card.Get<Text>("ProgressText")
        .SetText(QuestProgressText(Data::GetQuestClearCount(slotIndex), Data::GetQuestRequiredCount(slotIndex)));
    _enabledIndexList.insert(_enabledIndexList.begin(), slotIndex);

    // Heights follow the list's order: with three slots listed, the cards go to 50, 150 and 250.
    float y = kLowestY;
    for (const int slot : _enabledIndexList) {
        const bool isReached = Data::GetQuestClearCount(slot) >= Data::GetQuestRequiredCount(slot);
        _questProgressUI[slot]->Child("GlowImage").SetShown(isReached);
        PlaySound(isReached ? "Quest Clear" : "Quest Progress");
        Tween(*_questProgressUI[slot]).MoveLocalY(y, kSlideSeconds, Ease::InOutQuad);
        y += kStackStep;
    }
}

void QuestProgressUIController::QuestProgressUIOff() {
    for (const int slot : _enabledIndexList) Start(SlideAway(slot));
    _enabledIndexList.clear();
}

Sequence QuestProgressUIController::SlideAway(int slotIndex) {
    Tween(*_questProgressUI[slotIndex]).MoveLocalY(kRestingY, kSlideSeconds, Ease::InOutQuad);
    // The glow stays until the slide is over, so that it does not go out on a card still in view.
    co_await Seconds(kSlideSeconds);
    _questProgressUI[slotIndex]->Child("GlowImage").SetShown(false);
}

}  // namespace ostrela
