#pragma once

#include "platform/scene/callback.h"
#include "platform/scene/component.h"

namespace ostrela {

// Asks whether to give up the run, and leaves it: the game scene is reloaded and nothing is saved. Once that has been
// confirmed the question is not asked again and the back key does nothing.
class ExitQuestion : public Component {
public:
    static inline Ref<ExitQuestion> _sharedInstance;

    // From a pause menu, which stays paused when the player cancels. The menu's own handler takes the answer.
    void Ask(Callback<> ok);
    // From a running time trial: time stands still until the player has answered. The asker's own handlers take the
    // answers, and pass them on to the two below.
    void PauseAndAsk(Callback<> ok, Callback<> cancel);
    void GoToMainOkButtonEvent();
    void TimeTrialPauseCancelEvent();

    bool isLeaving() const { return _isLeaving; }

private:
    void OnBound() override;
    void Open(Callback<> ok, Callback<> cancel);

    bool _isAsking = false;
    bool _isLeaving = false;
};

}  // namespace ostrela
