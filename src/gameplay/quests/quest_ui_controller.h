#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"

namespace ostrela {

class Button;
class Text;
enum class QuestType;

// The three timed quest slots and the endless step-stone quest, and the panel that shows them: the quest board in the
// lobby, the pause menu in a run. Gameplay reports to it, also while it is hidden; all progress is in the stored data.
class QuestUIController final : public Component {
public:
    static constexpr int kSlotCount = 3;

    // Progress does not count in a time trial; a failure does, and says whether a slot held such a quest.
    void ProcessQuestClear(QuestType kind, int amount);
    bool ProcessQuestFailed(QuestType kind);
    void ProcessReachStepStoneQuestClear(int index);

    // As a pause menu it stops game time.
    void SetOnOffQuestUI(bool isOn, bool isPause);
    // Brings every slot up to date: starts the wait of a cleared quest and draws a new one when the wait is over.
    void RefreshRemainTime();

    // What the slot's quest asks for, as the panel last showed it.
    const std::string& questText(int slot) const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void BackButtonEvent();
    void PlayPauseBackButtonEvent();

    bool RefreshSlot(int slot);
    void ShowWait(int slot, int seconds);
    void ShowQuest(int slot);
    void ShowStepStoneQuest();
    void SkipQuest(int slot);
    bool IsQuestSkipEnabled(int slot) const;

    Ref<Node> _ribbonObj;
    Ref<Text> _pauseText;
    Ref<Button> _okButton;
    Ref<Button> _resumeButton;
    Ref<Button> _goToMainButton;
    // The timed slots, then the step-stone quest.
    std::array<Ref<Node>, kSlotCount + 1> _questSlotUIObj;
    std::array<Ref<Button>, kSlotCount> _questSkipButton;
    bool _isPause = false;
    float _refreshTime = 0.5f;
};

}  // namespace ostrela
