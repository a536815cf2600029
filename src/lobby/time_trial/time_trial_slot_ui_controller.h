#pragma once

#include <array>

#include "hud/time_trial_slot_screen.h"
#include "hud/way_out.h"
#include "lobby/time_trial/slot_prize.h"

namespace ostrela {

class Button;
class Image;
class SlotRewardInfoUIController;
class SlotUIController;
class Text;

// The screen that ends a time trial: a free spin, a second one for a video, and then the bracelet, which banks the gems
// of the run and of the spins. From there the player returns to the lobby, or runs again for a ticket.
class TimeTrialSlotUIController : public TimeTrialSlotScreen {
public:
    void Describe(Fields& fields) override;

    void SetOnSlotUI() override;
    // Rewrites the counter from the stored tickets.
    void RefreshTicketText() override;

private:
    void OnCreate() override;

    // Spinning.
    void SpinStart();
    Sequence SpinReels();
    void SpinEndCallback();
    void Pay(const SlotPrize& prize);
    // The win panel, after a moment: the symbol and how much of it was won.
    void SetOnOffRewardUI(int rewardIndex, int rewardCnt);
    Sequence ShowRewardUI(int rewardIndex, int rewardCnt);
    void RewardBackButtonEvent();
    void GrantSecondSpin();
    void CloseOffer();

    // The bracelet and the way out.
    Sequence DelayBraceletReward();
    void ShowBraceletReward();
    void RestartButtonEvent();
    void ResultBackButtonEvent();
    void GoToMainButtonEvent(bool isRestart);
    void LoadGameScene();

    std::array<Ref<SlotUIController>, kReelCount> _slotUICtrl;
    std::array<Ref<Image>, kReelCount> _selectedImage;
    Ref<Button> _spinButton;
    int _spinCount = 0;
    Ref<Button> _infoButton;
    Ref<SlotRewardInfoUIController> _slotRewardInfoUI;
    Ref<Image> _eventImage;
    int _eventMultiply = 1;

    // The whole win panel is one button.
    Ref<Button> _rewardBackButton;
    Ref<Image> _rewardImage;
    Ref<Text> _rewardText;

    Ref<Node> _moreSpinUI;
    Ref<Button> _ignoreButton;
    Ref<Button> _adButton;

    Ref<Node> _braceletRewardUI;
    Ref<Text> _ticketText;
    Ref<Button> _mainButton;
    Ref<Button> _restartButton;
    WayOut _wayOut;
};

}  // namespace ostrela
