#pragma once

#include "platform/scene/callback.h"

namespace ostrela {

// The way out of a screen that ends a run: the game is saved to the server and then, whatever the answer, the game
// scene is reloaded. It is taken once, and from then on neither presses nor the back key do anything.
class WayOut {
public:
    // A restart begins the next run at once, in place of the lobby. The screen's handler reloads the scene when the
    // save has ended, whatever its outcome.
    void SaveAndReload(bool isRestart, Callback<> loadGameScene);
    bool isTaken() const { return _isTaken; }

private:
    bool _isTaken = false;
};

}  // namespace ostrela
