#pragma once

#include "platform/scene/callback.h"
#include "platform/scene/component.h"

namespace ostrela {

class Camera;
class LoadingUIController;
class PopupUIController;
class QuestProgressUIController;
class QuestUIController;

// The lobby hub as a run and its display see it: the fade, the dialogs, the quests and the screens after a run.
// GameUIController implements it and publishes itself here when it is created.
class RunHost : public Component {
public:
    static inline Ref<RunHost> _sharedInstance;

    virtual void ChangePlayUI() = 0;
    virtual void SetOnOffPlayUI(bool isOn) = 0;
    virtual void ChangeGameOverUI() = 0;
    virtual void SetQuestNoti(int count) = 0;

    // A fade-in clears the black screen.
    virtual void ScreenFadeInOut(bool isFadeIn) = 0;

    // Passed on to the revive offer and the chest overlay.
    virtual void SetOnReviveUIController(Callback<> reviveCallback, Callback<> ignoreButtonCallback) = 0;
    virtual void SetOffReviveUI() = 0;
    virtual void SetOnOffOpenChestUI(bool isOn, bool isAdReward, Callback<> finishEvent) = 0;

    Ref<PopupUIController> _popupUICtrl;
    Ref<LoadingUIController> _loadingUICtrl;
    Ref<QuestUIController> _questUICtrl;
    Ref<QuestProgressUIController> _questProgressUICtrl;
    Ref<Node> _menuUIPanel;
    Ref<Camera> _uiCamera;
};

inline RunHost& Host() {
    return *RunHost::_sharedInstance;
}

inline QuestUIController& Quests() {
    return *Host()._questUICtrl;
}

}  // namespace ostrela
