#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/data/game_types.h"
#include "platform/scene/component.h"

namespace ostrela {

class Button;
class Text;

// The three timed quest slots and the endless step-stone quest, and the panel that shows them: the quest board in the
// lobby, the pause menu in a run. Gameplay reports to it, also while it is hidden; all progress is in the stored data.
class QuestUIController final : public Component {
public:
    void Describe(Fields& fields) override;

    // Progress does not count in a time trial; a failure does, and says whether a slot held such a quest.
    void ProcessQuestClear(QuestType kind, int amount);
    bool ProcessQuestFailed(QuestType kind);
    void ProcessReachStepStoneQuestClear(int index);

    // As a pause menu it stops game time.
    void SetOnOffQuestUI(bool isOn, bool isPause);
    // Brings every slot up to date: starts the wait of a cleared quest and draws a new one when the wait is over.
    // Neither happens during a pause.
    void RefreshRemainTime();

    // Puts the lobby's board away, as its OK button does; nothing happens while it is not shown.
    void Close();

    // What the slot's quest asks for, as the panel last showed it.
    const std::string& questText(int slot) const;

private:
    static constexpr float kRefreshSeconds = 0.5f;

    void OnCreate() override;
    void OnFrame() override;

    // The quests.
    static bool IsUnlocked(int slot);
    // True when a cleared quest has just made way for the slot's wait.
    static bool AdvanceSlot(int slot);
    static void SetQuest(int slot);
    void SkipQuest(int slot);
    static bool IsQuestSkipEnabled(int slot);

    // The panel.
    void Resume();
    void BackButtonEvent();
    void PlayPauseBackButtonEvent();
    // The answer to the exit question that the pause menu asks.
    void GoToMainOkButtonEvent();
    // True when the slot holds a quest that is under way.
    bool ShowSlot(int slot);
    void ShowFace(int slot, std::string_view face);
    void ShowWaitText(int slot, int secondsLeft);
    void ShowStepStoneQuest();

    Ref<Node> _ribbonObj;
    Ref<Text> _pauseText;
    Ref<Button> _okButton;
    Ref<Button> _resumeButton;
    Ref<Button> _goToMainButton;
    // The timed slots, then the step-stone quest.
    std::array<Ref<Node>, kQuestSlotCount + 1> _questSlotUIObj;
    std::array<Ref<Button>, kQuestSlotCount> _questSkipButton;
    bool _isPause = false;
    float _refreshTime = kRefreshSeconds;
};

}  // namespace ostrela
