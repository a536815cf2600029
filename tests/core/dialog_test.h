#pragma once

#include <string>

#include "core/audio/audio_manager.h"
#include "core/ui/android_back_button_manager.h"
#include "support/game_test.h"

namespace ostrela {

// A scene of the shipped dialogs over one button that covers the screen, with the sounds registered.
class DialogTest : public SandboxTest {
protected:
    static constexpr std::string_view kPopup = "PopupUIController";
    static constexpr std::string_view kOk = "PopupUIController._okButton";
    static constexpr std::string_view kCancel = "PopupUIController._cancelButton";
    static constexpr std::string_view kCloseService = "ServiceScreen._closeButton";

    // The screen writes "p" in the trace when it is pressed, and "b" when it gets the back key.
    void LoadDialogs();
    // A callback that adds the letter to the trace, and ends with the scene.
    Callback<> Trace(char letter);
    void TapCorner();

    std::string _trace;
};

}  // namespace ostrela
