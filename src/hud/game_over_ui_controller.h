#pragma once

#include "hud/way_out.h"
#include "platform/scene/component.h"

namespace ostrela {

class Button;
class Image;
class Text;

// The result screen of an adventure or a dungeon run. It lets the chest overlay open the run's chests first, offers two
// more, one for a video and one for gold, and leads to the lobby or a new run.
class GameOverUIController final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetOnOffGameOverUI(bool isOn);

private:
    void OnCreate() override;
    void OnFrame() override;

    void Greet();
    void Refresh();
    void RateUsButtonEvent();

    // The chests.
    void OpenEarnedChests(bool isFreeSmallChest);
    void ChestOpenActionEndEvent();
    void RefreshFreeGoldTime();
    void FreeGoldButtonEvent();
    void AdShowSucess();
    void AdShowFailed();
    Sequence GrantFreeChest();
    void GachaButtonEvent();

    // Leaving.
    void GameOverBackButtonEvent();
    void GoToMainButtonEvent(bool isRestart);
    void LoadGameScene();

    Ref<Text> _goldText;
    Ref<Button> _goToMainButton;
    Ref<Button> _restartButton;
    Ref<Button> _freeGoldButton;
    Ref<Image> _playButton;
    Ref<Image> _disabledPlayButton;
    Ref<Text> _freeText;
    Ref<Text> _remainTimeText;
    Ref<Button> _gachaButton;
    Ref<Button> _chestGetButton;

    // The free chest was on offer at some time.
    bool _isVideoAdReady = false;
    bool _isVideoView = false;
    bool _isGacha = false;
    // The screen has been shown before.
    bool _isResultSFX = false;
    float _refreshTime = 0.1f;
    WayOut _wayOut;
};

}  // namespace ostrela
